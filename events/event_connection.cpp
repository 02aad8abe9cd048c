/*
 * Receives the application's event calls through IDispatch and passes them on as script events.
 * Advise finds the source's connection point for the interface and registers the connection there;
 * from then on each call arrives in Invoke, which looks up the event by its id, arranges the
 * values and fires it. Unadvise needs the cookie that Advise stored, so both must be given the
 * same source.
 */
#include "events/event_connection.h"

#include <algorithm>

#include "events/event_arguments.h"
#include "events/event_firing.h"

namespace {

ComPtr<IConnectionPoint> FindConnectionPoint(IUnknown* source, const IID& iid) {
    const auto container = Query<IConnectionPointContainer>(source);
    IConnectionPoint* point = nullptr;
    if (!container || Failed(IConnectionPointContainer::FindConnectionPoint(container.Get(), iid, &point))) return {};
    // The call hands over a reference that belongs to the caller, so it is adopted and not counted
    // again.
    return ComPtr<IConnectionPoint>::Adopt(point);
}

void Handle(const AppEvent& event, const EventValues& values) {
    auto [arguments, cancel, integer] = MakeScriptEvent(event, values);
    if (integer) {
        NJSApiEventSinkBase::FireEventInt(event.name, arguments, *integer);
    } else {
        NJSApiEventSinkBase::FireEvent(event.name, arguments, cancel);
    }
}

}  // namespace

EventConnection& EventConnection::Make(const IID& iid, std::span<const AppEvent> events) {
    static constinit EventConnection* latest = nullptr;
    // The new connection gets the previous one before latest is overwritten, which keeps the chain
    // whole.
    latest = new EventConnection(iid, events, latest);
    return *latest;
}

void EventConnection::Advise(IUnknown* source) {
    if (const auto point = FindConnectionPoint(source, iid_)) IConnectionPoint::Advise(point.Get(), this, &cookie_);
}

// The application gets the call even for a connection that it never accepted.
void EventConnection::Unadvise(IUnknown* source) {
    if (const auto point = FindConnectionPoint(source, iid_)) IConnectionPoint::Unadvise(point.Get(), cookie_);
    // A second Unadvise thus passes the marker and not a cookie that has already been given back.
    cookie_ = kNotAdvised;
}

HRESULT EventConnection::QueryInterface(const IID& iid, void** object) {
    if (!object) return E_POINTER;
    *object = iid == iid_ || iid == IDispatch::kIid || iid == IUnknown::kIid ? this : nullptr;
    // No AddRef is needed for the pointer handed out, as references are not counted.
    return *object ? S_OK : E_NOINTERFACE;
}

HRESULT EventConnection::Invoke(DISPID member, const IID& /*reserved*/, LCID /*locale*/, uint16_t /*flags*/,
                                DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* /*exception*/,
                                uint32_t* /*faultyArgument*/) {
    const auto event = std::ranges::find(events_, member, &AppEvent::id);
    // An unknown id counts as success. After Silence the span is empty, so every call ends here.
    if (event == events_.end()) return S_OK;
    // Missing parameters are treated as a call with no values, which fits only events without
    // parameters, such as AfterCalculate.
    const auto values = ArrangeEventValues(*event, parameters ? *parameters : DISPPARAMS{});
    if (!values) return E_FAIL;

    try {
        Handle(*event, *values);
    } catch (...) {
        // The application cannot unwind, and the answer tells it only that its call was in order: how the listeners
        // fared is not its affair.
    }
    if (result) VariantInit(result);
    return S_OK;
}
