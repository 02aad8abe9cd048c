// Hands a script event to the host's event manager, and the listeners' answer to the application.
#pragma once

#include "platform/app_events.h"

// Without a manager or without listeners both operations do nothing. They have no state, so a listener may destroy
// the sink whose event it is hearing.
struct NJSApiEventSinkBase {
    // The flag is null for an event that cannot be cancelled.
    static void FireEvent(const char16_t* name, JSEventArguments& arguments, VARIANT_BOOL* cancel);
    // Listeners get the integer, unless it is null, as one more argument.
    static void FireEventInt(const char16_t* name, JSEventArguments& arguments, int32_t* integer);
};
