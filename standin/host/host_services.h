// The host as the library sees it: IJSApiHost and the services behind it. One that is not modelled is absent.
#pragma once

#include "standin/application/application.h"
#include "standin/host/extension_registry.h"
#include "standin/host/member_gate.h"
#include "standin/host/shell.h"

namespace standin {

// Each service is a facet: a static table bound to this object, whose address the library calls
// through. The object therefore has to stay in place for as long as the library holds any of them.
// Services with state of their own, such as the gate and the shell, are members and bring their
// own interface.
class HostServices final : public NJCNQ_RefCountWarp<Destroyable<IUnknown>> {
public:
    explicit HostServices(Application& application);

    IJSApiHost* Host() { return host_.As<IJSApiHost>(); }
    HRESULT QueryInterface(const IID& iid, void** object) override;

    // Borrowed, and null while there is none.
    void SetEventManager(IJSEventManager* manager) { eventManager_ = manager; }
    // ListenerStore sets this when it is built and clears it when it is destroyed, so the pointer
    // does not outlast the store.
    void SetStoreDirectory(IJSStoreDirectory* directory) { storeDirectory_ = directory; }
    // Tells the filters that have been registered with the notification hub.
    void Notify(int32_t code) const;

private:
    using Table = VirtualTable<HostServices>;
    static const Table& HostTable();
    static const Table& HostAppTable();
    static const Table& CallerStateTable();
    static const Table& RuntimeTable();
    static const Table& TypeIdRegistryTable();
    static const Table& HubTable();

    IUnknown* ApplicationObject() { return application_.Dispatch(); }
    IJSHostApp* HostApp() { return hostApp_.As<IJSHostApp>(); }
    // The same for every add-in, as they share the application.
    IJSCallerState* CallerState() { return callerState_.As<IJSCallerState>(); }
    // Asks the application anew on each call, so the answer changes as soon as it has quit.
    int32_t IsApplicationQuitting() const { return application_.HasQuit() ? 1 : 0; }
    IJSApiRuntime* Runtime() { return runtime_.As<IJSApiRuntime>(); }
    IJSTypeIdRegistry* TypeIdRegistry() { return typeIdRegistry_.As<IJSTypeIdRegistry>(); }
    IJSExtentionRegistry* Extensions() { return extensions_.Registry(); }
    IShellService* ShellService() { return shell_.Service(); }
    IJSEventManager* EventManager() const { return eventManager_; }
    IJSStoreDirectory* StoreDirectory() const { return storeDirectory_; }
    IJSMemberGate* Gate() { return gate_.Gate(); }

    bool AllowsRemoteMembers() const { return true; }
    JSApiTypeId NewTypeId(intptr_t reserved);
    // Stores the bare pointer and takes no reference, so a filter has to unregister before it goes
    // away. One added twice is notified twice.
    void RegisterFilter(INCoreNotifyFilter* filter) { filters_.push_back(filter); }
    // Removes every entry for the filter, however often it was added, and does nothing for an
    // unknown one.
    void UnregisterFilter(INCoreNotifyFilter* filter) { std::erase(filters_, filter); }

    Application& application_;
    // These initialisers run before the filters and services below are constructed, so nothing may
    // call through a facet until the constructor is done.
    Facet host_ = HostTable().FacetOf(this);
    Facet hostApp_ = HostAppTable().FacetOf(this);
    Facet callerState_ = CallerStateTable().FacetOf(this);
    Facet runtime_ = RuntimeTable().FacetOf(this);
    Facet typeIdRegistry_ = TypeIdRegistryTable().FacetOf(this);
    Facet hub_ = HubTable().FacetOf(this);
    std::vector<INCoreNotifyFilter*> filters_;
    IJSEventManager* eventManager_ = nullptr;
    IJSStoreDirectory* storeDirectory_ = nullptr;
    ExtensionRegistry extensions_;
    MemberGate gate_;
    Shell shell_;
};

}  // namespace standin
