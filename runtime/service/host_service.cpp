#include "runtime/service/host_service.h"

#include <memory>

#include "extended/webshape/web_data.h"
#include "extended/webshape/web_shape.h"
#include "runtime/host_access.h"
#include "runtime/type_registry.h"

namespace {

std::unique_ptr<NJsApiHostAppService>& ServiceHolder() {
    static std::unique_ptr<NJsApiHostAppService> service;
    return service;
}

}  // namespace

INJSHostAppService* InitJsApiHostService(IJSApiHost* host) {
    NJsApiHostAppService* service = NJsApiHostAppService::Instance();
    if (host) service->SetHost(host);
    return service;
}

// Life cycle

NJsApiHostAppService::NJsApiHostAppService() = default;

NJsApiHostAppService::~NJsApiHostAppService() = default;

NJsApiHostAppService* NJsApiHostAppService::Instance() {
    auto& service = ServiceHolder();
    if (!service) service.reset(new NJsApiHostAppService);
    return service.get();
}

// The holder owns the memory, so the service is only made new in place: whatever the host asks for, it is neither
// freed twice nor used after its end.
void* NJsApiHostAppService::Destroy(uint32_t /*flags*/) {
    this->~NJsApiHostAppService();
    return new (this) NJsApiHostAppService;
}

void NJsApiHostAppService::Detach() {
    host_ = nullptr;
}

const char16_t* NJsApiHostAppService::GetModuleName() {
    return u"divozazu.dll";
}

// Set-up

HRESULT NJsApiHostAppService::InitTypeTables() {
    static constinit bool areFilled = false;
    if (std::exchange(areFilled, true)) return S_OK;
    InitCmnTypeResolverTable();
    InitShtTypeResolverTable();
    return S_OK;
}

void NJsApiHostAppService::InstallCustomApplicationResolver() {}

IApiEx_Mgr* NJsApiHostAppService::GetApiExMgr() {
    return nullptr;
}

HRESULT NJsApiHostAppService::RegisterOfficeObject(IJSRootRegistrar* /*registrar*/) {
    return E_NOTIMPL;
}

HRESULT NJsApiHostAppService::ConnectIde(const char16_t* /*connectString*/) {
    return E_NOTIMPL;
}

// Events

void NJsApiHostAppService::RegisterAppEvents(IJSEventRegistrar* /*registrar*/) {}

int32_t NJsApiHostAppService::OnNotify(const NCoreNotification* /*notification*/) {
    return 1;
}

// Types

HRESULT NJsApiHostAppService::GetApplicationObject(bool flag, JSApiObject* type) {
    Resolve(ResolverSlot(kTypeId<NjShtApplication>), flag, type);
    return S_OK;
}

HRESULT NJsApiHostAppService::GetGlobalObject(bool flag, JSApiObject* type) {
    Resolve(ResolverSlot(kTypeId<NjShtGlobal>), flag, type);
    return S_OK;
}

int32_t NJsApiHostAppService::WrapObject(bool flag, IUnknown* object, JSApiObject* type) {
    return JSApiGetFunctionIDispatch(flag, object, type);
}

int32_t NJsApiHostAppService::GetHint(JSApiTypeId id, JSApiHint* hint) {
    return JSApiGetHint(id, hint);
}

JSApiCreator NJsApiHostAppService::GetWebShapeCreator() {
    return &NJCStaticExtendJsObj<JSWebShape>::CreateInstance;
}

JSApiCreator NJsApiHostAppService::GetWEDataRangeCreator() {
    return &NJCStaticExtendJsObj<JSWEDataRange>::CreateInstance;
}

// The Application object

IApplication* NJsApiHostAppService::GetApplication() const {
    // The application outlives every use, so the query's reference is given back at once.
    return host_ ? Query<IApplication>(IJSApiHost::ApplicationObject(host_, 0)).Get() : nullptr;
}

HRESULT NJsApiHostAppService::QuitApplication() {
    IApplication* application = GetApplication();
    return application ? IApplication::Quit(application) : S_OK;
}

HRESULT NJsApiHostAppService::GetApplicationMember(bool, const JSContextEnv&, int, NJSVariant&, JSApiObject*,
                                                   NJSVariant&) {
    return E_NOTIMPL;
}

HRESULT NJsApiHostAppService::SetApplicationMember(const JSContextEnv&, int, NJSVariant&, NJSVariant&) {
    return E_NOTIMPL;
}

HRESULT NJsApiHostAppService::InvokeApplicationMember(bool, const JSContextEnv&, int, JSApiArguments&, NJSVariant&,
                                                      JSApiObject*, NJSVariant&) {
    return E_NOTIMPL;
}

void NJsApiHostAppService::GetApplicationProperties(const JSContextEnv&, IJSPropertyList*) {}

// The script host's application object

intptr_t NJsApiHostAppService::ForwardToHostApp(intptr_t value) {
    IJSHostApp* app = host_ ? IJSApiHost::HostApp(host_, 1) : nullptr;
    return app ? IJSHostApp::Forward(app, value) : 0;
}

intptr_t NJsApiHostAppService::QueryHostApp() {
    IJSHostApp* app = GetJsHostApp();
    return app ? IJSHostApp::QueryState(app) : 0;
}
