// A class as the library describes it, and an object of one.
#pragma once

#include <deque>
#include <optional>

#include "runtime/extension_object.h"
#include "standin/host/script_engine.h"

namespace standin {

class ScriptMember final : public IJSPropertyInfo {
public:
    ScriptMember(QString memberName, MemberKind memberKind, int memberIndex)
        : name(std::move(memberName)), kind(memberKind), index(memberIndex) {}

    // VT_VARIANT beyond the parameters, unless the last one takes any number of arguments.
    VARTYPE KindOfArgument(size_t position) const;

    void* Destroy(uint32_t /*flags*/) override { return this; }
    int32_t AddParam(uint32_t valueKind, const char16_t* parameterName, uint32_t optional) override;
    int32_t AddTypedParam(uint32_t valueKind, uint32_t, const char16_t* parameterName, uint32_t optional) override {
        return AddParam(valueKind, parameterName, optional);
    }
    int32_t SetReturnTypeName(uint32_t valueKind, const char16_t* typeName) override;
    int32_t Reset() override;
    // Results and out values tell their own kinds.
    int32_t SetReturnVt(uint32_t) override { return S_OK; }
    int32_t SetReturnType(uint32_t, uint32_t) override { return S_OK; }
    int32_t AddOutValue(uint32_t, const char16_t*) override { return S_OK; }
    int32_t AddTypedOutValue(uint32_t, uint32_t, const char16_t*) override { return S_OK; }

    QString name;
    MemberKind kind;
    int index;
    size_t requiredCount = 0;
    QString resultTypeName;

private:
    std::vector<VARTYPE> parameterKinds_;
    bool isVariadic_ = false;
};

// Of two members with one name, scripts see the later.
struct ScriptClass final : IJSPropertyList {
    IJSPropertyInfo* AddProperty(const char16_t* memberName, MemberKind kind, uint32_t index, uint32_t flags) override;
    IJSPropertyInfo* AddOrReplaceProperty(const char16_t* memberName, MemberKind kind, uint32_t index,
                                          uint32_t flags) override {
        return AddProperty(memberName, kind, index, flags);
    }
    void AddSimpleProperty(const char16_t* memberName, MemberKind kind, uint32_t index, uint32_t flags) override {
        AddProperty(memberName, kind, index, flags);
    }

    QString name;
    std::deque<ScriptMember> members;
    std::optional<ProtectedValue> prototype;
    // Null for a class of extension objects.
    JSApiGetOperation get = nullptr;
    JSApiSetOperation set = nullptr;
    JSApiExecuteOperation execute = nullptr;
};

// What the library answered to a get, a set or a call.
struct Outcome {
    HRESULT status = S_OK;
    NJSVariant result;
    JSApiObject resultType;
    NJSVariant error;
};

// What a script object carries.
struct ScriptObject final : NativeData {
    Outcome Get(const JSContextEnv& context, const ScriptMember& member) const;
    Outcome Set(const JSContextEnv& context, const ScriptMember& member, NJSVariant& newValue) const;
    Outcome Call(const JSContextEnv& context, const ScriptMember& member, JSApiArguments arguments) const;

    // Holds the object's one reference, and is what the library gets when the object is an argument.
    NJSVariant value;
    // Null for a value that scripts can only keep and pass back, such as a binary string.
    const ScriptClass* scriptClass = nullptr;
    // Members go to the extension object where there is one, else to the class's statics with `core`.
    ComPtr<IJSExtentionObject> extension;
    void* core = nullptr;
};

}  // namespace standin
