/*
 * Draws a knock-out bracket of eight, four and two slots and advances it from the state held by
 * TournamentManager. Bind has to run first, since it makes the sprites and collects the slots that
 * the other methods index. SetupTree then resets the whole bracket and fills the first round, and
 * GoToNextStep marks the winners of the round just played and puts avatars into the next one. No
 * entrant is stored here: the lists are read from the manager on each call, and a win is recorded
 * only by the slot's background sprite.
 */
#include "ui/MatchTreeUI.h"

#include <string>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/TournamentManager.h"
#include "ui/AvatarPictures.h"
#include "ui/UiWidgets.h"

namespace hopline {
namespace {

std::shared_ptr<platform::Sprite> SlotSprite(const platform::Color& colour, const std::string& name) {
    return platform::Sprite::FromTexture(platform::Texture::RoundedRect(160, 64, 30, colour, name));
}

// Copies of one entrant carry the same name and skin.
bool Same(const TournamentPlayer& a, const TournamentPlayer& b) {
    // isMyPlayer takes part in the comparison, so an entrant who happens to share the player's
    // name and skin is still told apart from the player.
    return a.playerName == b.playerName && a.skinID == b.skinID && a.skinIsColor == b.skinIsColor &&
           a.isMyPlayer == b.isMyPlayer;
}

// Looks up the widgets prefix0, prefix1 and so on, and appends them in that order. The order
// matters, because MarkWinner pairs slots by their index.
void BindRound(const UiWidgets& w, const std::string& prefix, int count,
               std::vector<platform::Ref<platform::Image>>& to) {
    for (int i = 0; i < count; ++i) to.emplace_back(w.Get<platform::Image>(prefix + std::to_string(i)));
}

// The bracket is filled while it is still hidden.
platform::Label* NameOf(platform::Image& slot) { return slot.GetComponentInChildren<platform::Label>(true); }

// The avatar is the slot's second image: the one on its child.
platform::Image* AvatarOf(platform::Image& slot) {
    // The search starts at the children, so the slot's own background image is never returned;
    // grandchildren are not looked at.
    for (platform::Transform* child : slot.transform()->children())
        if (auto* image = child->gameObject()->GetComponent<platform::Image>()) return image;
    return nullptr;
}

}  // namespace

void MatchTreeUI::Bind(const UiWidgets& w) {
    // Each slot shares these sprite objects rather than getting its own, which is what lets IsWon
    // recognise a win by pointer.
    loseIcon = SlotSprite(platform::Color32(255, 255, 255), "Bracket Open");
    winIcon = SlotSprite(platform::Color32(76, 217, 100), "Bracket Won");
    unknownIcon = platform::Sprite::FromTexture(
        platform::Texture::RoundedRect(96, 96, 48, platform::Color32(190, 184, 215), "Avatar Unknown"));
    BindRound(w, "quarterFinal", QuarterFinalCount, quarterFinals);
    BindRound(w, "semiFinal", SemiFinalCount, semiFinals);
    BindRound(w, "finalist", FinalCount, finalists);
    playButton = w.Get<platform::Button>("playButton");
    f1leftWing = w.Find("f1leftWing");
    f1rightWing = w.Find("f1rightWing");
    f2leftWing = w.Find("f2leftWing");
    f2rightWing = w.Find("f2rightWing");
}

void MatchTreeUI::Start() {
    // The manager is looked up at the press, not captured here, so a press without one does
    // nothing.
    playButton->onClick.Subscribe([] {
        if (TournamentManager* tournaments = TournamentManager::instance) tournaments->PlayMatch();
    });
}

// Compares the sprite pointers, not the pictures: an identical sprite made elsewhere would not
// count as a win.
bool MatchTreeUI::IsWon(const platform::Image& slot) const { return slot.sprite == winIcon; }

void MatchTreeUI::SetSlot(platform::Image& slot, const std::shared_ptr<platform::Sprite>& background,
                          const std::string& name, const std::shared_ptr<platform::Sprite>& avatar) {
    slot.sprite = background;
    if (platform::Label* label = NameOf(slot)) label->SetText(name);
    if (platform::Image* picture = AvatarOf(slot)) picture->sprite = avatar;
}

void MatchTreeUI::SetupTree() {
    for (platform::GameObject* wing : {f1leftWing.Get(), f1rightWing.Get(), f2leftWing.Get(), f2rightWing.Get()})
        if (wing) wing->SetActive(false);
    TournamentManager* tournaments = TournamentManager::instance;
    // Stands in when there is no manager. It is a named local so that the reference below has a
    // living vector to refer to.
    const std::vector<TournamentPlayer> none;
    const std::vector<TournamentPlayer>& entrants = tournaments ? tournaments->playersInTournament : none;
    // Slots beyond the end of the entrant list get an empty name and the unknown avatar, so a
    // short or empty list still gives a full bracket.
    for (std::size_t i = 0; i < quarterFinals.size(); ++i) {
        const bool known = i < entrants.size();
        SetSlot(*quarterFinals[i], loseIcon, known ? entrants[i].playerName : std::string(),
                known ? AvatarPictures::Of(entrants[i]) : unknownIcon);
    }
    // The braces copy the two vectors, but the copied references still lead to the same slot
    // images.
    for (const auto& round : {semiFinals, finalists})
        for (const auto& slot : round) SetSlot(*slot, loseIcon, std::string(), unknownIcon);
    gameObject()->SetActive(true);
}

// In each pair of the round before, the slot of the entrant who went through carries the win background.
void MatchTreeUI::MarkWinner(const std::vector<platform::Ref<platform::Image>>& round, const TournamentPlayer& winner,
                             const std::vector<TournamentPlayer>& entrants, int pair) {
    // Pair k of a round is slots 2k and 2k + 1, so pair 1 is slots 2 and 3. If the winner does not
    // match the first entrant of the pair, the second slot is marked without a comparison of its
    // own.
    const auto first = static_cast<std::size_t>(2 * pair);
    if (first + 1 >= round.size() || first >= entrants.size()) return;
    round[Same(winner, entrants[first]) ? first : first + 1]->sprite = winIcon;
}

void MatchTreeUI::GoToNextStep() {
    TournamentManager* tournaments = TournamentManager::instance;
    if (!tournaments) return;
    // The state names the round that has been reached, so each case marks winners one round back
    // and fills the slots of its own round.
    switch (tournaments->tournamentState) {
        case TournamentState::SemiFinal:
            // Pair 0 is not compared: slot 0 is taken as its winner, and the loop below therefore
            // starts at pair 1.
            quarterFinals[0]->sprite = winIcon;
            for (std::size_t j = 0; j < semiFinals.size() && j < tournaments->playersInSemiFinals.size(); ++j)
                SetSlot(*semiFinals[j], loseIcon, std::string(),
                        AvatarPictures::Of(tournaments->playersInSemiFinals[j]));
            // Semi-finalist k came out of quarter-final pair k; for k = 3 the choice is between
            // slots 6 and 7. This holds only while the semi-final list keeps bracket order.
            for (int k = 1; k < SemiFinalCount && k < static_cast<int>(tournaments->playersInSemiFinals.size()); ++k)
                MarkWinner(quarterFinals, tournaments->playersInSemiFinals[static_cast<std::size_t>(k)],
                           tournaments->playersInTournament, k);
            break;
        case TournamentState::Final:
            semiFinals[0]->sprite = winIcon;
            for (std::size_t j = 0; j < finalists.size() && j < tournaments->playersInFinals.size(); ++j)
                SetSlot(*finalists[j], loseIcon, std::string(), AvatarPictures::Of(tournaments->playersInFinals[j]));
            // Finalist 1 came from semi-final pair 1, slots 2 and 3; pair 0 was settled above by
            // marking slot 0.
            if (tournaments->playersInFinals.size() > 1)
                MarkWinner(semiFinals, tournaments->playersInFinals[1], tournaments->playersInSemiFinals, 1);
            break;
        case TournamentState::Champion:
            finalists[0]->sprite = winIcon;
            f1leftWing->SetActive(true);
            f1rightWing->SetActive(true);
            break;
        // The first round has no earlier one to mark, and SetupTree has already filled it.
        case TournamentState::QuarterFinal:
            break;
    }
    gameObject()->SetActive(true);
}

}  // namespace hopline
