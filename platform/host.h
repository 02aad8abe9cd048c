// The script host's interfaces. An object that an entry returns is borrowed, and null when the service is absent.
#pragma once

#include "platform/com.h"
#include "platform/slot.h"

class QString;
struct IJSEventManager;
struct IJSExtentionObject;
struct IJSMemberGate;
struct IJSPropertyList;
struct IJSStoreDirectory;
struct IJSValueFacility;
struct INDocumentCore;
struct IROStringsMap;
struct ITaskPaneContainer;
struct IWebExtensionService;
struct JSApiArguments;
struct JSApiObject;
struct JSClassDescription;
struct JSContextEnv;
struct JSMemberRecord;
struct JSMemberTable;
struct NJSVariant;
struct NShmBuffer;
enum class JSMemberUse : int32_t;
enum class MemberKind : uint32_t;

// The four statics of a binding class, as the host calls them.
using JSApiGetOperation = HRESULT (*)(bool flag, const JSContextEnv& context, int index, void* object,
                                      NJSVariant& result, JSApiObject* resultType, NJSVariant& error);
using JSApiSetOperation = HRESULT (*)(const JSContextEnv& context, int index, void* object, NJSVariant& value,
                                      NJSVariant& error);
using JSApiExecuteOperation = HRESULT (*)(bool flag, const JSContextEnv& context, int index, void* object,
                                          JSApiArguments& arguments, NJSVariant& result, JSApiObject* resultType,
                                          NJSVariant& error);
using JSApiRegistrar = void (*)(void* object, const JSContextEnv& context, JSApiGetOperation& get,
                                JSApiSetOperation& set, JSApiExecuteOperation& execute, IJSPropertyList* list);

// A member of a dynamic class, which is cast to the signature of its kind before it is called.
using JSNativeCallback = void (*)();

struct IJSTypeIdRegistry : Interface<IJSTypeIdRegistry> {
    static constexpr Slot<0, int32_t(intptr_t reserved)> NewTypeId{};
};

struct IJSExtentionRegistry : Interface<IJSExtentionRegistry> {
    // Takes over one reference to the object, stores the core value in it and puts its script object into the result.
    static constexpr Slot<0,
                          HRESULT(IJSExtentionObject* object, NJSVariant* result, int64_t coreValue, JSApiObject* type)>
        WrapObject{};

    // The builder of dynamic classes, whose records are in class_builder.h.
    static constexpr Slot<2, void(const JSContextEnv& context, NJSVariant& result, JSApiObject* type)> CompleteCall{};
    static constexpr Slot<3, void(JSClassDescription* description, JSMemberTable* table)> CommitMembers{};
    static constexpr Slot<4, HRESULT(JSMemberTable* table, IJSPropertyList* list)> RegisterMembers{};
    static constexpr Slot<5, const JSMemberRecord*(JSMemberTable* table, int32_t index, JSMemberUse use)> FindMember{};
    // A pointer to a JSParameterRecord follows for each parameter.
    static constexpr Slot<6,
                          void(JSClassDescription* description, const char16_t* name, MemberKind kind, uint32_t flags,
                               uint32_t resultKind, JSNativeCallback callback, int32_t parameterCount, ...)>
        AddFunction{};
};

// An add-in whose object answers this sees the core interfaces only where a setting allows it.
inline constexpr IID IID_IJSRestrictedAddIn = Guid("EE6A2751-3FB3-4C19-8AD6-B3062E23DF61");

struct IJSAddInContext : Interface<IJSAddInContext> {
    static constexpr Slot<1, IUnknown*()> AddIn{};
};

struct IJSCallerState : Interface<IJSCallerState> {
    static constexpr Slot<13, int32_t()> IsApplicationQuitting{};
};

struct IJSApiRuntime : Interface<IJSApiRuntime> {
    static constexpr Slot<0, IJSValueFacility*()> ValueFacility{};
    static constexpr Slot<7, IJSAddInContext*(int32_t addInId)> AddInContext{};
    static constexpr Slot<9, IJSTypeIdRegistry*()> TypeIdRegistry{};
    static constexpr Slot<12, IJSEventManager*()> EventManager{};
    static constexpr Slot<13, IJSStoreDirectory*()> StoreDirectory{};
    static constexpr Slot<16, IJSExtentionRegistry*()> ExtensionRegistry{};
    static constexpr Slot<31, IJSMemberGate*()> MemberGate{};
};

struct IJSHostApp : Interface<IJSHostApp> {
    static constexpr Slot<30, IWebExtensionService*()> WebExtensionService{};
    static constexpr Slot<31, IJSCallerState*(int32_t addInId)> CallerState{};
    static constexpr Slot<34, IJSApiRuntime*()> Runtime{};
    static constexpr Slot<35, intptr_t(intptr_t value)> Forward{};
    static constexpr Slot<36, intptr_t()> QueryState{};
    // Leaves the document in a section that the buffer names and keeps open, and may give it a name.
    static constexpr Slot<37, void(const QString& url, const JSContextEnv& context, NJSVariant& second,
                                   NJSVariant& third, QString& documentName, int32_t number, NShmBuffer& buffer)>
        FetchDocument{};
    static constexpr Slot<38, VARIANT_BOOL(const QString& url, const QString& sectionName, const QString& second,
                                           const QString& third, const JSContextEnv& context, NJSVariant& fourth,
                                           NJSVariant& fifth, INDocumentCore* document)>
        SendDocument{};
    static constexpr Slot<40, bool()> AllowsRemoteMembers{};
    static constexpr Slot<42, void(const QString& url, const QString& name)> NoteDownload{};
    static constexpr Slot<43, bool(const QString& url, const QString& name)> AllowsExecutableDownload{};
    static constexpr Slot<46, void*(const char16_t* module, const char* entry)> FindModuleEntry{};
};

struct IShellService : Interface<IShellService> {
    // The results come with a reference. The parameters last only as long as the call.
    static constexpr Slot<5, HRESULT(int32_t kind, IROStringsMap* parameters, IROStringsMap** results,
                                     intptr_t reserved, intptr_t alsoReserved)>
        ShowDialog{};
    static constexpr Slot<132, ITaskPaneContainer*()> TaskPaneContainer{};
};

struct IJSApiHost : Interface<IJSApiHost, IUnknown> {
    static constexpr Slot<14, IUnknown*(intptr_t reserved)> ApplicationObject{};
    static constexpr Slot<47, IShellService*()> ShellService{};
    static constexpr Slot<132, IJSHostApp*(int32_t selector)> HostApp{};
    static constexpr Slot<416, void(int32_t which)> PrepareModeSwitch{};
    static constexpr Slot<442, int32_t(int32_t which)> CommitModeSwitch{};
    static constexpr Slot<500, HRESULT(int32_t* flag)> GetModeFlag{};
    static constexpr Slot<501, HRESULT(int32_t flag)> SetModeFlag{};
};

// Takes the root objects that scripts see by name.
struct IJSRootRegistrar : Interface<IJSRootRegistrar> {
    static constexpr Slot<0, HRESULT(const QString& name, JSApiRegistrar registrar, void* object)> RegisterObject{};
};

// Takes the names of the events that scripts may listen to.
struct IJSEventRegistrar : Interface<IJSEventRegistrar> {
    static constexpr Slot<4, void(const QString& name)> RegisterEvent{};
};
