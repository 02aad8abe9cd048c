// Between Qt's strings and wide text. Both are UTF-16, so nothing is converted; a leading byte-order mark stays.
#pragma once

#include <QString>
#include <string_view>

inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<int>(text.size()));
}

// Up to the first NUL; null gives the null string.
inline QString ToQString(const char16_t* text) {
    return text ? ToQString(std::u16string_view(text)) : QString();
}

// NUL-terminated, and valid while the string is unchanged.
inline std::u16string_view WideView(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}
