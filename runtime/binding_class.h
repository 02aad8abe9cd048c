// The shape of a binding class, and the records and registries through which the host talks to one.
#pragma once

#include "platform/host.h"
#include "runtime/script_value.h"

using JSApiTypeId = int32_t;

inline constexpr int32_t kNoAddIn = -1;

// Who is calling.
struct JSContextEnv {
    int32_t addInId = kNoAddIn;
    int64_t value = -1;
};
static_assert(sizeof(JSContextEnv) == 16);

// Tells the host the script class of an object result.
struct JSApiObject {
    JSApiRegistrar registrar = nullptr;
    JSApiTypeId typeId = -1;
};
static_assert(sizeof(JSApiObject) == 16);

// Tells the host the class behind a type id. The name lasts as long as the library.
struct JSApiHint {
    JSApiRegistrar registrar = nullptr;
    const char16_t* name = nullptr;
};
static_assert(sizeof(JSApiHint) == 16);

enum class MemberKind : uint32_t { Method = 0, ReadOnly = 1, ReadWrite = 2 };

// The host's description of one member. Kinds are VARIANT type numbers; nobody looks at the answers.
struct IJSPropertyInfo {
    // The deleting destructor: bit 0 of the flags frees the object.
    virtual void* Destroy(uint32_t flags) = 0;
    virtual int32_t AddParam(uint32_t kind, const char16_t* name, uint32_t optional) = 0;
    virtual int32_t SetReturnVt(uint32_t kind) = 0;
    virtual int32_t AddTypedParam(uint32_t kind, uint32_t typeId, const char16_t* name, uint32_t optional) = 0;
    virtual int32_t SetReturnTypeName(uint32_t kind, const char16_t* typeName) = 0;
    virtual int32_t SetReturnType(uint32_t kind, uint32_t typeId) = 0;
    virtual int32_t Reset() = 0;
    virtual int32_t AddOutValue(uint32_t kind, const char16_t* name) = 0;
    virtual int32_t AddTypedOutValue(uint32_t kind, uint32_t typeId, const char16_t* name) = 0;

protected:
    ~IJSPropertyInfo() = default;
};

// The host's member registry, which may answer null for a member that it does not take. Three more entries follow
// these; nothing calls them.
struct IJSPropertyList {
    virtual IJSPropertyInfo* AddProperty(const char16_t* name, MemberKind kind, uint32_t index, uint32_t flags) = 0;
    virtual IJSPropertyInfo* AddOrReplaceProperty(const char16_t* name, MemberKind kind, uint32_t index,
                                                  uint32_t flags) = 0;
    virtual void AddSimpleProperty(const char16_t* name, MemberKind kind, uint32_t index, uint32_t flags) = 0;

protected:
    ~IJSPropertyList() = default;
};

// Runs a class's registrar for its members alone.
inline void RegisterMembers(JSApiRegistrar registrar, void* object, const JSContextEnv& context,
                            IJSPropertyList* list) {
    JSApiGetOperation get = nullptr;
    JSApiSetOperation set = nullptr;
    JSApiExecuteOperation execute = nullptr;
    registrar(object, context, get, set, execute, list);
}

// What an operation does for which a class has no member.
constexpr HRESULT NullMemberOperation() {
    return S_OK;
}

inline constexpr HRESULT kObjectRequired = StatusCode(0x800A01A8);

namespace engine {
struct Binding;
}

// The body of every binding class.
#define BINDING_STATICS                                                                                        \
    static void GetProperties(void* object, const JSContextEnv& context, JSApiGetOperation& get,               \
                              JSApiSetOperation& set, JSApiExecuteOperation& execute, IJSPropertyList* list);  \
    static HRESULT GetInMainThread(bool flag, const JSContextEnv& context, int index, void* object,            \
                                   NJSVariant& result, JSApiObject* resultType, NJSVariant& error);            \
    static HRESULT SetInMainThread(const JSContextEnv& context, int index, void* object, NJSVariant& value,    \
                                   NJSVariant& error);                                                         \
    static HRESULT ExecuteInMainThread(bool flag, const JSContextEnv& context, int index, void* object,        \
                                       JSApiArguments& arguments, NJSVariant& result, JSApiObject* resultType, \
                                       NJSVariant& error)

// Declares a class that DEFINE_BINDING defines from a table, and binding_of::Class, the packed form of that table.
#define DECLARE_BINDING_AS(Visibility, Class) \
    struct Visibility Class {                 \
        BINDING_STATICS;                      \
    };                                        \
    namespace binding_of {                    \
    extern const engine::Binding Class;       \
    }
#define DECLARE_BINDING(Class) DECLARE_BINDING_AS(DIVOZAZU_API, Class)
// For a class that the host reaches only through an extension object or a registrar.
#define DECLARE_HIDDEN_BINDING(Class) DECLARE_BINDING_AS(, Class)
