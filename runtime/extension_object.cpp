/*
 * Passes extension objects to the host's registry and obtains a type id for each class of them,
 * kept once it is valid.
 */
#include "runtime/extension_object.h"

#include "runtime/host_access.h"

HRESULT WrapExtensionObject(ComPtr<IJSExtentionObject> object, NJSVariant& result, int64_t coreValue,
                            JSApiObject* resultType) {
    IJSExtentionRegistry* registry = GetExtensionRegistry();
    if (!registry) return E_FAIL;
    IJSExtentionRegistry::WrapObject(registry, object.Detach(), &result, coreValue, resultType);
    return S_OK;
}

JSApiTypeId HostTypeId::Get() {
    if (id_ >= 0) return id_;
    IJSApiRuntime* runtime = GetJsApiRuntime();
    IJSTypeIdRegistry* registry = runtime ? IJSApiRuntime::TypeIdRegistry(runtime) : nullptr;
    // Returned but not stored: id_ stays -1, so the next call asks again.
    if (!registry) return E_FAIL;
    return id_ = IJSTypeIdRegistry::NewTypeId(registry, 0);
}
