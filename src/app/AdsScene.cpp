/*
 * Builds the normal game scene with promotions on and adds one component that puts up the wanted
 * card. The scene name picks the card, which is handed over before the component's first Update
 * reads it. From then on that component stays idle.
 */
#include "app/AdsScene.h"

#include "app/GameScene.h"
#include "app/Options.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "services/AdManager.h"
#include "services/HousePromotions.h"

namespace hopline {
namespace {

enum class Card { Banner, Interstitial, Rewarded };

// Puts one card up as soon as the texts and fonts are in place, whatever the cooldown says.
class AdCardsLookAt : public platform::Component {
public:
    Card card = Card::Banner;

    void Update() override {
        if (_shown) return;
        // Set before the lookups, so there is one attempt only: if either service is absent, no
        // card appears and later frames do not retry.
        _shown = true;
        auto* promotions = scene()->FindObjectOfType<HousePromotions>();
        auto* manager = AdManager::instance.Get();
        if (!promotions || !manager) return;
        // The banner goes up for each choice; the other two cards come on top of it.
        promotions->CreateBanner(manager->_bannerAdUnits[0]);
        if (card == Card::Interstitial) {
            promotions->RequestInterstitial(manager->_interstitialAdUnits[0]);
            promotions->ShowInterstitial(manager->_interstitialAdUnits[0]);
        }
        if (card == Card::Rewarded) {
            promotions->RequestRewardedVideo(manager->_rewardedVideoAdUnits[0]);
            promotions->PlayRewardedVideo(manager->_rewardedVideoAdUnits[0]);
        }
    }

private:
    bool _shown = false;
};

}  // namespace

void BuildAdsScene(platform::Scene& scene, const Options& options) {
    Card card = Card::Banner;
    if (options.scene == "ads")
        card = Card::Interstitial;
    else if (options.scene == "ads-rewarded")
        card = Card::Rewarded;
    Options game = options;
    // Changed in a copy, as the caller's options are const.
    game.noAds = false;
    BuildGameScene(scene, game);
    scene.CreateGameObject("Ad Cards Look-at")->AddComponent<AdCardsLookAt>()->card = card;
}

}  // namespace hopline
