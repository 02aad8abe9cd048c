/*
 * Translates script calls on an event target into calls to the host's listener store. Where a
 * member takes arguments, their count is checked before the store, so a call with too few is
 * refused with a reason even when there is no store. Adding and removing use the caller's context,
 * while a dispatch may reach further, as ScopeOf decides.
 */
#include "extended/taskpanes/event_target.h"

#include "runtime/host_access.h"
#include "runtime/qt_text.h"

namespace {

QString EventNameOf(const NativeCall& call) {
    // Reads the first argument unchecked; callers must have made sure that there is one.
    return ToQString(call.arguments.items[0].AsString());
}

// Only a second argument that is false reaches beyond the caller's own context; one that does not convert does not.
JSContextEnv ScopeOf(const NativeCall& call) {
    // With one argument, or with true as the second, the scope is the caller's context; with false
    // it is {-1, -1}.
    if (call.arguments.count < 2) return call.context;
    NJSVariant& isInsidePlugin = call.arguments.items[1];
    const bool isFalse = !VariantToBool(isInsidePlugin) && isInsidePlugin.vt == VT_BOOL;
    return isFalse ? kEveryContext : call.context;
}

}  // namespace

IJSExtentionTypeStore* FindListenerStore(IJSExtentionObject& object) {
    IJSApiRuntime* runtime = GetJsApiRuntime();
    IJSStoreDirectory* directory = runtime ? IJSApiRuntime::StoreDirectory(runtime) : nullptr;
    if (!directory) return nullptr;
    const JSApiTypeId typeId = object.GetTypeId();
    // A negative type id stands for no type, and the directory is not asked about it.
    return typeId >= 0 ? IJSStoreDirectory::StoreOf(directory, typeId) : nullptr;
}

HRESULT event_target::AddEventListener(IJSExtentionTypeStore* store, const NativeCall& call) {
    if (call.arguments.count < 2) return call.RefuseArguments();
    if (!store) return E_FAIL;
    return IJSExtentionTypeStore::AddEventListener(store, EventNameOf(call), call.context, &call.arguments.items[1],
                                                   &call.error);
}

HRESULT event_target::RemoveEventListener(IJSExtentionTypeStore* store, const NativeCall& call) {
    if (call.arguments.count == 0) return call.RefuseArguments();
    if (!store) return E_FAIL;
    // Without a second argument the store gets an empty listener and decides what that removes.
    NJSVariant listener = call.arguments.count > 1 ? call.arguments.items[1] : NJSVariant();
    return IJSExtentionTypeStore::RemoveEventListener(store, EventNameOf(call), call.context, &listener, &call.error);
}

HRESULT event_target::DispatchEvent(IJSExtentionTypeStore* store, const NativeCall& call) {
    if (call.arguments.count == 0) return call.RefuseArguments();
    if (!store) return E_FAIL;
    JSContextEnv scope = ScopeOf(call);
    // Name and scope flag are cut off. Four arguments leave the last two for the listeners; a
    // single one leaves none, and the minimum keeps the offset from passing the end, which subspan
    // does not allow.
    const auto further = call.arguments.Items().subspan(std::min<uint64_t>(call.arguments.count, 2));
    IJSExtentionTypeStore::DispatchEvent(store, EventNameOf(call), &scope, std::vector(further.begin(), further.end()));
    // What the dispatch itself answers is not reported to the script.
    return S_OK;
}

HRESULT event_target::GetAllEventInfo(IJSExtentionTypeStore* store, const NativeCall& call) {
    return store ? IJSExtentionTypeStore::GetAllEventInfo(store, &call.result) : E_FAIL;
}
