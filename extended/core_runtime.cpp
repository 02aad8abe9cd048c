/*
 * Finds the module entry that creates core objects and decides which add-ins may have them. One
 * static loader serves all callers, and CreateCoreObject forwards to the entry it has found.
 * Access takes a loaded entry and an add-in known to the script runtime; then either the user's
 * setting opens the objects to all add-ins, or the add-in must not be a restricted one.
 */
#include "extended/core_runtime.h"

#include "platform/nrt.h"
#include "runtime/host_access.h"

namespace {

class NJSCoreRunTimeLoader_Sht final : public NJSCoreRunTimeLoader {};

IUnknown* AddInOf(const JSContextEnv& context) {
    IJSApiRuntime* runtime = GetJsApiRuntime();
    IJSAddInContext* addInContext = runtime ? IJSApiRuntime::AddInContext(runtime, context.addInId) : nullptr;
    return addInContext ? IJSAddInContext::AddIn(addInContext) : nullptr;
}

bool IsExposedToAllAddIns() {
    return nrt::NCommonSettings(QSettings::UserScope).value(QStringLiteral("CoreIntfExposedToAddon"), false).toBool();
}

// Only the pointer counts, whatever the query answers.
bool IsRestricted(IUnknown& addIn) {
    void* answer = nullptr;
    addIn.QueryInterface(IID_IJSRestrictedAddIn, &answer);
    // Adopt takes over the reference that the query handed out, and the temporary releases it at
    // the end of the statement.
    return static_cast<bool>(ComPtr<IUnknown>::Adopt(static_cast<IUnknown*>(answer)));
}

}  // namespace

void NJSCoreRunTimeLoader::Load(const char16_t* moduleName, const char* entryName) {
    // The first entry found stays, whatever names a later call passes.
    if (entry_) return;
    if (IJSHostApp* app = GetJsHostApp()) {
        entry_ = reinterpret_cast<Entry>(IJSHostApp::FindModuleEntry(app, moduleName, entryName));
    }
}

HRESULT NJSCoreRunTimeLoader::CreateCoreObject(CoreObjectKind kind, NJSVariant* result, void* access,
                                               JSApiObject* type) const {
    return entry_ ? entry_(kind, result, access, type) : E_NOTIMPL;
}

NJSCoreRunTimeLoader& GetJSCoreRunTimeLoader() {
    static NJSCoreRunTimeLoader_Sht loader;
    loader.Load(u"jsshtapiex", "CreateJSAPIObject");
    return loader;
}

bool IsCoreIntfExposedToAddon(const NJSCoreRunTimeLoader& loader, const JSContextEnv& context) {
    if (context.addInId == kNoAddIn || !loader.IsLoaded()) return false;
    IUnknown* addIn = AddInOf(context);
    // With the setting on, the add-in is not even queried.
    return addIn && (IsExposedToAllAddIns() || !IsRestricted(*addIn));
}
