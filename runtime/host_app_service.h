// The interface through which the script host drives the library, and the export that hands it out.
#pragma once

#include "runtime/extension_object.h"

struct IApiEx_Mgr {
    // Tells the Office object, anew at every call, the Application object on which it works.
    virtual void Initialize() = 0;

protected:
    ~IApiEx_Mgr() = default;
};

// Hosts call these by number: the order is fixed, and the comments count along.
struct INJSHostAppService {
    // 0. The deleting destructor.
    virtual void* Destroy(uint32_t flags) = 0;
    virtual intptr_t ForwardToHostApp(intptr_t value) = 0;
    virtual IApiEx_Mgr* GetApiExMgr() = 0;
    virtual const char16_t* GetModuleName() = 0;
    // 4. Comes before any call that can hand out an object.
    virtual HRESULT InitTypeTables() = 0;
    virtual HRESULT RegisterOfficeObject(IJSRootRegistrar* registrar) = 0;
    virtual HRESULT ConnectIde(const char16_t* connectString) = 0;
    virtual void InstallCustomApplicationResolver() = 0;
    // 8.
    virtual HRESULT GetApplicationObject(bool flag, JSApiObject* type) = 0;
    virtual int32_t WrapObject(bool flag, IUnknown* object, JSApiObject* type) = 0;
    virtual HRESULT GetGlobalObject(bool flag, JSApiObject* type) = 0;
    virtual HRESULT ForwardToCoreService(intptr_t value) = 0;
    // 12.
    virtual int32_t GetHint(JSApiTypeId id, JSApiHint* hint) = 0;
    virtual void AddCodeNameProperties(IUnknown* workbook, IJSPropertyList* list) = 0;
    virtual int32_t GetCodeNameObject(bool flag, IUnknown* workbook, const char16_t* name, NJSVariant& result,
                                      void* unused, JSApiObject* type) = 0;
    virtual HRESULT SwitchCoreMode0() = 0;
    // 16.
    virtual HRESULT SwitchCoreMode2() = 0;
    virtual HRESULT SwitchCoreMode1() = 0;
    virtual HRESULT SwitchCoreMode0Again() { return SwitchCoreMode0(); }
    virtual intptr_t QueryHostApp() = 0;
    // 20.
    virtual HRESULT Unused20() { return NullMemberOperation(); }
    virtual void Detach() = 0;
    virtual HRESULT QuitApplication() = 0;
    virtual void RegisterAppEvents(IJSEventRegistrar* registrar) = 0;
    // 24.
    virtual HRESULT EnsureThisWorkbookCodeName(IUnknown* workbook) = 0;
    virtual HRESULT GetApplicationMember(bool flag, const JSContextEnv& context, int index, NJSVariant& result,
                                         JSApiObject* resultType, NJSVariant& error) = 0;
    virtual HRESULT SetApplicationMember(const JSContextEnv& context, int index, NJSVariant& value,
                                         NJSVariant& error) = 0;
    virtual HRESULT InvokeApplicationMember(bool flag, const JSContextEnv& context, int index,
                                            JSApiArguments& arguments, NJSVariant& result, JSApiObject* resultType,
                                            NJSVariant& error) = 0;
    // 28.
    virtual void GetApplicationProperties(const JSContextEnv& context, IJSPropertyList* list) = 0;
    virtual JSApiCreator GetWebShapeCreator() = 0;
    virtual JSApiCreator GetWEDataRangeCreator() = 0;
    virtual HRESULT Unused31() { return NullMemberOperation(); }

protected:
    ~INJSHostAppService() = default;
};

// Answers the one service of the process. It keeps the host without a reference; null leaves the one that it has.
extern "C" DIVOZAZU_API INJSHostAppService* InitJsApiHostService(IJSApiHost* host);
