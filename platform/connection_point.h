// How a COM object is asked to report its events.
#pragma once

#include "platform/com.h"
#include "platform/slot.h"

// The source of the events of one interface.
struct IConnectionPoint : Interface<IConnectionPoint, IUnknown> {
    static constexpr IID kIid = Guid("B196B286-BAB4-101A-B69C-00AA00341D07");

    // Asks the sink for the event interface, and keeps it until the cookie is given back.
    static constexpr Slot<5, HRESULT(IUnknown* sink, uint32_t* cookie)> Advise{};
    static constexpr Slot<6, HRESULT(uint32_t cookie)> Unadvise{};
};

struct IConnectionPointContainer : Interface<IConnectionPointContainer, IUnknown> {
    static constexpr IID kIid = Guid("B196B284-BAB4-101A-B69C-00AA00341D07");

    static constexpr Slot<4, HRESULT(const IID& events, IConnectionPoint** point)> FindConnectionPoint{};
};

inline constexpr HRESULT CONNECT_E_NOCONNECTION = StatusCode(0x80040200);
inline constexpr HRESULT CONNECT_E_CANNOTCONNECT = StatusCode(0x80040202);
