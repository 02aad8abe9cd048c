// Between scripts and the library: makes script classes of what the library describes, carries their calls over, and
// converts values both ways.
#pragma once

#include <map>

#include "runtime/host_app_service.h"
#include "standin/host/script_class.h"

struct IJSONValue;

namespace standin {

class Bridge {
public:
    Bridge(ScriptEngine& engine, INJSHostAppService& service, const JSContextEnv& context);

    // An object without a type is typed at run time. The name serves for a class that the library gives no hint for.
    // Both directions throw a Refusal for a value that does not convert.
    JSValueRef ToScript(const NJSVariant& value, JSApiObject type = {}, const QString& className = {});
    NJSVariant FromScript(JSValueRef value) { return FromScript(value, 0); }

    // `value` keeps the core object alive, where it is counted at all.
    JSObjectRef Wrap(NJSVariant value, void* core, const JSApiObject& type, const QString& className = {});
    JSObjectRef Wrap(NJSVariant value, ComPtr<IJSExtentionObject> extension, const QString& className = {});

    void DefineGlobal(const QString& name, JSValueRef value);
    // Lets scripts use the members of a wrapped object without naming it.
    void MakeMembersGlobal(JSObjectRef object);

private:
    // bridge.cpp
    JSValueRef CallHelper(const char* name, std::initializer_list<JSValueRef> arguments);
    void BuildPrototype(ScriptClass& scriptClass);
    void DefineMember(const ScriptClass& scriptClass, const ScriptMember& member);
    template <class Operation>
    JSObjectRef MakeMemberFunction(const ScriptClass& scriptClass, const ScriptMember& member, Operation operation);
    Outcome Call(const ScriptObject& object, const ScriptMember& member, ScriptArguments arguments);
    JSObjectRef MakeIterator(const ScriptObject& iterable);
    [[noreturn]] void Fail(const ScriptClass& scriptClass, const QString& memberName, HRESULT status,
                           const QString& text = {});

    // to_script.cpp
    JSValueRef OtherToScript(const NJSVariant& value, const JSApiObject& type);
    JSValueRef ObjectToScript(const NJSVariant& value, JSApiObject type, const QString& className);
    JSValueRef ArrayToScript(const SAFEARRAY* array, std::vector<int32_t>& indexes);
    JSValueRef RecordToScript(IJSONValue& record);
    JSValueRef OpaqueToScript(const NJSVariant& value);

    // from_script.cpp
    NJSVariant ArgumentFromScript(JSValueRef value, VARTYPE kind);
    NJSVariant FromScript(JSValueRef value, int depth);
    NJSVariant ObjectFromScript(JSObjectRef object, int depth);
    NJSVariant ArrayFromScript(JSObjectRef array, int depth);
    NJSVariant RecordFromScript(JSObjectRef object, int depth);
    bool IsArray(JSValueRef value);
    uint64_t LengthOf(JSValueRef array);

    ScriptEngine& engine_;
    INJSHostAppService& service_;
    JSContextEnv context_;
    ProtectedValue helpers_;
    std::map<JSApiRegistrar, ScriptClass> classes_;
    std::map<JSApiTypeId, ScriptClass> extensionClasses_;
};

}  // namespace standin
