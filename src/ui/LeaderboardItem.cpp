/*
 * Fills one standings row; Bind has to run before SetItem, which writes straight to the labels and
 * the crown.
 */
#include "ui/LeaderboardItem.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/UiWidgets.h"

namespace hopline {

void LeaderboardItem::Bind(const UiWidgets& w) {
    rankText = w.Get<platform::Label>("rankText");
    playerNameText = w.Get<platform::Label>("playerNameText");
    crownImage = w.Get<platform::Image>("crownImage");
    // May stay empty: SetItem recolours the background only if the row's own object has a graphic.
    _bgImage = gameObject()->GetComponent<platform::Graphic>();
}

void LeaderboardItem::SetItem(int rank, const std::string& username, bool isMyPlayer) {
    rankText->SetText(std::to_string(rank) + ".");
    // First place shows the crown instead, so its "1." is written but hidden.
    rankText->gameObject()->SetActive(rank != 1);
    crownImage->gameObject()->SetActive(rank == 1);
    playerNameText->SetText(username);
    playerNameText->color = isMyPlayer ? firstPlayerNameColor : defaultNameColor;
    rankText->color = playerNameText->color;
    if (platform::Graphic* background = _bgImage.Get())
        background->color = isMyPlayer ? firstPlayerBgColor : defaultBgColor;
}

}  // namespace hopline
