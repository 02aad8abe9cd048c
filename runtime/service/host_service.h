// The one service object of the process, which wires the library together.
#pragma once

#include <memory>

#include "platform/application.h"
#include "runtime/host_app_service.h"

// Both classes are only declared here, which is enough for the owning pointers below. A file that
// creates or deletes either object needs its full definition.
class CmnJdeIpcHost;
class NAppApiEvnetSink;

// The two bases are separate subobjects, so the address of the service and that of its
// INCoreNotifyFilter part can differ. Let the compiler convert between them, and never pass one
// off as the other through a void pointer.
class NJsApiHostAppService final : public INJSHostAppService, public INCoreNotifyFilter {
public:
    // Made on first use, which may come before the host has introduced itself.
    static NJsApiHostAppService* Instance();
    // Defined out of line, because destroying the unique_ptr members needs the full types of what
    // they own. An inline or defaulted destructor here would fail to compile wherever those types
    // are only declared.
    ~NJsApiHostAppService();

    // Null until SetHost has been called, so a caller that may run early has to check.
    IJSApiHost* GetHostApp() const { return host_; }
    // Stores the bare pointer and takes no reference. A second call simply replaces the first
    // host, and null is accepted.
    void SetHost(IJSApiHost* host) { host_ = host; }
    IApplication* GetApplication() const;

    void* Destroy(uint32_t flags) override;
    intptr_t ForwardToHostApp(intptr_t value) override;
    IApiEx_Mgr* GetApiExMgr() override;
    const char16_t* GetModuleName() override;
    HRESULT InitTypeTables() override;
    HRESULT RegisterOfficeObject(IJSRootRegistrar* registrar) override;
    HRESULT ConnectIde(const char16_t* connectString) override;
    void InstallCustomApplicationResolver() override;
    HRESULT GetApplicationObject(bool flag, JSApiObject* type) override;
    int32_t WrapObject(bool flag, IUnknown* object, JSApiObject* type) override;
    HRESULT GetGlobalObject(bool flag, JSApiObject* type) override;
    HRESULT ForwardToCoreService(intptr_t value) override;
    int32_t GetHint(JSApiTypeId id, JSApiHint* hint) override;
    void AddCodeNameProperties(IUnknown* workbook, IJSPropertyList* list) override;
    int32_t GetCodeNameObject(bool flag, IUnknown* workbook, const char16_t* name, NJSVariant& result, void* unused,
                              JSApiObject* type) override;
    HRESULT SwitchCoreMode0() override;
    HRESULT SwitchCoreMode2() override;
    HRESULT SwitchCoreMode1() override;
    intptr_t QueryHostApp() override;
    void Detach() override;
    HRESULT QuitApplication() override;
    void RegisterAppEvents(IJSEventRegistrar* registrar) override;
    HRESULT EnsureThisWorkbookCodeName(IUnknown* workbook) override;
    HRESULT GetApplicationMember(bool flag, const JSContextEnv& context, int index, NJSVariant& result,
                                 JSApiObject* resultType, NJSVariant& error) override;
    HRESULT SetApplicationMember(const JSContextEnv& context, int index, NJSVariant& value, NJSVariant& error) override;
    HRESULT InvokeApplicationMember(bool flag, const JSContextEnv& context, int index, JSApiArguments& arguments,
                                    NJSVariant& result, JSApiObject* resultType, NJSVariant& error) override;
    void GetApplicationProperties(const JSContextEnv& context, IJSPropertyList* list) override;
    JSApiCreator GetWebShapeCreator() override;
    JSApiCreator GetWEDataRangeCreator() override;

    int32_t OnNotify(const NCoreNotification* notification) override;

private:
    // Private, so that code outside the class cannot make a second service beside the one from
    // Instance().
    NJsApiHostAppService();
    void DisconnectEvents();

    std::unique_ptr<NAppApiEvnetSink> eventSink_;
    IJSApiHost* host_ = nullptr;
    std::unique_ptr<CmnJdeIpcHost> ideHost_;  // last, so that it is dropped before the event sink
};
