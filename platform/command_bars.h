// The automation interface of the command bar collection, as far as it is called by name.
#pragma once

#include "platform/com.h"
#include "platform/slot.h"

struct ICommandBars : Interface<ICommandBars, IDispatch> {
    static constexpr Slot<47, HRESULT(BSTR controlId, VARIANT_BOOL enabled)> SetEnabledMso{};
};
