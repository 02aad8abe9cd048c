// The application's own interfaces that lead from an equation to the text that it covers.
#pragma once

#include "platform/com.h"
#include "platform/slot.h"

struct INEquationRange : Interface<INEquationRange, IUnknown> {
    // The range as an object of the model, borrowed.
    static constexpr Slot<14, IUnknown*(int32_t selector)> ModelObject{};
};

struct INEquationText : Interface<INEquationText, IUnknown> {
    static constexpr Slot<25, HRESULT(int32_t start, int32_t length, INEquationRange** range)> Range{};
};

struct INEquationOwner : Interface<INEquationOwner, IUnknown> {
    static constexpr Slot<29, HRESULT(INEquationText** text)> Text{};
};

struct INEquation : Interface<INEquation, IUnknown> {
    static constexpr Slot<46, HRESULT(int32_t* start, int32_t* end)> Positions{};
    static constexpr Slot<47, HRESULT(INEquationOwner** owner)> Owner{};
};
