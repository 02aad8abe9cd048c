/*
 * Keeps the one service object through which the host and the library reach each other, and sets
 * up what scripts see. The service holds the host pointer, from which it derives the application
 * on each call, and owns the IDE connection and the event sink. InitTypeTables puts the customised
 * classes into the resolver slots, and the type entries read those slots when called. Entries for
 * application members pass the current application on to NjShtCustomApplication. Events run from
 * RegisterAppEvents until the shutdown notification or Destroy disconnects the sink.
 */
#include "runtime/service/host_service.h"

#include <algorithm>
#include <memory>

#include "events/event_sink.h"
#include "events/event_table.h"
#include "extended/classes.h"
#include "extended/office/office.h"
#include "extended/office/office_context.h"
#include "extended/webshape/web_data.h"
#include "extended/webshape/web_shape.h"
#include "ide/channel/ipc_server.h"
#include "ide/ide_host.h"
#include "runtime/host_access.h"
#include "runtime/type_registry.h"

namespace {

std::unique_ptr<NJsApiHostAppService>& ServiceHolder() {
    // Made first, so that it is still there when a service that was never detached resets it at exit.
    NJdeIpcServer::Instance();
    static std::unique_ptr<NJsApiHostAppService> service;
    return service;
}

// From now on every binding hands out the customised class in place of the plain one.
template <class Custom, class Plain>
void Customise() {
    // The slot is found by the plain class's id, so callers that resolve that id need no change to
    // get the custom class.
    ResolverSlot(kTypeId<Plain>) = &ResolveType<Custom, Plain>;
}

// The hints that the type registry does not know, or knows only for the plain class.
constexpr std::pair<JSApiTypeId, JSApiHint> kExtendedHints[] = {
    {kTypeId<NjShtApplication>, {&NjShtCustomApplication::GetProperties, u"Application"}},
    {kTypeId<NjShtWorkbook>, {&NjShtCustomWorkbook::GetProperties, u"Workbook"}},
    {kTypeId<NjShtRangeEx>, {&NjShtRangeEx::GetProperties, u"RangeEx"}},
    {kTypeId<NjShtWorkbookEx>, {&NjShtWorkbookEx::GetProperties, u"WorkbookEx"}},
    {kTypeId<NjShtWorksheetEx>, {&NjShtWorksheetEx::GetProperties, u"WorksheetEx"}},
};

}  // namespace

INJSHostAppService* InitJsApiHostService(IJSApiHost* host) {
    NJsApiHostAppService* service = NJsApiHostAppService::Instance();
    // A null host leaves the one set earlier in place; the service is returned either way.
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
    ideHost_.reset();
    // Done while the host is still set, as DisconnectEvents gets the application through it.
    DisconnectEvents();
    this->~NJsApiHostAppService();
    // Built at the same address, so the holder's pointer stays valid, and so does the address
    // returned.
    return new (this) NJsApiHostAppService;
}

void NJsApiHostAppService::Detach() {
    // Cleared first, so that code running while the IDE connection closes already gets no
    // application.
    host_ = nullptr;
    ideHost_.reset();
}

const char16_t* NJsApiHostAppService::GetModuleName() {
    return u"divozazu.dll";
}

// Set-up

HRESULT NJsApiHostAppService::InitTypeTables() {
    static constinit bool areFilled = false;
    // The flag is set before the work starts, so a call made from within it returns at once
    // instead of starting over.
    if (std::exchange(areFilled, true)) return S_OK;
    InitCmnTypeResolverTable();
    InitShtTypeResolverTable();
    // From here on the slots are overwritten, which has to follow the two table calls so that the
    // custom classes are the ones left in them.
    InstallCustomApplicationResolver();
    Customise<NjShtCustomWorkbooks, NjShtWorkbooks>();
    Customise<NjShtCustomWorkbook, NjShtWorkbook>();
    Customise<NjShtCustomWindow, NjShtWindow>();
    Customise<NjShtCustomShapes, NjShtShapes>();
    Customise<NjShtCustomShape, NjShtShape>();
    Customise<NjShtCustomRange, NjShtRange>();
    Customise<NjShtCustomWorksheet, NjShtWorksheet>();
    Customise<NjShtCustomTextFrame2, NjShtTextFrame2>();
    RangeExResolverSlot = &ResolveType<NjShtRangeEx>;
    ::GetApiExMgr();  // fills the Office context
    return S_OK;
}

void NJsApiHostAppService::InstallCustomApplicationResolver() {
    Customise<NjShtCustomApplication, NjShtApplication>();
}

