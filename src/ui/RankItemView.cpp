/*
 * Keeps a rank row from being rewritten while the same racer holds it, and freezes it once that
 * racer is out or has finished. SetPlayer checks the flags that EliminatePlayer and PlayerFinished
 * set, and ResetItem lifts the freeze. Bind ends in a reset, so the marks start hidden.
 */
#include "ui/RankItemView.h"

#include "core/GameManager.h"
#include "movement/Controller.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "ui/UiWidgets.h"

namespace hopline {

void RankItemView::Bind(const UiWidgets& w) {
    playerName = w.Get<platform::Label>("playerName");
    lastPlayerImage = w.Find("lastPlayerImage");
    eliminatedRed = w.Find("eliminatedRed");
    outlineGo = w.Find("outlineGo");
    ResetItem();
}

void RankItemView::ResetItem() {
    RankItem::ResetItem();
    eliminatedRed->SetActive(false);
    outlineGo->SetActive(false);
    lastPlayerImage->SetActive(false);
    // -1 differs from ids of 0 and up, so the next SetPlayer writes the row even for the racer it
    // held before.
    lastPlayerID = -1;
    _isEliminated = false;
    discardUpdate = false;
}

void RankItemView::SetPlayer(int index, Controller* player, bool isLastPlayer) {
    if (_isEliminated || discardUpdate || !player || player->playerID == lastPlayerID) return;
    RankItem::SetPlayer(index, player, isLastPlayer);
    lastPlayerID = player->playerID;
    playerName->SetText(std::to_string(index) + ". " + player->GetPlayerName());
    const bool mine = !player->isAIPlayer;
    outlineGo->SetActive(mine);
    playerName->color = mine ? platform::Color(0, 0, 0, 1) : platform::Color(1);
    const GameManager* game = GameManager::Instance;
    // Outside battle royale this leaves the mark as it was, hidden after a reset.
    if (game && game->gameMode == GameMode::battleRoyale) lastPlayerImage->SetActive(isLastPlayer);
}

void RankItemView::EliminatePlayer() {
    RankItem::EliminatePlayer();
    eliminatedRed->SetActive(true);
    lastPlayerImage->SetActive(false);
    _isEliminated = true;
}

void RankItemView::PlayerFinished(int rank, const std::string& name) {
    RankItem::PlayerFinished(rank, name);
    discardUpdate = true;
    playerName->SetText(std::to_string(rank) + ". " + name);
}

}  // namespace hopline
