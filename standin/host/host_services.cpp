/*
 * Builds the tables that map slots of the library's interfaces to methods of HostServices, one
 * static table per interface and shared by all instances. The way in is the IJSApiHost facet: its
 * HostApp leads to the caller state and the runtime, and the runtime leads to the type id
 * registry, event manager, store directory, member gate and extension registry. The notification
 * hub is reached apart from these, by a QueryInterface for its own id. The filters registered
 * there are the ones that Notify calls.
 */
#include "standin/host/host_services.h"

namespace standin {

const HostServices::Table& HostServices::HostTable() {
    static const auto table = Table(Unserved::Null)
                                  .Counted()
                                  .Serve<&HostServices::ApplicationObject>(IJSApiHost::ApplicationObject)
                                  .Serve<&HostServices::HostApp>(IJSApiHost::HostApp)
                                  .Serve<&HostServices::ShellService>(IJSApiHost::ShellService)
                                  .Refuse(IJSApiHost::GetModeFlag)
                                  .Refuse(IJSApiHost::SetModeFlag);
    return table;
}

const HostServices::Table& HostServices::HostAppTable() {
    static const auto table = Table(Unserved::Null)
                                  .Serve<&HostServices::CallerState>(IJSHostApp::CallerState)
                                  .Serve<&HostServices::Runtime>(IJSHostApp::Runtime)
                                  .Serve<&HostServices::AllowsRemoteMembers>(IJSHostApp::AllowsRemoteMembers);
    return table;
}

const HostServices::Table& HostServices::CallerStateTable() {
    static const auto table =
        Table().Serve<&HostServices::IsApplicationQuitting>(IJSCallerState::IsApplicationQuitting);
    return table;
}

const HostServices::Table& HostServices::RuntimeTable() {
    static const auto table = Table(Unserved::Null)
                                  .Serve<&HostServices::TypeIdRegistry>(IJSApiRuntime::TypeIdRegistry)
                                  .Serve<&HostServices::EventManager>(IJSApiRuntime::EventManager)
                                  .Serve<&HostServices::StoreDirectory>(IJSApiRuntime::StoreDirectory)
                                  .Serve<&HostServices::Gate>(IJSApiRuntime::MemberGate)
                                  .Serve<&HostServices::Extensions>(IJSApiRuntime::ExtensionRegistry);
    return table;
}

const HostServices::Table& HostServices::TypeIdRegistryTable() {
    static const auto table = Table().Serve<&HostServices::NewTypeId>(IJSTypeIdRegistry::NewTypeId);
    return table;
}

const HostServices::Table& HostServices::HubTable() {
    static const auto table = Table()
                                  .Counted()
                                  .Serve<&HostServices::RegisterFilter>(INCoreNotifyHub::RegisterFilter)
                                  .Serve<&HostServices::UnregisterFilter>(INCoreNotifyHub::UnregisterFilter);
    return table;
}

// The application is kept by reference and must outlive this object. The facets are set by the
// initialisers in the class.
HostServices::HostServices(Application& application) : application_(application) {}

HRESULT HostServices::QueryInterface(const IID& iid, void** object) {
    if (iid == INCoreNotifyHub::kIid) return AnswerQuery(hub_.As(), object);
    // IUnknown is answered with the host facet, not with this object. Any other id goes on as
    // null.
    return AnswerQuery(iid == IUnknown::kIid ? Host() : nullptr, object);
}

// Calls the filters in order of registration, before it returns. One that another filter
// unregisters meanwhile is still in the copy and still gets this code.
void HostServices::Notify(int32_t code) const {
    // Lives in this call's frame, so a filter must not keep the pointer after OnNotify.
    const NCoreNotification notification{nullptr, code};
    // A copy, as a filter may unregister itself.
    for (INCoreNotifyFilter* filter : std::vector(filters_)) filter->OnNotify(&notification);
}

JSApiTypeId HostServices::NewTypeId(intptr_t /*reserved*/) {
    // Above all fixed ids. The library keeps them for the life of the process, so a later host counts on.
    static JSApiTypeId next = 0x10000;
    // The first call in the process gives 65536 and the next 65537, whichever instance is asked.
    return next++;
}

}  // namespace standin