IApiEx_Mgr* NJsApiHostAppService::GetApiExMgr() {
    // Without the leading colons the method would call itself.
    return ::GetApiExMgr();
}

HRESULT NJsApiHostAppService::RegisterOfficeObject(IJSRootRegistrar* registrar) {
    if (registrar) IJSRootRegistrar::RegisterObject(registrar, "Office", &NJSShtOffice::GetProperties, nullptr);
    return S_OK;
}

HRESULT NJsApiHostAppService::ConnectIde(const char16_t* connectString) {
    InitTypeTables();
    // Made with the host of the moment and reused for later connections, until Detach or Destroy
    // drops it.
    if (!ideHost_) ideHost_ = std::make_unique<CmnJdeIpcHost>(host_);
    ideHost_->Connect(connectString, u"sht", NjShtCustomApplication::GetProperties, GetApplication());
    return S_OK;
}

// Events

void NJsApiHostAppService::RegisterAppEvents(IJSEventRegistrar* registrar) {
    // The sink marks the events as registered, so a repeated call adds neither names nor a second
    // filter until the sink is gone.
    if (eventSink_) return;
    RegisterAppEventNames(registrar);
    eventSink_ = std::make_unique<NAppApiEvnetSink>(GetApplication());
    // Registers this service, so that OnNotify hears of the shutdown and can disconnect the sink.
    if (const auto hub = Query<INCoreNotifyHub>(host_)) INCoreNotifyHub::RegisterFilter(hub.Get(), this);
}

int32_t NJsApiHostAppService::OnNotify(const NCoreNotification* notification) {
    if (notification && notification->code == kNotifyShutdown) {
        DisconnectEvents();
        if (const auto hub = Query<INCoreNotifyHub>(host_)) INCoreNotifyHub::UnregisterFilter(hub.Get(), this);
    }
    // The same answer for every notification, a null one included.
    return 1;
}

// The service's destructor only drops the sink: it also runs at process exit, when a host that never detached is gone.
void NJsApiHostAppService::DisconnectEvents() {
    // Moving the sink out empties the member first, so a nested call finds nothing to disconnect;
    // the sink itself is destroyed after Disconnect returns.
    if (const auto sink = std::move(eventSink_)) sink->Disconnect(GetApplication());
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
    const auto found = std::ranges::find(kExtendedHints, id, &std::pair<JSApiTypeId, JSApiHint>::first);
    // A null hint pointer goes to the registry too, as the copy below would write through it.
    if (found == std::end(kExtendedHints) || !hint) return JSApiGetHint(id, hint);
    *hint = found->second;
    return 1;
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
    // Without an application there is nothing to quit, which counts as success.
    return application ? IApplication::Quit(application) : S_OK;
}

HRESULT NJsApiHostAppService::GetApplicationMember(bool flag, const JSContextEnv& context, int index,
                                                   NJSVariant& result, JSApiObject* resultType, NJSVariant& error) {
    // With no host set, the application handed on here is null, as it is in the three entries
    // below.
    return NjShtCustomApplication::GetInMainThread(flag, context, index, GetApplication(), result, resultType, error);
}

HRESULT NJsApiHostAppService::SetApplicationMember(const JSContextEnv& context, int index, NJSVariant& value,
                                                   NJSVariant& error) {
    return NjShtCustomApplication::SetInMainThread(context, index, GetApplication(), value, error);
}

HRESULT NJsApiHostAppService::InvokeApplicationMember(bool flag, const JSContextEnv& context, int index,
                                                      JSApiArguments& arguments, NJSVariant& result,
                                                      JSApiObject* resultType, NJSVariant& error) {
    return NjShtCustomApplication::ExecuteInMainThread(flag, context, index, GetApplication(), arguments, result,
                                                       resultType, error);
}

void NJsApiHostAppService::GetApplicationProperties(const JSContextEnv& context, IJSPropertyList* list) {
    RegisterMembers(&NjShtCustomApplication::GetProperties, GetApplication(), context, list);
}

// The script host's application object

intptr_t NJsApiHostAppService::ForwardToHostApp(intptr_t value) {
    // Passes 1 where GetJsHostApp passes 0, so that helper is no drop-in replacement. An absent
    // script application answers 0, the same as a forwarded call that answers 0.
    IJSHostApp* app = host_ ? IJSApiHost::HostApp(host_, 1) : nullptr;
    return app ? IJSHostApp::Forward(app, value) : 0;
}

intptr_t NJsApiHostAppService::QueryHostApp() {
    IJSHostApp* app = GetJsHostApp();
    return app ? IJSHostApp::QueryState(app) : 0;
}
