/*
 * Turns seconds and large amounts into short display text by integer division, which cuts and does
 * not round.
 */
#include "UI/Controls/CounterText.h"

namespace {

constexpr unsigned kLongestPlainAmount = 99'999;
constexpr unsigned kTenThousand = 10'000;
constexpr unsigned kHundredMillion = 100'000'000;

std::string twoDigits(int number)
{
    return (number >= 0 && number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

std::optional<std::string> formatTime(int seconds, TimeFormat format)
{
    // 3725 seconds are 62 whole minutes, so 2 past the hour, and 5 seconds: "02:05", or "01:02:05"
    // with the hours.
    const std::string withinHour = twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
    switch (format) {
    case TimeFormat::Seconds:
        return std::to_string(seconds);
    case TimeFormat::MinutesSeconds:
        return withinHour;
    case TimeFormat::HoursMinutesSeconds:
        return twoDigits(seconds / 3600) + ":" + withinHour;
    default:
        return std::nullopt;
    }
}

std::string formatAmount(unsigned amount, std::string_view hundredMillionUnit, std::string_view tenThousandUnit)
{
    if (amount <= kLongestPlainAmount)
        return std::to_string(amount);

    std::string text;
    if (amount >= kHundredMillion)
        text.append(std::to_string(amount / kHundredMillion)).append(hundredMillionUnit);
    // 123,456,789 becomes 1 of the larger unit and 2345 of the smaller. A rest of up to 99,999 is
    // dropped, so 100,050,000 shows just the 1.
    if (const unsigned rest = amount % kHundredMillion; rest > kLongestPlainAmount)
        text.append(std::to_string(rest / kTenThousand)).append(tenThousandUnit);
    return text;
}
