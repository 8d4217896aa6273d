/*
 * Dates are held as seconds on the local calendar and turned into parts only for text. Parse
 * checks the fixed layout, reads the six numbers and passes them to FromParts, so a well-formed
 * text naming an impossible date is still refused.
 */
#include "platform/services/DateTime.h"

#include <fmt/format.h>

#include <charconv>

namespace hopline::platform {
namespace {

using namespace std::chrono;

// Exactly `width` decimal digits at `at`.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t width) {
    int value = 0;
    // No bounds check here: Parse has already made sure of 19 characters.
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

local_seconds DateTime::Min() { return local_days(year(1) / 1 / 1); }

std::optional<DateTime> DateTime::FromParts(int y, int month, int day, int hour, int minute, int second) {
    year_month_day date{year(y), std::chrono::month(static_cast<unsigned>(month)),
                        std::chrono::day(static_cast<unsigned>(day))};
    // ok() knows month lengths and leap years: 29 February passes in 2028 but not in 2026. The
    // year limit keeps the text at four digits, which Parse needs.
    if (y < 1 || y > 9999 || month < 1 || day < 1 || !date.ok()) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return DateTime(local_days(date) + hours(hour) + minutes(minute) + seconds(second));
}

std::string DateTime::ToString() const {
    // floor goes to the earlier midnight even before 1970, so the time of day is never negative:
    // -1 s is day -1 plus 86399 s, 1969-12-31 23:59:59.
    local_days day = floor<days>(_value);
    year_month_day date(day);
    hh_mm_ss time(_value - day);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // "YYYY-MM-DD HH:MM:SS"
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
    return FromParts(*y, *mo, *d, *h, *mi, *s);
}

}  // namespace hopline::platform
