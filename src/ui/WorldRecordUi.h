#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Ref.h"
#include "ui/CoursePictures.h"
#include "ui/UiPanelBase.h"

namespace hopline::platform {
class Button;
class RectTransform;
struct Sprite;
}  // namespace hopline::platform

namespace hopline {

class RecordMapItem;

// The record screen: every course with its world record, the player's best and where that best stands, each with
// a button that starts a record attempt on it. It also holds the course pictures the other screens show.
class WorldRecordUi : public UiPanelBase {
public:
    CoursePictures mapSprites;
    int mapID = 0;
    platform::Ref<platform::Button> backButton;
    platform::Ref<platform::RectTransform> recordContent;
    std::vector<platform::Ref<RecordMapItem>> recordItems;

    void Bind(const UiWidgets& widgets) override;
    void Start() override;
    void Show(bool value) override;
    void Back() override;

    void SetNewMapID(int id) { mapID = id; }
    // The picture of a map index; none outside the courses.
    std::shared_ptr<platform::Sprite> MapSprite(int index) { return mapSprites.Get(index); }
};

}  // namespace hopline
