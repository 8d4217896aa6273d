#include "platform/services/DateTime.h"

namespace hopline::platform {

std::chrono::local_seconds DateTime::Min() {
    return std::chrono::local_days(std::chrono::year(1) / 1 / 1);
}

std::optional<DateTime> DateTime::FromParts(int, int, int, int, int, int) { return std::nullopt; }
std::string DateTime::ToString() const { return {}; }
std::optional<DateTime> DateTime::Parse(std::string_view) { return std::nullopt; }

}  // namespace hopline::platform
