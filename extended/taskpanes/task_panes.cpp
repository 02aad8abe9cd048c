/*
 * Offers scripts the application's task panes as one collection. Reads and commands go to the
 * container, and listeners go to the store of this class. Initialize gives that store to the
 * container's event handler, and adding a listener advises the handler to the container; a change
 * reaches a script only after both. The function templates make the common checks, so the
 * functions they wrap can rely on a container and a first argument.
 */
#include "extended/taskpanes/task_panes.h"

#include "extended/loose_values.h"
#include "extended/taskpanes/container.h"
#include "extended/taskpanes/task_pane.h"
#include "runtime/engine/frame.h"
#include "runtime/json_value.h"
#include "runtime/qt_text.h"

namespace {

using Panes = NjCmnTaskPanesEx;

// "code" is true and "errormsg" empty whatever the outcome; scripts rely on the three keys.
HRESULT MakeTaskPaneResult(NJSVariant& result, bool outcome) {
    // When the container declines, a script sees {"code":true,"errormsg":"","result":false}; only
    // "result" tells the outcome.
    ComPtr<IJSONValue> object = CreateJSONValue();
    object->SetBool(QStringLiteral("code"), true);
    object->SetString(QStringLiteral("errormsg"), QStringLiteral(""));
    object->SetBool(QStringLiteral("result"), outcome);
    result.SetObject(std::move(object), VT_UNKNOWN);
    return S_OK;
}

HRESULT TaskPanesExActivate(Panes& /*panes*/, const NativeCall& call) {
    if (call.arguments.count == 0) return call.RefuseArguments();
    // Asked before the options are read, so that without a host the reason names the host even
    // when the options are bad too.
    if (!RequireHost(call)) return NativeCall::kRefused;
    // An argument that is not a JSON object gives null here and is refused like an absent one.
    const auto options = Query<IJSONValue>(AsObject(call.arguments.items[0]));
    if (!options) return call.RefuseArguments();
    NJSVariant id;
    options->GetValue(QStringLiteral("id"), id);

    ITaskPaneContainer* container = RequireContainer(call);
    if (!container) return NativeCall::kRefused;
    // A pane that could not be activated is no refusal: the call answers S_OK and "result" is
    // false.
    return MakeTaskPaneResult(call.result, ITaskPaneContainer::Activate(container, ToQString(id.AsString())));
}

template <auto Entry>
HRESULT TaskPanesExGet(Panes& /*panes*/, const NativeCall& call) {
    ITaskPaneContainer* container = RequireContainer(call);
    if (!container) return NativeCall::kRefused;
    // Decided at compile time by what the entry returns: exactly bool becomes a script boolean,
    // and any other type goes out as a 32-bit integer.
    if constexpr (std::same_as<decltype(Entry(container)), bool>) {
        call.result.SetBool(Entry(container));
    } else {
        call.result.SetInt32(Entry(container));
    }
    return S_OK;
}

// A method of the container with one argument.
template <HRESULT Work(ITaskPaneContainer*, NJSVariant& argument, const NativeCall&)>
HRESULT WithArgument(Panes& /*panes*/, const NativeCall& call) {
    // The count is checked first, so Work may read its argument without a test of its own.
    if (call.arguments.count == 0) return call.RefuseArguments();
    ITaskPaneContainer* container = RequireContainer(call);
    return container ? Work(container, call.arguments.items[0], call) : NativeCall::kRefused;
}

// Unlike everywhere else, the position counts from 0.
HRESULT TaskPanesExItem(ITaskPaneContainer* container, NJSVariant& argument, const NativeCall& call) {
    NJSVariant position;
    // Converts into a separate variant. A value that is no number ends the call with the
    // conversion's own failure code, not with a refusal.
    if (const HRESULT status = engine::ConvertArgument(argument, VT_I4, position); Failed(status)) return status;
    // With three panes, positions 0 to 2 pass, while -1 and 3 are refused. The count is read at
    // each call because panes come and go.
    if (const int32_t count = ITaskPaneContainer::Count(container); position.lVal < 0 || position.lVal >= count) {
        return call.Refuse(u"index is invalid");
    }
    QString id;
    ITaskPaneContainer::GetPaneId(container, &id, position.lVal);
    // Reports no failure: the answer is S_OK even when no pane object could be handed out.
    NjCmnTaskPaneEx::HandOut(id, call.result);
    return S_OK;
}

HRESULT TaskPanesExSetLock(ITaskPaneContainer* container, NJSVariant& argument, const NativeCall& /*call*/) {
    // Unlike in SetState, a value that does not convert is not reported to the script.
    ITaskPaneContainer::SetLock(container, VariantToBool(argument));
    return S_OK;
}

HRESULT TaskPanesExSetState(ITaskPaneContainer* container, NJSVariant& argument, const NativeCall& /*call*/) {
    NJSVariant state;
    const HRESULT status = engine::ConvertArgument(argument, VT_I4, state);
    // The container is left alone when the conversion fails. The number's range is not checked
    // here.
    if (Succeeded(status)) ITaskPaneContainer::SetState(container, state.lVal);
    return status;
}

// The result is true whatever the store answers.
HRESULT PassListener(auto entry, const char16_t* event, Panes& panes, const NativeCall& call) {
    // The callers have checked that there is a first argument. Here it is the listener, since the
    // event's name is fixed by the method, unlike in addEventListener.
    IJSExtentionTypeStore* store = panes.GetExtensionTypeStore();
    if (!store) return E_FAIL;
    // The status is dropped, but the store can still leave a reason in the error value.
    entry(store, ToQString(event), call.context, &call.arguments.items[0], &call.error);
    return MakeTaskPaneResult(call.result, true);
}

template <const char16_t* Event>
HRESULT AddListener(Panes& panes, const NativeCall& call) {
    if (call.arguments.count == 0) return call.RefuseArguments();
    // Done at each added listener, with the same handler each time. Without a container it does
    // nothing, and the listener is stored all the same.
    AdviseTaskPaneContainerEvents(GetTaskPaneContainerEventHandle());
    return PassListener(IJSExtentionTypeStore::AddEventListener, Event, panes, call);
}

template <const char16_t* Event>
HRESULT RemoveListener(Panes& panes, const NativeCall& call) {
    if (call.arguments.count == 0) return call.RefuseArguments();
    // The handler stays advised, because other listeners may still depend on it; its destructor
    // ends that.
    return PassListener(IJSExtentionTypeStore::RemoveEventListener, Event, panes, call);
}

}  // namespace

