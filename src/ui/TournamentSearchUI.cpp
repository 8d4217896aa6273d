/*
 * Shows the player and the opponent, waits for the pairing time and then starts the match.
 * SetPlayers is the full path: it fills the panel through ShowPlayers and starts the StartMatch
 * coroutine. ShowPlayers alone leaves the match unstarted. The ring turns in Update while the
 * component is enabled.
 */
#include "ui/TournamentSearchUI.h"

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/TournamentPlayer.h"
#include "ui/AvatarPictures.h"
#include "ui/UiWidgets.h"

namespace hopline {

void TournamentSearchUI::Bind(const UiWidgets& w) {
    myPlayerNameText = w.Get<platform::Label>("myPlayerNameText");
    opponentNameText = w.Get<platform::Label>("opponentNameText");
    myPlayerIcon = w.Get<platform::Image>("myPlayerIcon");
    opponentIcon = w.Get<platform::Image>("opponentIcon");
    radial = w.Get<platform::RectTransform>("radial");
}

void TournamentSearchUI::ShowPlayers(const TournamentPlayer& opponent) {
    myPlayerNameText->SetText(GameManager::GetPlayerName());
    myPlayerIcon->sprite = AvatarPictures::OfPlayer();
    opponentNameText->SetText(opponent.playerName);
    opponentIcon->sprite = AvatarPictures::Of(opponent);
    // Comes last, so the panel appears with its names and pictures already filled in.
    gameObject()->SetActive(true);
}

void TournamentSearchUI::SetPlayers(const TournamentPlayer& opponent) {
    ShowPlayers(opponent);
    StartCoroutine(StartMatch());
}

platform::Task TournamentSearchUI::StartMatch() {
    co_await platform::WaitForSeconds(PairingSeconds);
    // The opponent's name travels through the label, so its text must stay untouched during the
    // wait.
    if (GameManager* game = GameManager::Instance) game->StartGameForTournament(opponentNameText->text());
}

void TournamentSearchUI::OnEnable() { isRotating = true; }
void TournamentSearchUI::OnDisable() { isRotating = false; }

void TournamentSearchUI::Update() {
    if (!isRotating) return;
    if (platform::RectTransform* ring = radial.Get()) {
        platform::Transform* t = ring->transform();
        // At 50 degrees per second a full turn takes 7.2 s, so the ring makes just over a quarter
        // turn before the match.
        t->SetLocalEulerAngles(t->localEulerAngles() + glm::vec3(0, 0, platform::Time::deltaTime() * DegreesPerSecond));
    }
}

}  // namespace hopline
