// Formats a row of values as a cell would show them.
#pragma once

#include <optional>

#include "platform/owners.h"

inline constexpr int32_t kDefaultOption = -1;

// A new array with the same bounds, in which strings, and values that cannot be formatted, stay as they are. Nothing
// for an array that has not one dimension or a format that does not compile; null for an array that cannot be made.
std::optional<SafeArrayPtr> FormatArrayWithNumberFormat(const SAFEARRAY* values, const char16_t* formatText,
                                                        int32_t mode, int32_t option);
