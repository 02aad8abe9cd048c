// Extension objects whose members are native callbacks, described once for each class to the host's class builder.
#pragma once

#include "platform/class_builder.h"
#include "runtime/extension_object.h"

// One get or method call of a dynamic object.
struct NativeCall {
    // What a member answers when it refuses: no failure, with the reason in the error value.
    static constexpr HRESULT kRefused = S_FALSE;

    const JSContextEnv& context;
    JSApiArguments arguments;
    NJSVariant& result;
    NJSVariant& error;

    HRESULT Refuse(std::u16string_view reason) const {
        error.SetString(reason);
        return kRefused;
    }
    HRESULT RefuseArguments() const { return Refuse(u"invalid options"); }
};

// Hands a class's members to the builder. A member is a function `HRESULT (Object&, const NativeCall&)`.
class ClassDescriber {
public:
    ClassDescriber(IJSExtentionRegistry* builder, JSClassDescription* description)
        : builder_(builder), description_(description) {}

    template <auto Member>
    void AddMethod(const char16_t* name, uint32_t flags, uint32_t resultKind,
                   const std::same_as<JSParameterRecord> auto&... parameters) const {
        const JSMethodCallback callback = &CallMethod<Member>;
        IJSExtentionRegistry::AddFunction(builder_, description_, name, MemberKind::Method, flags, resultKind,
                                          reinterpret_cast<JSNativeCallback>(callback), sizeof...(parameters),
                                          &parameters...);
    }

    template <auto Member>
    void AddReadOnly(const char16_t* name, uint32_t flags, uint32_t resultKind) const {
        const JSPropertyCallback callback = &CallGetter<Member>;
        IJSExtentionRegistry::AddFunction(builder_, description_, name, MemberKind::ReadOnly, flags, resultKind,
                                          reinterpret_cast<JSNativeCallback>(callback), 0);
    }

private:
    template <class Object>
    static HRESULT Run(HRESULT (*member)(Object&, const NativeCall&), IJSExtentionObject& object,
                       const NativeCall& call) {
        return member(static_cast<Object&>(object), call);
    }

    template <auto Member>
    static HRESULT CallMethod(IJSExtentionObject* object, const JSContextEnv& context, JSApiArguments* arguments,
                              NJSVariant* result, NJSVariant* error) {
        if (!object) return NativeCall::kRefused;
        return Run(Member, *object, {context, arguments ? *arguments : JSApiArguments{}, *result, *error});
    }

    template <auto Member>
    static HRESULT CallGetter(IJSExtentionObject* object, const JSContextEnv& context, NJSVariant* result,
                              NJSVariant* error) {
        return CallMethod<Member>(object, context, nullptr, result, error);
    }

    IJSExtentionRegistry* builder_;
    JSClassDescription* description_;
};

// All that does not depend on the class. Without a script runtime the host's operations answer E_FAIL.
class DynamicObject : public NJCExtentionObjBase {
public:
    HRESULT GetProperty(const JSContextEnv& context, int index, JSApiObject* resultType, NJSVariant& result,
                        NJSVariant& error) final;
    HRESULT SetProperty(const JSContextEnv& context, int index, NJSVariant& value, NJSVariant& error) final;
    HRESULT Invoke(const JSContextEnv& context, int index, JSApiArguments& arguments, NJSVariant& result,
                   JSApiObject* resultType, NJSVariant& error) final;
    HRESULT GetProperties(const JSContextEnv& context, IJSPropertyList* list) final;
    void GetObjectFlags(uint32_t* flags) final;
    void SetObjectFlags(uint32_t flags) final { flags_ = flags; }

protected:
    virtual JSMemberTable& MemberTable() = 0;
    virtual void DescribeMembers(const ClassDescriber& describer) = 0;

private:
    uint32_t flags_ = 0;  // the host's to interpret
};

// Gives class T a type id and a member table of its own, which last as long as the process.
template <class T>
class NJCExtendJsObj : public DynamicObject {
public:
    JSApiTypeId GetTypeId() final { return typeId_.Get(); }

private:
    JSMemberTable& MemberTable() final {
        static JSMemberTable table;
        return table;
    }

    static constinit inline HostTypeId typeId_;
};
