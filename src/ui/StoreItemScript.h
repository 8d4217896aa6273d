#pragma once
#include <memory>
#include <string>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Button;
class GameObject;
class Graphic;
class Image;
class Label;
class Texture;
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
    platform::Ref<platform::Image> priceCoin;
    platform::Ref<platform::GameObject> lockedPanel;
    platform::Color selectedItemColor = platform::Color32(255, 224, 102);
    platform::Color unselectedItemColor = platform::Color(1);

    void Bind(const UiWidgets& widgets);
    // The tile stands for this item from now on; its picture is drawn once here.
    void SetItem(std::shared_ptr<const StoreItem> shown);
    void Start() override;
    // The picture drawn of the item itself takes the place of the tile's first look.
    void ShowDrawnPicture(std::shared_ptr<platform::Texture> picture);
    bool HasDrawnPicture() const { return _drawnPicture; }

    void UpdateUi();
    void ItemSelected(bool value);
    // The promoted shirt's tag: the network's colour and name where the coin and the price stood.
    void SetSocialMediaButton(const platform::Color& tagColor, const std::string& text);

private:
    void ShowPicture();
    int InUseIdForLabel() const;

    bool _drawnPicture = false;
};

}  // namespace hopline
