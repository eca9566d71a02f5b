#pragma once

#include <optional>
#include <string>
#include <string_view>

/// How a countdown shows its time. Scripts pass these as numbers.
enum class TimeFormat : int {
    None = -1,
    Seconds = 0,
    /// "02:05"; whole hours are dropped.
    MinutesSeconds = 1,
    /// "01:02:05"
    HoursMinutesSeconds = 2,
};

/// Nothing for a format that shows no time.
std::optional<std::string> formatTime(int seconds, TimeFormat format);

/// Amounts of more than five digits are cut to units of ten thousand and of a hundred million.
std::string formatAmount(unsigned amount, std::string_view hundredMillionUnit, std::string_view tenThousandUnit);
