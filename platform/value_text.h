// Numbers and dates as text, the same in every locale.
#pragma once

#include <optional>
#include <string>

#include "platform/automation.h"

// Holds every 64-bit integer and every double exactly.
using Number = long double;

inline constexpr DATE kFirstDate = -657434;   // 1 January 100
inline constexpr DATE kEndOfDates = 2958466;  // 1 January 10000

// A decimal number with an optional exponent, or "&H" and hexadecimal digits. One that is too large is infinite.
std::optional<Number> ParseNumber(std::u16string_view text);
// "True" or "False" in any case.
std::optional<bool> ParseBoolean(std::u16string_view text);
// "2024-02-29", "2024-02-29 13:45:00" or "13:45:00"; the seconds may be left out.
std::optional<DATE> ParseDate(std::u16string_view text);

std::string FormatNumber(Number value, int significantDigits);
// Empty for a date outside the years 100 to 9999.
std::string FormatDate(DATE date);
