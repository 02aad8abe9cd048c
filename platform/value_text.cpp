#include "platform/value_text.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr std::chrono::sys_days kDayZero = std::chrono::year{1899} / 12 / 30;
constexpr int kSecondsPerDay = 24 * 60 * 60;

char ToUpper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// Trimmed and in upper case; what is not ASCII becomes a character that nothing accepts.
std::string Normalize(std::u16string_view text) {
    constexpr std::u16string_view kBlanks = u" \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    std::string ascii;
    for (const char16_t unit : text) ascii += unit < 0x80 ? ToUpper(static_cast<char>(unit)) : '?';
    return ascii;
}

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

template <class Unsigned>
bool TakeDigits(std::string_view& text, Unsigned& value, int base = 10) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return error == std::errc{};
}

std::optional<int> TakeDay(std::string_view& text) {
    uint16_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    if (!(TakeDigits(text, year) && Take(text, "-") && TakeDigits(text, month) && Take(text, "-") &&
          TakeDigits(text, day))) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date = std::chrono::year{year} / month / day;
    if (year < 100 || year > 9999 || !date.ok()) return std::nullopt;
    return static_cast<int>((std::chrono::sys_days{date} - kDayZero).count());
}

std::optional<double> ParseTimeOfDay(std::string_view text) {
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned second = 0;
    if (!(TakeDigits(text, hour) && Take(text, ":") && TakeDigits(text, minute))) return std::nullopt;
    if (Take(text, ":") && !TakeDigits(text, second)) return std::nullopt;
    if (!text.empty() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return static_cast<double>((hour * 60 + minute) * 60 + second) / kSecondsPerDay;
}

}  // namespace

std::optional<Number> ParseNumber(std::u16string_view text) {
    const std::string normalized = Normalize(text);
    std::string_view rest = normalized;
    if (Take(rest, "&H")) {
        uint64_t bits = 0;
        if (!TakeDigits(rest, bits, 16) || !rest.empty()) return std::nullopt;
        return static_cast<Number>(bits);
    }

    const Number sign = Take(rest, "-") ? -1 : 1;
    if (sign > 0) Take(rest, "+");
    // from_chars would take a second sign, "INF" and "NAN" too.
    if (rest.find_first_of("0123456789.") != 0) return std::nullopt;
    const char* const last = rest.data() + rest.size();
    if (uint64_t whole = 0; std::from_chars(rest.data(), last, whole) == std::from_chars_result{last, {}}) {
        return sign * static_cast<Number>(whole);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(rest.data(), last, value);
    if (end != last) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        return rest.find("E-") != std::string_view::npos ? 0 : sign * std::numeric_limits<Number>::infinity();
    }
    return sign * value;
}

std::optional<bool> ParseBoolean(std::u16string_view text) {
    const std::string word = Normalize(text);
    if (word != "TRUE" && word != "FALSE") return std::nullopt;
    return word == "TRUE";
}

std::optional<DATE> ParseDate(std::u16string_view text) {
    const std::string normalized = Normalize(text);
    std::string_view rest = normalized;
    const std::optional<int> day = TakeDay(rest);
    if (!day) return ParseTimeOfDay(normalized);
    if (rest.empty()) return *day;
    const std::optional<double> time = Take(rest, " ") || Take(rest, "T") ? ParseTimeOfDay(rest) : std::nullopt;
    if (!time) return std::nullopt;
    // Before day 0 the time of day still counts away from zero.
    return *day < 0 ? *day - *time : *day + *time;
}

std::string FormatNumber(Number value, int significantDigits) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, std::end(buffer), value == 0 ? 0 : value, std::chars_format::general, significantDigits)
            .ptr;
    std::transform(buffer, end, buffer, ToUpper);
    return {buffer, end};
}

std::string FormatDate(DATE date) {
    if (!(date > kFirstDate - 1 && date < kEndOfDates)) return {};
    const double whole = std::trunc(date);
    const auto elapsed = static_cast<int>(std::lround(std::abs(date - whole) * kSecondsPerDay));
    const int dayNumber = static_cast<int>(whole) + elapsed / kSecondsPerDay;
    const int seconds = elapsed % kSecondsPerDay;
    const std::chrono::year_month_day day{kDayZero + std::chrono::days{dayNumber}};

    char dayText[32];
    char timeText[32];
    std::snprintf(dayText, sizeof dayText, "%04d-%02u-%02u", int{day.year()}, unsigned{day.month()},
                  unsigned{day.day()});
    std::snprintf(timeText, sizeof timeText, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (dayNumber == 0) return timeText;
    return seconds == 0 ? dayText : std::string(dayText) + ' ' + timeText;
}
