/*
 * Gives listeners a script object whose Value reads and writes the integer of a running event
 * directly at its address. Each object takes the end flag of the scope that is innermost when it
 * is made, and gives no core object once that flag is true.
 */
#include "events/event_int.h"

#include "runtime/table.h"

using namespace table;

namespace {

HRESULT GetValue(const MemberCall& call) {
    call.result->SetInt32(*call.Self<int32_t>());
    return S_OK;
}

// The host's own value is converted, and stays so.
HRESULT SetValue(const MemberCall& call) {
    NJSVariant& value = call.arguments.items[0];
    if (value.vt != VT_I4) {
        // A value that cannot be converted leaves the event's integer as it was.
        if (const HRESULT status = value.ChangeType(VT_I4); Failed(status)) return status;
    }
    *call.Self<int32_t>() = value.lVal;
    return S_OK;
}

constexpr Row kEventInt[] = {
    ReadWrite(0, u"Value", Body{GetValue, SetValue}, Value(nullptr, MachineInt)).RawArguments(),
};

class EventIntObject final : public NJCStaticExtendJsObj<JSApiEventInt> {
public:
    // An object made outside all scopes has no flag and keeps its core object.
    void* GetCoreObject() override { return isOver_ && *isOver_ ? nullptr : NJCStaticExtendJsObj::GetCoreObject(); }

private:
    std::shared_ptr<const bool> isOver_ = EventIntScope::EndOfInnermost();
};

}  // namespace

DEFINE_BINDING(JSApiEventInt, kEventInt);

template <>
HRESULT NJCStaticExtendJsObj<JSApiEventInt>::CreateInstance(NJSVariant& result, JSApiObject* resultType,
                                                            int64_t coreValue) {
    return WrapExtensionObject(MakeCounted<EventIntObject>(), result, coreValue, resultType);
}

EventIntScope::EventIntScope() : outer_(std::exchange(innermost_, this)) {}

EventIntScope::~EventIntScope() {
    *hasEnded_ = true;
    // Scopes must end in the reverse order of their making, or this would bring back one that is
    // gone.
    innermost_ = outer_;
}

std::shared_ptr<const bool> EventIntScope::EndOfInnermost() {
    // The flag is shared, so an object that a script keeps can still read it after the scope is
    // destroyed.
    return innermost_ ? innermost_->hasEnded_ : nullptr;
}
