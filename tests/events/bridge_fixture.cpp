/*
 * Builds the fake application, host and event manager that the event tests run the bridge against.
 * The constructor wires them together but connects nothing; a test does that through Connect. The
 * bridge then offers its sinks to the event sources, and Raise calls a sink as an application
 * would. The event comes back through the manager's Fire or FireWithCancel, which write it to
 * fired and then ask listener for the decision. Advise, unadvise and filter calls go to one shared
 * log, so that tests can check their order too.
 */
#include "tests/events/bridge_fixture.h"

#include <QString>

#include "platform/extension_interfaces.h"
#include "runtime/service/host_service.h"

namespace {

void ServeConnectionPoints(FakeObject& object, const std::vector<EventSource*>& sources) {
    object.Answers(IConnectionPointContainer::kIid);
    // The list is copied into the stub, since the caller's braced list is gone after the
    // constructor. The sources themselves must outlive the object.
    object.Serve(IConnectionPointContainer::FindConnectionPoint, [sources](const IID& iid, IConnectionPoint** point) {
        // The iid is read at each request, so a test can make a point unfindable by changing it
        // after the wiring.
        const auto source = std::ranges::find(sources, iid, &EventSource::iid);
        *point = source != sources.end() ? (*source)->point.HandOut<IConnectionPoint>() : nullptr;
        return *point ? S_OK : CONNECT_E_NOCONNECTION;
    });
}

}  // namespace

EventSource::EventSource(const std::string& name, const IID& events, uint32_t cookie, Log& log) : iid(events) {
    // The name and the cookie are copied because the stub outlives the constructor. It also keeps
    // this, so a source must stay where it was built.
    point.Serve(IConnectionPoint::Advise, [=, this, &log](IUnknown* offered, uint32_t* given) {
        log.push_back("advise " + name);
        // The temporary smart pointer lets go at once, so sink holds no reference and relies on
        // the bridge to keep the object alive.
        sink = Query<IDispatch>(offered, iid).Get();
        *given = cookie;
        return S_OK;
    });
    point.Serve(IConnectionPoint::Unadvise, [name, &log](uint32_t given) {
        log.push_back("unadvise " + name + " " + QString::number(given, 16).toStdString());
        return S_OK;
    });
}

HRESULT EventSource::Raise(DISPID id, std::vector<VARIANT> values) const {
    // DISPPARAMS holds positional arguments last first, so {path, flag} is sent as {flag, path}.
    std::ranges::reverse(values);
    DISPPARAMS call{values.data(), nullptr, static_cast<uint32_t>(values.size()), 0};
    return Invoke(id, &call);
}

HRESULT EventSource::Invoke(DISPID id, DISPPARAMS* call) const {
    // Needs an earlier Advise, as sink is null until then.
    return sink->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, call, nullptr, nullptr, nullptr);
}

VARIANT ByReference(VARIANT_BOOL& flag) {
    // The variant carries the bare address, so the flag must outlive every use of it.
    return IntegerVariant(reinterpret_cast<int64_t>(&flag), VT_BYREF | VT_BOOL);
}

VARIANT ByReference(int32_t& integer) {
    return IntegerVariant(reinterpret_cast<int64_t>(&integer), VT_BYREF | VT_I4);
}

Bridge::Bridge() {
    ServeConnectionPoints(host.application, {&applicationEvents});
    ServeConnectionPoints(extendedObject, {&auxiliaryEvents, &extendedEvents});
    // The extended events hang on an object of their own, which the application gives out for
    // IApplicationEx.
    host.application.Answers(IApplicationEx::kIid, extendedObject);

    host.host.Answers(INCoreNotifyHub::kIid, hub);
    hub.Serve(INCoreNotifyHub::RegisterFilter, [this](INCoreNotifyFilter* filter) {
        EXPECT_EQ(filter, NJsApiHostAppService::Instance());
        log.push_back("register filter");
    });
    hub.Serve(INCoreNotifyHub::UnregisterFilter, [this](INCoreNotifyFilter*) { log.push_back("unregister filter"); });

    host.runtime.Link(IJSApiRuntime::EventManager, manager);
    manager.Serve(IJSEventManager::HasListeners, [this](const QString&) { return hasListeners; });
    manager.Serve(IJSEventManager::Fire, [this](const QString& name, JSEventArguments* arguments) {
        // Written before the listener runs, so a firing is on record even when the listener
        // throws.
        fired.push_back(Describe(name, *arguments) + " with integer");
        const auto hear = listener;  // a listener may replace itself
        hear(*arguments);
    });
    manager.Serve(IJSEventManager::FireWithCancel,
                  [this](const QString& name, JSEventArguments* arguments, VARIANT_BOOL* cancel) {
                      // The mark tells that an address for the decision was passed; it says
                      // nothing of the flag's value.
                      fired.push_back(Describe(name, *arguments) + (cancel ? " cancellable" : ""));
                      return listener(*arguments);
                  });
    manager.Serve(IJSEventManager::SetEventInt, [this](int32_t value) { managerInt = value; });
    manager.Serve(IJSEventManager::GetEventInt, [this] { return managerInt; });
}

Bridge::~Bridge() {
    // Shuts the bridge down while the fakes still exist, since members are destroyed only after
    // this body.
    Notify(kNotifyShutdown);
}

int32_t Bridge::Notify(int32_t code) {
    const NCoreNotification notification{nullptr, code};
    return NJsApiHostAppService::Instance()->OnNotify(&notification);
}

std::string Bridge::Describe(const QString& name, const JSEventArguments& arguments) const {
    std::string items;
    for (const NJSVariant& item : arguments) {
        // Labels are looked up by payload whatever the item's kind, so an object labelled "1" is
        // shown as "object 1", and a pointer without a label as "bare" and its number.
        const auto label = labels.find(item.llVal);
        items += items.empty() ? "" : ", ";
        if (item.vt == kKindPointer) {
            items += label != labels.end() ? label->second : "bare " + std::to_string(item.llVal);
        } else {
            items += Show(item) + (label != labels.end() ? " " + label->second : "");
        }
    }
    return name.toStdString() + "(" + items + ")";
}
