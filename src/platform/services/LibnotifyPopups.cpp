/*
 * Each popup shown keeps its reference in a list, so that CloseAll can still close it; the
 * destructor only drops the references and does not close them.
 */
#include "platform/services/LibnotifyPopups.h"

#include <libnotify/notify.h>

namespace hopline::platform {

LibnotifyPopups::~LibnotifyPopups() {
    for (NotifyNotification* notification : _shown) g_object_unref(notification);
    if (_initialised) notify_uninit();
}

bool LibnotifyPopups::Show(const std::string& title, const std::string& text) {
    // A failed notify_init leaves the flag false, so the next Show tries again.
    if (!_initialised && !(_initialised = notify_init("Hopline"))) return false;
    NotifyNotification* notification = notify_notification_new(title.c_str(), text.c_str(), "applications-games");
    notify_notification_set_urgency(notification, NOTIFY_URGENCY_NORMAL);
    GError* error = nullptr;
    if (!notify_notification_show(notification, &error)) {
        if (error) g_error_free(error);
        // The reference is dropped here because only popups that were shown reach the list.
        g_object_unref(notification);
        return false;
    }
    _shown.push_back(notification);
    return true;
}

void LibnotifyPopups::CloseAll() {
    for (NotifyNotification* notification : _shown) {
        notify_notification_close(notification, nullptr);
        g_object_unref(notification);
    }
    _shown.clear();
}

}  // namespace hopline::platform
