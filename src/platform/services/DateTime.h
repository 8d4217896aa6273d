#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hopline::platform {

// A local calendar date and time to the whole second, as the device shows it. Arithmetic is plain calendar
// arithmetic (a day is 86400 s), as a device clock's local time is. The default value is the minimum date,
// which the game reads as "not set".
class DateTime {
public:
    DateTime() = default;
    static DateTime MinValue() { return DateTime(); }
    // Checked parts: nothing when the date or time does not exist (a 30th of February, an hour of 24).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    static DateTime FromLocalSeconds(std::chrono::local_seconds value) { return DateTime(value); }

    // "2026-12-23 04:56:09": the form the game stores, which Parse reads back exactly.
    std::string ToString() const;
    // Reads the form ToString writes and nothing else.
    static std::optional<DateTime> Parse(std::string_view text);

    bool IsMinValue() const { return _value == Min(); }
    std::chrono::local_seconds LocalSeconds() const { return _value; }

    DateTime AddSeconds(std::int64_t seconds) const { return DateTime(_value + std::chrono::seconds(seconds)); }
    DateTime AddHours(std::int64_t hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(std::int64_t days) const { return AddSeconds(days * 86400); }

    // The span from b to a.
    friend std::chrono::seconds operator-(const DateTime& a, const DateTime& b) { return a._value - b._value; }
    friend auto operator<=>(const DateTime&, const DateTime&) = default;
    friend bool operator==(const DateTime&, const DateTime&) = default;

private:
    explicit DateTime(std::chrono::local_seconds value) : _value(value) {}
    static std::chrono::local_seconds Min();

    std::chrono::local_seconds _value = Min();
};

}  // namespace hopline::platform
