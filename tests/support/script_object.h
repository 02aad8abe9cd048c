// Drives a binding class as a host does: through the statics that its registrar hands out, by member name.
#pragma once

#include "runtime/type_registry.h"
#include "tests/support/fake_object.h"
#include "tests/support/member_list.h"

// Script values
NJSVariant I4(int32_t value);
NJSVariant R4(float value);
NJSVariant R8(double value);
NJSVariant Boolean(bool value);
NJSVariant String(std::u16string_view text);
NJSVariant Dispatch(FakeObject& object);
// Any kind whose payload is a plain number: Tagged(VT_NULL), Tagged(kKindPointer, 7).
NJSVariant Tagged(VARTYPE kind, int64_t payload = 0);

// A value's kind and content, to compare: "empty", "null", "missing", "i4 3", "r8 1.5", "bool -1", "text abc",
// "null text", "object", "null object", "unknown", "date 2.5", and "kind 8204" for the rest.
std::string Show(const VARIANT& value);

struct Outcome {
    HRESULT status = S_OK;
    NJSVariant result;
    JSApiObject type;
    NJSVariant error;
};

class ScriptObject {
public:
    // Fills the type tables too.
    ScriptObject(JSApiRegistrar registrar, void* object, JSContextEnv context = {});

    template <class Class>
    static ScriptObject Of(FakeObject& object, JSContextEnv context = {}) {
        return {&Class::GetProperties, &object, context};
    }

    Outcome Get(std::string_view name) const { return Get(members_[name].index); }
    Outcome Set(std::string_view name, NJSVariant value) const { return Set(members_[name].index, std::move(value)); }
    Outcome Call(std::string_view name, std::vector<NJSVariant> arguments = {}) const {
        return Call(members_[name].index, std::move(arguments));
    }

    Outcome Get(int index) const;
    Outcome Set(int index, NJSVariant value) const;
    Outcome Call(int index, std::vector<NJSVariant> arguments = {}) const;

    const MemberList& Members() const { return members_; }
    // Calls on another object of the class from now on.
    void Rebind(void* object) { object_ = object; }

private:
    void* object_;
    JSContextEnv context_;
    MemberList members_;
    JSApiGetOperation get_ = nullptr;
    JSApiSetOperation set_ = nullptr;
    JSApiExecuteOperation execute_ = nullptr;
};
