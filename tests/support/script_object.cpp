/*
 * Makes script values for tests, turns values into text to compare, and calls a binding class
 * through the three operations that its registrar fills in. The constructor runs the registrar,
 * which also fills the member list; from then on Get, Set and Call pass the current object and
 * context to their operation and gather what it answers in an Outcome.
 */
#include "tests/support/script_object.h"

#include <sstream>

#include "runtime/host_app_service.h"

NJSVariant I4(int32_t value) {
    return Tagged(VT_I4, value);
}

NJSVariant R4(float value) {
    // A float passed as the payload would be converted to an integer, 1.5 to 1, so the kind is set
    // first and the value is written after it.
    NJSVariant made = Tagged(VT_R4);
    made.fltVal = value;
    return made;
}

NJSVariant R8(double value) {
    return NJSVariant().SetDouble(value);
}

NJSVariant Boolean(bool value) {
    return NJSVariant().SetBool(value);
}

NJSVariant String(std::u16string_view text) {
    return NJSVariant().SetString(text);
}

NJSVariant Dispatch(FakeObject& object) {
    return NJSVariant().SetDispatch(object.As<IDispatch>());
}

NJSVariant Tagged(VARTYPE kind, int64_t payload) {
    NJSVariant made;
    made.SetInt64As(payload, kind);
    return made;
}

std::string Show(const VARIANT& value) {
    const auto number = [](const char* kind, auto payload) {
        // A stream prints six significant digits by default, so 0.1234567 shows as 0.123457, and
        // values that differ only beyond that compare equal.
        return (std::ostringstream() << kind << ' ' << payload).str();
    };
    switch (value.vt) {
        case VT_EMPTY:
            return "empty";
        case VT_NULL:
            return "null";
        case VT_I4:
            return number("i4", value.lVal);
        case VT_R4:
            return number("r4", value.fltVal);
        case VT_R8:
            return number("r8", value.dblVal);
        case VT_DATE:
            return number("date", value.date);
        case VT_BOOL:
            return number("bool", value.boolVal);
        case VT_BSTR:
            return value.bstrVal ? "text " + Narrow(BstrView(value.bstrVal)) : "null text";
        case VT_DISPATCH:
            return value.punkVal ? "object" : "null object";
        case VT_UNKNOWN:
            return value.punkVal ? "unknown" : "null unknown";
        case VT_ERROR:
            return value.scode == DISP_E_PARAMNOTFOUND ? "missing" : number("error", value.scode);
        default:
            return number("kind", value.vt);
    }
}

ScriptObject::ScriptObject(JSApiRegistrar registrar, void* object, JSContextEnv context)
    : object_(object), context_(context) {
    InitJsApiHostService(nullptr)->InitTypeTables();
    registrar(object_, context_, get_, set_, execute_, &members_);
}

Outcome ScriptObject::Get(int index) const {
    Outcome outcome;
    outcome.status = get_(true, context_, index, object_, outcome.result, &outcome.type, outcome.error);
    return outcome;
}

// Only the status and the error are handed to the operation; result and type keep their initial
// values.
Outcome ScriptObject::Set(int index, NJSVariant value) const {
    Outcome outcome;
    outcome.status = set_(context_, index, object_, value, outcome.error);
    return outcome;
}

Outcome ScriptObject::Call(int index, std::vector<NJSVariant> arguments) const {
    // Exactly as long as its count, so that the sanitizer sees a read beyond it.
    arguments.shrink_to_fit();
    // The list only points into the local vector, so it must not be used after this method
    // returns.
    JSApiArguments list{arguments.size(), arguments.data()};
    Outcome outcome;
    outcome.status = execute_(true, context_, index, object_, list, outcome.result, &outcome.type, outcome.error);
    return outcome;
}
