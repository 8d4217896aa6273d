#pragma once
#include <string>

#include "core/RaceManagerServices.h"
#include "platform/services/SystemBrowser.h"

namespace hopline {

// The race manager's browser slot, served by the desktop's browser (the privacy page, the social-media page).
class DesktopBrowser final : public RaceManagerServices::Browser {
public:
    void OpenURL(const std::string& url) override { _browser.Open(url); }

private:
    platform::SystemBrowser _browser;
};

}  // namespace hopline
