#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline::platform {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace hopline::platform

namespace hopline {

class UiWidgets;
class WorldRecordUi;

// One course on the record screen: its picture and name, the world record, the player's best and the sentence
// that sets them against each other, and the button that starts a record attempt. A course the player has not
// reached yet is locked.
class RecordMapItem : public platform::Component {
public:
    platform::Ref<platform::Label> mapTitle;
    platform::Ref<platform::Label> worldRecordSecond;
    platform::Ref<platform::Label> personalRecordSecond;
    platform::Ref<platform::Label> percentage;
    platform::Ref<platform::Image> mapImage;
    platform::Ref<platform::Button> breakButton;
    platform::Ref<platform::GameObject> lockImage;
    platform::Ref<platform::Label> worldRecordTitle;
    platform::Ref<platform::Label> personalRecordTitle;
    platform::Ref<platform::Label> percentileTitle;
    bool isUnlocked = false;
    int mapID = 0;
    platform::Ref<WorldRecordUi> worldRecordUi;

    void Bind(const UiWidgets& widgets);
    void Start() override;
    // The stored records and the lock as they are now.
    void UpdateItem();
    void BreakRecord();
};

}  // namespace hopline
