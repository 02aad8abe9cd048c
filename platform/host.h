// The script host's interfaces. An object that an entry returns is borrowed, and null when the service is absent.
#pragma once

#include "platform/com.h"
#include "platform/slot.h"

class QString;
struct IJSExtentionObject;
struct IJSPropertyList;
struct JSApiArguments;
struct JSApiObject;
struct JSContextEnv;
struct NJSVariant;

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

struct IJSTypeIdRegistry : Interface<IJSTypeIdRegistry> {
    static constexpr Slot<0, int32_t(intptr_t reserved)> NewTypeId{};
};

struct IJSExtentionRegistry : Interface<IJSExtentionRegistry> {
    // Takes over one reference to the object, stores the core value in it and puts its script object into the result.
    static constexpr Slot<0,
                          HRESULT(IJSExtentionObject* object, NJSVariant* result, int64_t coreValue, JSApiObject* type)>
        WrapObject{};
};

struct IJSApiRuntime : Interface<IJSApiRuntime> {
    static constexpr Slot<9, IJSTypeIdRegistry*()> TypeIdRegistry{};
    static constexpr Slot<16, IJSExtentionRegistry*()> ExtensionRegistry{};
};

struct IJSHostApp : Interface<IJSHostApp> {
    static constexpr Slot<34, IJSApiRuntime*()> Runtime{};
    static constexpr Slot<35, intptr_t(intptr_t value)> Forward{};
    static constexpr Slot<36, intptr_t()> QueryState{};
};

struct IJSApiHost : Interface<IJSApiHost, IUnknown> {
    static constexpr Slot<14, IUnknown*(intptr_t reserved)> ApplicationObject{};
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
