#pragma once
#include <string>

namespace hopline::platform {

// Notifications on the desktop while the game runs.
class NotificationPopups {
public:
    virtual ~NotificationPopups() = default;
    // False when nothing could show it (no notification daemon).
    virtual bool Show(const std::string& title, const std::string& text) = 0;
    virtual void CloseAll() = 0;
};

}  // namespace hopline::platform
