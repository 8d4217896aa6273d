#pragma once
#include "core/RaceManagerServices.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline {

class ThemeManager;

// Puts the scene's theme manager in the race manager's theme slot, telling it when a race is a tournament match.
class RaceThemes : public platform::Component, public RaceManagerServices::Themes {
public:
    platform::Ref<ThemeManager> themes;

    void Awake() override;
    void OnDestroy() override;

    void ChangeNewTheme() override;
    void ChangeTheme() override;
    void ChangeBackgroundType(int type) override;
};

}  // namespace hopline
