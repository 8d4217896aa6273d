/*
 * Checks for the key press once per update and flips the panel's active state; without a panel the
 * press does nothing.
 */
#include "ui/DeveloperPanelKey.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "ui/SettingsManager.h"

namespace hopline {

void DeveloperPanelKey::Update() {
    if (!platform::Input::GetKeyDown(platform::KeyCode::F12)) return;
    if (SettingsManager* settings = panel.Get())
        settings->gameObject()->SetActive(!settings->gameObject()->activeSelf());
}

}  // namespace hopline
