/*
 * Gives scripts an object for one task pane that holds nothing but the pane's id. Name, icons and
 * visibility are asked of the container at each read, so they follow the pane as it changes.
 * HandOut sends the id through the host as a heap object and Initialize takes it in; before that
 * the id is empty. Where a member needs the container, RequireContainer has already written the
 * reason when it returns null, so the member only has to answer kRefused.
 */
#include "extended/taskpanes/task_pane.h"

#include <QStringList>
#include <QVariant>

#include "extended/loose_values.h"
#include "extended/taskpanes/container.h"
#include "runtime/qt_text.h"

namespace {

constexpr uint32_t kPaneObjectFlags = 1;

// The array counts from 1.
HRESULT ScriptValuesToSafeArray(NJSVariant& target, std::span<const NJSVariant> values) {
    // The lower bound is 1, so index 1 takes values[0] and index 2 takes values[1]. When the array
    // cannot be made, the loop is skipped and AttachArray receives the null pointer.
    SafeArrayPtr array(SafeArrayCreateVector(VT_VARIANT, 1, static_cast<uint32_t>(values.size())));
    for (int32_t index = 1; array && index <= std::ssize(values); ++index) {
        // The array gets a copy of the element, so the caller's values may be destroyed
        // afterwards.
        SafeArrayPutElement(array.get(), &index, &values[static_cast<size_t>(index - 1)]);
    }
    return AttachArray(target, std::move(array), VT_ARRAY | VT_VARIANT);
}

HRESULT TaskPaneExGetId(NjCmnTaskPaneEx& pane, const NativeCall& call) {
    // Needs no container, so the id can be read even when the other properties refuse.
    call.result.SetString(WideView(pane.Id()));
    return S_OK;
}

// Serves the entries that write one text for a pane id, here GetName and GetIcon. The text is
// empty if the entry writes nothing.
template <auto Entry>
HRESULT TaskPaneExGetText(NjCmnTaskPaneEx& pane, const NativeCall& call) {
    ITaskPaneContainer* container = RequireContainer(call);
    if (!container) return NativeCall::kRefused;
    QString text;
    Entry(container, &text, pane.Id());
    call.result.SetString(WideView(text));
    return S_OK;
}

HRESULT TaskPaneExGetVisible(NjCmnTaskPaneEx& pane, const NativeCall& call) {
    ITaskPaneContainer* container = RequireContainer(call);
    if (!container) return NativeCall::kRefused;
    call.result.SetBool(ITaskPaneContainer::IsVisible(container, pane.Id()));
    return S_OK;
}

HRESULT TaskPaneExGetIconUrls(NjCmnTaskPaneEx& pane, const NativeCall& call) {
    ITaskPaneContainer* container = RequireContainer(call);
    if (!container) return NativeCall::kRefused;
    QStringList urls;
    ITaskPaneContainer::GetIconUrls(container, &urls, pane.Id());
    std::vector<NJSVariant> values;
    for (const QString& url : std::as_const(urls)) values.emplace_back().SetString(WideView(url));
    // A pane without icons gives an array with no elements, not an empty result.
    return ScriptValuesToSafeArray(call.result, values);
}

HRESULT TaskPaneExSetClientTpTitleVisible(NjCmnTaskPaneEx& pane, const NativeCall& call) {
    // Comes before the search for the container: a call without arguments gets "invalid options"
    // whether or not there is one.
    if (call.arguments.count == 0) return call.RefuseArguments();
    ITaskPaneContainer* container = RequireContainer(call);
    if (!container) return NativeCall::kRefused;
    ITaskPaneContainer::SetClientTpTitleVisible(container, pane.Id(), VariantToBool(call.arguments.items[0]));
    return S_OK;
}

}  // namespace

void NjCmnTaskPaneEx::HandOut(const QString& id, NJSVariant& result) {
    // Owned here until the host has accepted the pane; each early end frees it.
    auto core = std::make_unique<QVariant>(id);
    auto pane = MakeCounted<NjCmnTaskPaneEx>();
    pane->SetObjectFlags(kPaneObjectFlags);
    // The core object travels through the host, and comes back in Initialize.
    if (Succeeded(WrapExtensionObject(std::move(pane), result, reinterpret_cast<intptr_t>(core.get()), nullptr))) {
        // From here on Initialize has to free the value. On failure this is not reached, the
        // unique_ptr frees it, and the caller is told nothing.
        std::ignore = core.release();
    }
}

void NjCmnTaskPaneEx::Initialize() {
    // Takes ownership at once, so the value is freed on every way out.
    const std::unique_ptr<QVariant> core(static_cast<QVariant*>(GetCoreObject()));
    // Without a core object the id stays as it is, which makes a second call harmless to it.
    if (!core) return;
    id_ = core->toString();
    // The value is freed when this function returns, so the object must not keep pointing to it.
    SetCoreObject(nullptr);
}

void NjCmnTaskPaneEx::DescribeMembers(const ClassDescriber& describer) {
    // Every property is announced as an object, whatever it holds; hosts rely on it.
    describer.AddReadOnly<TaskPaneExGetText<ITaskPaneContainer::GetName>>(u"Name", kPaneMemberFlags, VT_UNKNOWN);
    describer.AddReadOnly<TaskPaneExGetId>(u"Id", kPaneMemberFlags, VT_UNKNOWN);
    describer.AddReadOnly<TaskPaneExGetVisible>(u"Visible", kPaneMemberFlags, VT_UNKNOWN);
    describer.AddReadOnly<TaskPaneExGetText<ITaskPaneContainer::GetIcon>>(u"Icon", kPaneMemberFlags, VT_UNKNOWN);
    describer.AddReadOnly<TaskPaneExGetIconUrls>(u"IconUrls", kPaneMemberFlags, VT_UNKNOWN);
    describer.AddMethod<TaskPaneExSetClientTpTitleVisible>(u"SetClientTpTitleVisible", kPaneMemberFlags, kKindJson,
                                                           kSwitchParameter);
}
