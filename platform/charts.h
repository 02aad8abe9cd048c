// The automation interface of an office-common chart, as far as it is called by name.
#pragma once

#include "platform/com.h"
#include "platform/slot.h"

struct IMsoChart : Interface<IMsoChart, IDispatch> {
    static constexpr Slot<39, HRESULT(VARIANT* index, VARIANT gallery, LCID locale, IUnknown** groups)> ChartGroups{};
};
