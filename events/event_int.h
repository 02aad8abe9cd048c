// The script object through which listeners read and write the integer of an application event.
#pragma once

#include <memory>

#include "runtime/extension_object.h"

// Its core object is the address of the integer.
DECLARE_HIDDEN_BINDING(JSApiEventInt)

template <>
HRESULT NJCStaticExtendJsObj<JSApiEventInt>::CreateInstance(NJSVariant& result, JSApiObject* resultType,
                                                            int64_t coreValue);

// Lasts as long as the integer of one event. The objects that are made meanwhile lose their core object at its end;
// their address would not tell, since the next event's integer is likely to have the same. Scopes nest.
class EventIntScope {
public:
    EventIntScope();
    EventIntScope(const EventIntScope&) = delete;
    EventIntScope& operator=(const EventIntScope&) = delete;
    ~EventIntScope();

    // Turns true at the end of the innermost scope; null outside all.
    static std::shared_ptr<const bool> EndOfInnermost();

private:
    static constinit inline const EventIntScope* innermost_ = nullptr;

    std::shared_ptr<bool> hasEnded_ = std::make_shared<bool>(false);
    const EventIntScope* outer_;
};
