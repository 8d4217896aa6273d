#pragma once
#include <memory>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Button;
class GameObject;
class Graphic;
class Image;
class Label;
}  // namespace hopline::platform

namespace hopline {

struct StoreItem;
class UiWidgets;

// One tile of a store tab: the item's picture, its price tag and a dim veil while it is not owned, "use" or
// "in use" once it is, and a bright background while it is selected. A tap hands the item to the store.
class StoreItemScript : public platform::Component {
public:
    std::shared_ptr<const StoreItem> item;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Graphic> background;
    platform::Ref<platform::Image> itemTexture;
    platform::Ref<platform::GameObject> badge;
    platform::Ref<platform::Label> badgeText;
    platform::Ref<platform::Label> useText;
    platform::Ref<platform::GameObject> pricePanel;
    platform::Ref<platform::Label> priceText;
    platform::Ref<platform::GameObject> lockedPanel;
    platform::Color selectedItemColor = platform::Color32(255, 224, 102);
    platform::Color unselectedItemColor = platform::Color(1);

    void Bind(const UiWidgets& widgets);
    // The tile stands for this item from now on; its picture is drawn once here.
    void SetItem(std::shared_ptr<const StoreItem> shown);
    void Start() override;

    void UpdateUi();
    void ItemSelected(bool value);

private:
    void ShowPicture();
    int InUseIdForLabel() const;
};

}  // namespace hopline
