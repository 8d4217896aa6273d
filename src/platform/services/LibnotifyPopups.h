#pragma once
#include <vector>

#include "platform/services/NotificationPopups.h"

struct _NotifyNotification;

namespace hopline::platform {

// Desktop notifications through libnotify. It connects only when the first one is shown, so a game without a
// notification daemon starts as quickly as any other.
class LibnotifyPopups : public NotificationPopups {
public:
    LibnotifyPopups() = default;
    ~LibnotifyPopups() override;
    LibnotifyPopups(const LibnotifyPopups&) = delete;
    LibnotifyPopups& operator=(const LibnotifyPopups&) = delete;

    bool Show(const std::string& title, const std::string& text) override;
    void CloseAll() override;

private:
    bool _initialised = false;
    std::vector<_NotifyNotification*> _shown;
};

}  // namespace hopline::platform
