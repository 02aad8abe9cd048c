// Dynamic extension objects to whose events scripts listen. The listeners live in the host's store for the class.
#pragma once

#include "extended/taskpanes/dynamic_object.h"

// Serves as the scope of a dispatch that is not bound to the caller's context.
inline constexpr JSContextEnv kEveryContext{-1, -1};

// Borrowed, and null when the host has none.
IJSExtentionTypeStore* FindListenerStore(IJSExtentionObject& object);

// The members of every event target. Without a store they answer E_FAIL.
namespace event_target {

// Takes the event name and the listener, and refuses a call with fewer than these two.
HRESULT AddEventListener(IJSExtentionTypeStore* store, const NativeCall& call);
// Needs only the event name; the listener may be left out.
HRESULT RemoveEventListener(IJSExtentionTypeStore* store, const NativeCall& call);
// Takes the event name, then optionally the scope flag. What is to reach the listeners starts at
// the third argument, so the flag has to be given whenever there is such a value.
HRESULT DispatchEvent(IJSExtentionTypeStore* store, const NativeCall& call);
// Ignores its arguments and lets the store write straight into the call's result.
HRESULT GetAllEventInfo(IJSExtentionTypeStore* store, const NativeCall& call);

}  // namespace event_target

template <class T>
class NJCExtendJsObj_EventBase : public NJCExtendJsObj<T> {
public:
    // Asked for until there is one.
    IJSExtentionTypeStore* GetExtensionTypeStore() {
        // A null answer is not remembered as final: an object made before the host has a store
        // finds it at a later call. Once found, the pointer is kept for the object's life and not
        // released here.
        if (!store_) store_ = FindListenerStore(*this);
        return store_;
    }

private:
    IJSExtentionTypeStore* store_ = nullptr;
};

// Adds the four listener members to those of class T. T describes its own in DescribeOwnMembers,
// since DescribeMembers is final here and calls it.
template <class T>
class NJCExtendJsEventObj : public NJCExtendJsObj_EventBase<T> {
protected:
    virtual void DescribeOwnMembers(const ClassDescriber& describer) = 0;

private:
    // Gives a store function the shape that ClassDescriber expects of a member. The store is
    // fetched at call time, not when the class is described, because the description serves every
    // object of the class.
    template <HRESULT Member(IJSExtentionTypeStore*, const NativeCall&)>
    static HRESULT OnStore(NJCExtendJsEventObj& object, const NativeCall& call) {
        return Member(object.GetExtensionTypeStore(), call);
    }

    void DescribeMembers(const ClassDescriber& describer) final {
        using namespace event_target;
        // AddMethod passes the addresses of these records to the builder; static storage keeps
        // them valid after this function has returned.
        static constexpr JSParameterRecord kEventName{VT_BSTR, 0, u"eventName"};
        static constexpr JSParameterRecord kCallback{VT_VARIANT, 0, u"callback"};
        static constexpr JSParameterRecord kOptionalCallback{VT_VARIANT, 1, u"callback"};
        static constexpr JSParameterRecord kIsInsidePlugin{VT_BOOL, 1, u"isInsidePlugin"};
        static constexpr JSParameterRecord kFurtherArguments{VT_VARIANT, 2};

        DescribeOwnMembers(describer);
        describer.AddMethod<OnStore<AddEventListener>>(u"addEventListener", 0, VT_EMPTY, kEventName, kCallback);
        describer.AddMethod<OnStore<RemoveEventListener>>(u"removeEventListener", 0, VT_EMPTY, kEventName,
                                                          kOptionalCallback);
        describer.AddMethod<OnStore<DispatchEvent>>(u"dispatchEvent", 0, VT_EMPTY, kEventName, kIsInsidePlugin,
                                                    kFurtherArguments);
        describer.AddMethod<OnStore<GetAllEventInfo>>(u"getAllEventInfo", 0, VT_SAFEARRAY);
    }
};
