#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "store/SocialMediaType.h"
#include "store/StoreItemType.h"

namespace hopline::platform {
class AnimatorController;
class Button;
class Label;
class RectTransform;
class ScrollRect;
}  // namespace hopline::platform

namespace hopline {

struct StoreItem;
class StoreItemScript;
class UiWidgets;

// The store screen over the main menu: the four tabs, each a scrolling grid of item tiles, the buy and free-gold
// buttons and the gold balance. It shows what the store decides and passes the player's taps back to it.
class StoreUi : public platform::Component {
public:
    static constexpr int TabCount = 4;

    std::array<platform::Ref<platform::Button>, TabCount> tabs;
    std::array<platform::Ref<platform::RectTransform>, TabCount> itemContainers;
    std::array<std::vector<platform::Ref<StoreItemScript>>, TabCount> items;
    platform::Ref<platform::ScrollRect> itemList;
    platform::Ref<platform::Button> closeStoreButton;
    platform::Ref<platform::Button> buyButton;
    // In the buy button's place while the shirt for a social-media visit is selected and not yet granted.
    platform::Ref<platform::Button> socialMediaBuyButton;
    platform::Ref<platform::Label> socialMediaBuyText;
    platform::Ref<platform::Label> buyButtonPriceText;
    platform::Ref<platform::Button> coinRewardButton;
    platform::Ref<platform::Label> coinRewardText;
    platform::Ref<platform::Button> coinRewardButtonForNew;
    platform::Ref<platform::Label> coinRewardTextForNew;
    platform::Ref<platform::Label> goldText;
    // Runs when the panel goes, whether its back button, Escape or the menu closed it.
    std::function<void()> closed;

    void Bind(const UiWidgets& widgets);
    // The turning preview and the tiles' pictures of the items; with `drawModels` false they build no figures.
    void AddFigures(const UiWidgets& widgets, bool drawModels,
                    std::shared_ptr<const platform::AnimatorController> modelAnimator);
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTabSelected(int tabIndex);
    void OnItemViewsChanged(StoreItemType type);
    void OnItemSelected(const StoreItem& item);
    void OnButtonsChanged();
    void OnSocialMediaItemPromoted(const StoreItem& item, SocialMediaType type);
    // Places the tab's shown tiles in rows in the store's order and makes its list as tall as they need.
    void LayOut(int tabIndex);
};

}  // namespace hopline
