// The two ends of an application event: the interfaces on which the application raises it, and the script host's
// manager, which takes it to the listeners.
#pragma once

#include <vector>

#include "platform/connection_point.h"

class QString;
struct NJSVariant;

// Raised by the Application object.
inline constexpr IID DIID_AppEvents = Guid("00024413-0000-0000-C000-000000000046");

// Raised by its extended object, IApplicationEx.
inline constexpr IID DIID_ExtendedAppEvents = Guid("FB001E43-0460-4D96-9876-75C91CD41B0A");
inline constexpr IID DIID_AuxiliaryAppEvents = Guid("8BF3A922-7E10-4241-9FD3-654FEDECC52A");

// An argument may be followed by the creator of the script object that presents it, as an item of kKindPointer.
using JSEventArguments = std::vector<NJSVariant>;

struct IJSEventManager : Interface<IJSEventManager> {
    // What the listeners decide. Any other answer lets the application go on, even if it meant not to.
    static constexpr int32_t kUndecided = 0;
    static constexpr int32_t kCancel = 2;

    static constexpr Slot<5, bool(const QString& name)> HasListeners{};
    static constexpr Slot<7, void(const QString& name, JSEventArguments* arguments)> Fire{};
    // The flag is null for an event that cannot be cancelled.
    static constexpr Slot<8, int32_t(const QString& name, JSEventArguments* arguments, VARIANT_BOOL* cancel)>
        FireWithCancel{};
    // One integer for the whole host, which the listeners of an event may change.
    static constexpr Slot<9, void(int32_t value)> SetEventInt{};
    static constexpr Slot<10, int32_t()> GetEventInt{};
};
