#include "events/event_firing.h"

#include "events/event_arguments.h"
#include "events/event_int.h"
#include "runtime/host_access.h"
#include "runtime/qt_text.h"

namespace {

IJSEventManager* GetEventManager() {
    IJSApiRuntime* runtime = GetJsApiRuntime();
    return runtime ? IJSApiRuntime::EventManager(runtime) : nullptr;
}

IJSEventManager* ManagerWithListeners(const QString& name) {
    IJSEventManager* manager = GetEventManager();
    return manager && IJSEventManager::HasListeners(manager, name) ? manager : nullptr;
}

// These two look for the manager anew, as the host may leave while it is being called.

int32_t SaveEventInt() {
    IJSEventManager* manager = GetEventManager();
    return manager ? IJSEventManager::GetEventInt(manager) : 0;
}

void RestoreEventInt(int32_t saved) {
    if (IJSEventManager* manager = GetEventManager()) IJSEventManager::SetEventInt(manager, saved);
}

void FireWithInteger(IJSEventManager* manager, const QString& name, JSEventArguments& arguments, int32_t& integer) {
    const EventIntScope scope;
    IJSEventManager::SetEventInt(manager, integer);
    AppendCoreValue(arguments, reinterpret_cast<intptr_t>(&integer),
                    &NJCStaticExtendJsObj<JSApiEventInt>::CreateInstance);
    IJSEventManager::Fire(manager, name, &arguments);
    // The manager has the last word: it is the host that carries over what listeners write through `Value`.
    integer = IJSEventManager::GetEventInt(manager);
}

}  // namespace

void NJSApiEventSinkBase::FireEvent(const char16_t* name, JSEventArguments& arguments, VARIANT_BOOL* cancel) {
    const QString event = ToQString(name);
    IJSEventManager* manager = ManagerWithListeners(event);
    if (!manager) return;
    const int32_t decision = IJSEventManager::FireWithCancel(manager, event, &arguments, cancel);
    if (cancel && decision != IJSEventManager::kUndecided)
        *cancel = ToVariantBool(decision == IJSEventManager::kCancel);
}

void NJSApiEventSinkBase::FireEventInt(const char16_t* name, JSEventArguments& arguments, int32_t* integer) {
    const QString event = ToQString(name);
    IJSEventManager* manager = ManagerWithListeners(event);
    if (!manager) return;
    if (!integer) return IJSEventManager::Fire(manager, event, &arguments);

    // The manager has one integer for all events, and this event may have been raised by a listener of another.
    const int32_t saved = SaveEventInt();
    try {
        FireWithInteger(manager, event, arguments, *integer);
    } catch (...) {
        RestoreEventInt(saved);
        throw;
    }
    RestoreEventInt(saved);
}
