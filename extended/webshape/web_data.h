// The data source of a web extension, and the ranges of the workbook that it hands out.
#pragma once

#include "runtime/classes.h"

DECLARE_HIDDEN_BINDING(JSWEDataSource)
DECLARE_HIDDEN_BINDING(JSWEDataRange)

// They are not in the class list, so there is no hint for these ids.
template <>
inline constexpr ClassIdentity kIdentity<JSWEDataSource>{24587, ClassRole::Slotless};
template <>
inline constexpr ClassIdentity kIdentity<JSWEDataRange>{24588, ClassRole::Slotless};
