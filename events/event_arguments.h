// From the parameters of the application's call to the arguments of a script event.
#pragma once

#include <optional>

#include "events/event_table.h"
#include "platform/app_events.h"

// The application's values in the order of the event's parameters. They are borrowed for the length of its call.
using EventValues = std::array<const VARIANT*, kMaxEventParameters>;

// Nothing unless the call fills every place exactly once, and each pointer comes in its declared kind.
std::optional<EventValues> ArrangeEventValues(const AppEvent& event, const DISPPARAMS& call);

struct ScriptEvent {
    JSEventArguments arguments;
    VARIANT_BOOL* cancel = nullptr;
    // Set for an event that has an integer, even when the application passes null for it.
    std::optional<int32_t*> integer;
};

ScriptEvent MakeScriptEvent(const AppEvent& event, const EventValues& values);

// Appends a bare value, and the creator of the script object that presents it.
void AppendCoreValue(JSEventArguments& arguments, intptr_t coreValue, JSApiCreator creator);
