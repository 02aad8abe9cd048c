/*
 * Turns the raw values of an application's call into the argument list of a script event.
 * ArrangeEventValues first puts the values into the order of the event's declared parameters and
 * checks their types; MakeScriptEvent then walks that order and appends each value, followed by
 * the creator of its script object where it has one. By-reference parameters are not appended but
 * kept as pointers, through which the answer goes back. MakeScriptEvent checks nothing itself, so
 * it needs values that were arranged for the same event.
 */
#include "events/event_arguments.h"

#include "platform/web_extension.h"
#include "runtime/host_access.h"

namespace {

using Kind = EventParameterKind;

constexpr int32_t kNoWebShape = -1;

// A number or a boolean is read unconverted whatever its kind, which can do no harm; a pointer is going to be followed.
bool Fits(Kind kind, const VARIANT& value) {
    // A left-out value fits every kind, even a cancel flag, since PointerIn later turns it into
    // null.
    if (IsLeftOut(value)) return true;
    switch (kind) {
        case Kind::Object:
        case Kind::Interface:
        case Kind::WebShape:
            return kObjectKinds.Contains(value.vt);
        case Kind::Text:
            return value.vt == VT_BSTR;
        case Kind::CancelFlag:
            // The whole type is compared, so a plain VT_BOOL without VT_BYREF is refused: it holds
            // no address to write the decision to.
            return value.vt == (VT_BYREF | VT_BOOL);
        case Kind::EventInteger:
            return value.vt == (VT_BYREF | VT_I4);
        case Kind::Boolean:
        case Kind::Integer:
            break;
    }
    return true;
}

template <class Target>
Target* PointerIn(const VARIANT& value) {
    // The pointer members of a VARIANT share their storage with byref, so this one read serves
    // interfaces, strings and by-reference values alike. It relies on Fits having checked the
    // type.
    return IsLeftOut(value) ? nullptr : static_cast<Target*>(value.byref);
}

// Gives -1 when there is no host or no extension service, so listeners still get an argument in
// the shape's place.
int32_t WebShapeId(IUnknown* object) {
    IJSHostApp* app = GetJsHostApp();
    if (!app) return kNoWebShape;
    const auto shape = Query<IWebShape>(object);
    IWebExtensionService* service = IJSHostApp::WebExtensionService(app);
    return service ? IWebExtensionService::IdOf(service, shape.Get()) : kNoWebShape;
}

void AppendCreator(JSEventArguments& arguments, JSApiCreator creator) {
    // The creator is a function pointer and travels as an integer, directly behind the value that
    // it presents.
    arguments.emplace_back().SetTypeObject(reinterpret_cast<intptr_t>(creator));
}

// Adds at most two arguments. For SheetBeforeDoubleClick the sheet and the range give value,
// creator, value, creator, and the cancel flag adds none.
void AddParameter(ScriptEvent& event, const EventParameter& parameter, const VARIANT& value) {
    JSEventArguments& arguments = event.arguments;
    switch (parameter.kind) {
        case Kind::Object:
            arguments.emplace_back().SetDispatch(PointerIn<IDispatch>(value));
            break;
        case Kind::Interface:
            arguments.emplace_back().SetObject(ComPtr<IUnknown>::Share(PointerIn<IUnknown>(value)), VT_UNKNOWN);
            break;
        case Kind::WebShape:
            arguments.emplace_back().SetTypeObject(WebShapeId(PointerIn<IUnknown>(value)));
            break;
        case Kind::Text:
            arguments.emplace_back().AssignWideString(PointerIn<char16_t>(value));
            break;
        case Kind::Boolean:
            arguments.emplace_back().SetBool(value.boolVal);
            break;
        case Kind::Integer:
            arguments.emplace_back().SetInt32(value.lVal);
            break;
        case Kind::CancelFlag:
            event.cancel = PointerIn<VARIANT_BOOL>(value);
            break;
        case Kind::EventInteger:
            // Assigning even a null pointer gives the optional a value, and by that Handle tells
            // an integer event from the others.
            event.integer = PointerIn<int32_t>(value);
            break;
    }
    if (parameter.creator) AppendCreator(arguments, parameter.creator);
}

}  // namespace

std::optional<EventValues> ArrangeEventValues(const AppEvent& event, const DISPPARAMS& call) {
    const size_t count = event.parameterCount;
    if (call.cArgs != count || call.cNamedArgs > count) return std::nullopt;
    if ((count != 0 && !call.rgvarg) || (call.cNamedArgs != 0 && !call.rgdispidNamedArgs)) return std::nullopt;

    // There are as many values as places, so none stays empty unless another is filled twice.
    EventValues values{};
    for (size_t i = 0; i < count; ++i) {
        // Automation passes named values first and the positional ones in reverse. With three
        // values and none named, index 0 goes to place 2 and index 2 to place 0. A negative DISPID
        // such as -3 becomes 4294967293 by the cast and fails the range check.
        const size_t place = i < call.cNamedArgs ? static_cast<uint32_t>(call.rgdispidNamedArgs[i]) : count - 1 - i;
        // The range check has to come first, since the other two tests use place as an index.
        if (place >= count || values[place] || !Fits(event.parameters[place].kind, call.rgvarg[i])) return std::nullopt;
        values[place] = &call.rgvarg[i];
    }
    return values;
}

ScriptEvent MakeScriptEvent(const AppEvent& event, const EventValues& values) {
    ScriptEvent made;
    // Two per parameter is the upper bound, one value and one creator; a placeholder may go beyond
    // it and make the list grow.
    made.arguments.reserve(2 * event.parameterCount);
    for (size_t i = 0; i < event.parameterCount; ++i) AddParameter(made, event.parameters[i], *values[i]);
    if (event.placeholder) AppendCoreValue(made.arguments, 0, event.placeholder);
    return made;
}

void AppendCoreValue(JSEventArguments& arguments, intptr_t coreValue, JSApiCreator creator) {
    arguments.emplace_back().SetTypeObject(coreValue);
    AppendCreator(arguments, creator);
}