NjCmnTaskPanesEx& NjCmnTaskPanesEx::Instance() {
    // Made at the first call and kept until the process exits, so references to it may be held.
    static NjCmnTaskPanesEx collection;
    return collection;
}

void NjCmnTaskPanesEx::Initialize() {
    // The exchange returns the old value, so only the first call goes on. The store found at that
    // moment is the one the handler gets.
    if (std::exchange(isInitialized_, true)) return;
    GetTaskPaneContainerEventHandle()->SetListenerStore(GetExtensionTypeStore());
}

void NjCmnTaskPanesEx::DescribeOwnMembers(const ClassDescriber& describer) {
    // Static for the same reason as the records of the shared event members: the builder receives
    // their addresses. The flags are passed by value and need no storage.
    static constexpr JSParameterRecord kOptions{kKindJson};
    static constexpr JSParameterRecord kPosition{VT_I4};
    static constexpr JSParameterRecord kState{VT_I4, 2};
    static constexpr JSParameterRecord kListener{VT_VARIANT};
    constexpr uint32_t kFlags = kPaneMemberFlags;

    describer.AddMethod<TaskPanesExActivate>(u"Activate", kFlags, kKindJson, kOptions);
    describer.AddReadOnly<TaskPanesExGet<ITaskPaneContainer::Count>>(u"Count", kFlags, kKindJson);
    describer.AddMethod<WithArgument<TaskPanesExItem>>(u"Item", kFlags, VT_UNKNOWN, kPosition);
    describer.AddMethod<WithArgument<TaskPanesExSetLock>>(u"SetLock", kFlags, kKindJson, kSwitchParameter);
    describer.AddReadOnly<TaskPanesExGet<ITaskPaneContainer::Locked>>(u"Locked", kFlags, kKindJson);
    describer.AddMethod<WithArgument<TaskPanesExSetState>>(u"SetState", kFlags, kKindJson, kState);
    describer.AddReadOnly<TaskPanesExGet<ITaskPaneContainer::State>>(u"State", kFlags, kKindJson);
    // The event is a template argument because a callback is a bare function pointer with no room
    // for a name; each event thus gets functions of its own. A listener must be removed through
    // the method of the event it was added for.
    describer.AddMethod<AddListener<kChangeEvent>>(u"AddChangeEventListener", kFlags, kKindJson, kListener);
    describer.AddMethod<RemoveListener<kChangeEvent>>(u"RemoveChangeEventListener", kFlags, kKindJson, kListener);
    describer.AddMethod<AddListener<kLockChangeEvent>>(u"AddLockChangeEventListener", kFlags, kKindJson, kListener);
    describer.AddMethod<RemoveListener<kLockChangeEvent>>(u"RemoveLockChangeEventListener", kFlags, kKindJson,
                                                          kListener);
}
