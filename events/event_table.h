// The application's events, and the script events that they become.
#pragma once

#include <array>
#include <span>

#include "runtime/extension_object.h"

// What the application passes, and with that what listeners get.
enum class EventParameterKind : uint8_t {
    Object,        // VT_DISPATCH
    Interface,     // VT_UNKNOWN
    WebShape,      // VT_UNKNOWN; listeners get the shape's id
    Text,          // VT_BSTR
    Boolean,       // VT_BOOL
    Integer,       // VT_I4
    CancelFlag,    // VT_BYREF | VT_BOOL; no argument, but it takes the listeners' decision
    EventInteger,  // VT_BYREF | VT_I4; listeners may change it
};

struct EventParameter {
    EventParameterKind kind = EventParameterKind::Object;
    JSApiCreator creator = nullptr;  // of the script object under which listeners see it
};

inline constexpr size_t kMaxEventParameters = 5;

struct AppEvent {
    DISPID id;
    const char16_t* name;
    std::array<EventParameter, kMaxEventParameters> parameters;
    size_t parameterCount;
    // Listeners of some events without parameters get an object of this creator, with nothing behind it.
    JSApiCreator placeholder = nullptr;
};

// The events of DIID_AppEvents and of DIID_ExtendedAppEvents.
std::span<const AppEvent> ApplicationEvents();
std::span<const AppEvent> ExtendedEvents();

// Tells the host the names that scripts may listen to. The registrar may be null.
void RegisterAppEventNames(IJSEventRegistrar* registrar);
