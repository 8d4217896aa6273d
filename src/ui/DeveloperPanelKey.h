#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline {

class SettingsManager;

// The developer panel stays out of the player's way: F12 opens and closes it, on any screen.
class DeveloperPanelKey : public platform::Component {
public:
    platform::Ref<SettingsManager> panel;

    void Update() override;
};

}  // namespace hopline
