/*
 * Turns the classes that the library describes into script prototypes, and carries calls on their
 * members over. Wrap builds a class when its first object appears, and later objects share the
 * prototype. A member function checks the object it is called on, converts the arguments, runs the
 * operation and converts the result; a Refusal on the way becomes a script error through Fail. The
 * functions keep references to the ScriptClass and its members, so neither may move or change once
 * the prototype is built.
 */
#include "standin/host/bridge.h"

#include <algorithm>

#include "standin/virtual_table.h"

namespace standin {
namespace {

// What the engine's C interface cannot do. No function of the library is called from these, so that an error's place is
// always in the user's script.
constexpr char kHelpers[] = R"js(({
    defineProperty(prototype, name, get, set) {
        Object.defineProperty(prototype, name, {get, set, enumerable: true, configurable: true});
    },
    // An accessor, so that `range.Value = 1` is an error and does not quietly hide the method.
    defineMethod(prototype, name, method, set) {
        Object.defineProperty(prototype, name, {get: () => method, set, configurable: true});
    },
    defineClass(prototype, name, iterator) {
        Object.defineProperty(prototype, "toString", {value: () => `[object ${name}]`, configurable: true});
        Object.defineProperty(prototype, Symbol.iterator, {value: iterator});
    },
    makeMembersGlobal(object) {
        const prototype = Object.getPrototypeOf(object);
        for (const name of Object.getOwnPropertyNames(prototype)) {
            const {get, set, enumerable: isProperty} = Object.getOwnPropertyDescriptor(prototype, name);
            if (!get) continue;
            const bound = (isProperty ? get : get()).bind(object);
            const access = isProperty ? {get: bound, set: set.bind(object)} : {value: bound, writable: true};
            Object.defineProperty(globalThis, name, {...access, configurable: true});
        }
    },
    defineGlobal(name, value) {
        Object.defineProperty(globalThis, name, {value, writable: true, configurable: true});
    },
    keys: Object.keys,
    isArray: Array.isArray,
    // An automation date is local time, in days since 30 December 1899. Before that day its fraction still counts
    // forwards from midnight.
    toDays(date) {
        const utc = new Date(0);
        utc.setUTCFullYear(date.getFullYear(), date.getMonth(), date.getDate());
        const day = (utc - Date.UTC(1899, 11, 30)) / 864e5;
        const time = Date.UTC(1970, 0, 1, date.getHours(), date.getMinutes(), date.getSeconds(), date.getMilliseconds());
        return day < 0 ? day - time / 864e5 : day + time / 864e5;
    },
    fromDays: days => new Date(1899, 11, 30 + Math.trunc(days), 0, 0, 0, Math.round(Math.abs(days % 1) * 864e5)),
}))js";

// E_INVALIDARG gives "invalid argument (0x80070057)"; a status that is not in the table gives
// "failed" and its code.
QString Explain(HRESULT status) {
    static const std::map<HRESULT, QString> meanings = {
        {E_NOTIMPL, "not implemented"},
        {E_INVALIDARG, "invalid argument"},
        {DISP_E_BADINDEX, "no such item"},
        {DISP_E_BADPARAMCOUNT, "a required argument is missing"},
        {DISP_E_MEMBERNOTFOUND, "cannot be assigned to"},
        {DISP_E_OVERFLOW, "overflow"},
        {DISP_E_TYPEMISMATCH, "type mismatch"},
    };
    const QString code = QString::asprintf("0x%08X", static_cast<uint32_t>(status));
    return (meanings.contains(status) ? meanings.at(status) : "failed") + " (" + code + ')';
}

// The object itself where it is an enumerator, else the one that it hands out.
NJSVariant EnumeratorOf(const NJSVariant& iterable) {
    if (Query<IEnumVARIANT>(ObjectIn(iterable))) return iterable;
    const auto collection = Query<IDispatch>(ObjectIn(iterable));
    Require(static_cast<bool>(collection), E_NOINTERFACE);
    DISPPARAMS none{};
    nwf::NComVariant enumerator;
    // Both flags are passed, as a collection may offer its enumerator as a method or as a
    // property.
    Check(collection->Invoke(DISPID_NEWENUM, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                             &none, &enumerator, nullptr, nullptr));
    // A call can succeed and still hand out no object.
    Require(ObjectIn(enumerator) != nullptr, E_NOINTERFACE);
    return NJSVariant().AssignVariant(enumerator);
}

// The text of an error value, which may also be narrow.
QString TextOf(const NJSVariant& error) {
    if (error.HoldsText()) return ToQString(error.bstrVal);
    // Any other kind gives an empty text, which the callers take for no message.
    return error.vt == VT_LPSTR ? QString::fromUtf8(static_cast<const char*>(error.byref)) : QString();
}

const ScriptObject& RequireInstance(JSObjectRef self, const ScriptClass& scriptClass) {
    // A script can take a function from one object and call it on another, so `self` may be
    // anything. Classes are compared by address, which works because the maps hold one ScriptClass
    // for each key.
    const auto* object = ScriptEngine::DataOf<ScriptObject>(self);
    // An object of another class would be called through entries that it does not have.
    Require(object && object->scriptClass == &scriptClass, DISP_E_TYPEMISMATCH);
    return *object;
}

}  // namespace

// The parentheses around the helper script make it an expression, so evaluating it yields the
// object that holds the helpers.
Bridge::Bridge(ScriptEngine& engine, INJSHostAppService& service, const JSContextEnv& context)
    : engine_(engine), service_(service), context_(context), helpers_(engine, engine.Evaluate(kHelpers)) {}

JSObjectRef Bridge::Wrap(NJSVariant value, void* core, const JSApiObject& type, const QString& className) {
    // Types with the same registrar share one class. Entries of a std::map stay where they are
    // when others are added, so the references held by member functions remain valid.
    ScriptClass& scriptClass = classes_[type.registrar];
    // A missing prototype marks a class that is not built yet.
    if (!scriptClass.prototype) {
        JSApiHint hint;
        scriptClass.name = service_.GetHint(type.typeId, &hint) ? ToQString(hint.name) : className;
        // This has to come before BuildPrototype, which goes through the members that are listed
        // in `scriptClass`.
        type.registrar(core, context_, scriptClass.get, scriptClass.set, scriptClass.execute, &scriptClass);
        BuildPrototype(scriptClass);
    }
    auto object = std::make_unique<ScriptObject>();
    object->value = std::move(value);
    object->scriptClass = &scriptClass;
    object->core = core;
    // The engine takes over the ScriptObject, so its value and core pointer go with the script
    // object.
    return engine_.MakeObject(std::move(object), scriptClass.prototype->Get());
}

JSObjectRef Bridge::Wrap(NJSVariant value, ComPtr<IJSExtentionObject> extension, const QString& className) {
    const JSApiTypeId typeId = extension->GetTypeId();
    // The id doubles as a status: a failure code is refused before it can become a key of the map.
    Check(typeId);
    ScriptClass& scriptClass = extensionClasses_[typeId];
    if (!scriptClass.prototype) {
        scriptClass.name = className;
        // An extension lists its members itself, so no registrar is involved, and its classes are
        // kept by type id in a map of their own.
        Check(extension->GetProperties(context_, &scriptClass));
        BuildPrototype(scriptClass);
    }
    auto object = std::make_unique<ScriptObject>();
    object->value = std::move(value);
    object->scriptClass = &scriptClass;
    object->extension = std::move(extension);
    return engine_.MakeObject(std::move(object), scriptClass.prototype->Get());
}

void Bridge::DefineGlobal(const QString& name, JSValueRef value) {
    CallHelper("defineGlobal", {engine_.MakeString(name), value});
}

void Bridge::MakeMembersGlobal(JSObjectRef object) {
    CallHelper("makeMembersGlobal", {object});
}

JSValueRef Bridge::CallHelper(const char* name, std::initializer_list<JSValueRef> arguments) {
    return engine_.Call(engine_.ToObject(engine_.Get(helpers_.Object(), name)), arguments);
}

void Bridge::BuildPrototype(ScriptClass& scriptClass) {
    // The name appears in `toString` and in error messages, so it must not be empty.
    if (scriptClass.name.isEmpty()) scriptClass.name = "Object";
    // The prototype must exist before the loop, as DefineMember puts each member on it.
    scriptClass.prototype.emplace(engine_, engine_.MakeObject());
    for (const ScriptMember& member : scriptClass.members) DefineMember(scriptClass, member);

    // The iterator function goes on every prototype, whether or not the class is a collection. An
    // object that has no enumerator fails only when a script iterates it.
    const JSObjectRef iterator = engine_.MakeFunction([this, &scriptClass](JSObjectRef self, ScriptArguments) {
        try {
            return MakeIterator(RequireInstance(self, scriptClass));
        } catch (const Refusal& refusal) {
            Fail(scriptClass, "[Symbol.iterator]", refusal.status);
        }
    });
    CallHelper("defineClass", {scriptClass.prototype->Get(), engine_.MakeString(scriptClass.name), iterator});
}

template <class Operation>
JSObjectRef Bridge::MakeMemberFunction(const ScriptClass& scriptClass, const ScriptMember& member,
                                       Operation operation) {
    // The class and the member are captured by reference and the operation by copy.
    // RequireInstance runs first, so a call on a wrong object never reaches the library.
    return engine_.MakeFunction([this, &scriptClass, &member, operation](JSObjectRef self, ScriptArguments arguments) {
        try {
            Outcome outcome = operation(RequireInstance(self, scriptClass), arguments);
            // Some members refuse with a text and a success code.
            const QString text = TextOf(outcome.error);
            if (Failed(outcome.status) || !text.isEmpty()) Fail(scriptClass, member.name, outcome.status, text);
            // The name matters where the result's own class has none: a member `Font` without a
            // result type name offers "Font".
            const QString& className = member.resultTypeName.isEmpty() ? member.name : member.resultTypeName;
            return ToScript(outcome.result, outcome.resultType, className);
        } catch (const Refusal& refusal) {
            Fail(scriptClass, member.name, refusal.status);
        }
    });
}

void Bridge::DefineMember(const ScriptClass& scriptClass, const ScriptMember& member) {
    // One function serves both kinds: for a method it is the method itself, for a property its
    // getter.
    const auto read = [this, &member](const ScriptObject& object, ScriptArguments arguments) {
        return member.kind == MemberKind::Method ? Call(object, member, arguments) : object.Get(context_, member);
    };
    const auto write = [this, &member](const ScriptObject& object, ScriptArguments arguments) {
        // Methods and read-only properties get a setter too, which exists only to refuse:
        // assigning to one ends in "cannot be assigned to (0x80020003)".
        Require(member.kind == MemberKind::ReadWrite, DISP_E_MEMBERNOTFOUND);
        // A script can fetch the setter from the property's descriptor and call it with nothing.
        Require(!arguments.empty(), DISP_E_BADPARAMCOUNT);
        NJSVariant value = ArgumentFromScript(arguments.front(), member.KindOfArgument(0));
        return object.Set(context_, member, value);
    };
    CallHelper(member.kind == MemberKind::Method ? "defineMethod" : "defineProperty",
               {scriptClass.prototype->Get(), engine_.MakeString(member.name),
                MakeMemberFunction(scriptClass, member, read), MakeMemberFunction(scriptClass, member, write)});
}

Outcome Bridge::Call(const ScriptObject& object, const ScriptMember& member, ScriptArguments arguments) {
    // Only the number is checked here, so an explicit `undefined` counts as given.
    Require(arguments.size() >= member.requiredCount, DISP_E_BADPARAMCOUNT);
    std::vector<NJSVariant> items;
    items.reserve(arguments.size());
    for (const JSValueRef argument : arguments) {
        // The size before the push is the index of the argument being converted: 0 for the first,
        // 1 for the second.
        items.push_back(ArgumentFromScript(argument, member.KindOfArgument(items.size())));
    }
    // The library gets a pointer into `items`, which lives until the call has returned.
    return object.Call(context_, member, {items.size(), items.data()});
}

// An element may itself be empty, so the end is known by the S_FALSE of the enumerator's `next`.
JSObjectRef Bridge::MakeIterator(const ScriptObject& iterable) {
    // Wrapping the enumerator gives it a class with described members, among which `next` is then
    // looked up. `kept` holds the script object, since `enumerator` is a bare pointer to its data.
    const ProtectedValue kept(engine_, ToScript(EnumeratorOf(iterable.value)));
    const auto* enumerator = ScriptEngine::DataOf<ScriptObject>(kept.Object());
    Require(enumerator && enumerator->scriptClass, E_NOINTERFACE);
    const auto& members = enumerator->scriptClass->members;
    const auto next = std::ranges::find(members, QString("next"), &ScriptMember::name);
    Require(next != members.end(), E_NOINTERFACE);

    const JSObjectRef iterator = engine_.MakeObject();
    // The closure copies `kept`, so the enumerator lives as long as the function that advances it.
    // `next` points into the class's members.
    engine_.Set(iterator, "next", engine_.MakeFunction([this, kept, enumerator, next](JSObjectRef, ScriptArguments) {
        try {
            const Outcome outcome = Call(*enumerator, *next, {});
            // S_FALSE is a success code, so the end of the items passes this check.
            Check(outcome.status);
            const JSObjectRef step = engine_.MakeObject();
            engine_.Set(step, "value", ToScript(outcome.result, outcome.resultType));
            // Two items followed by the end give S_OK, S_OK and S_FALSE, so `done` is false, false
            // and true.
            engine_.Set(step, "done", engine_.MakeBoolean(outcome.status == S_FALSE));
            return step;
        } catch (const Refusal& refusal) {
            Fail(*enumerator->scriptClass, next->name, refusal.status);
        }
    }));
    return iterator;
}

void Bridge::Fail(const ScriptClass& scriptClass, const QString& memberName, HRESULT status, const QString& text) {
    // A type mismatch in member `Value` of class `Range` reads "Range.Value: type mismatch
    // (0x80020005)". A text from the library replaces the explanation together with its code.
    const JSObjectRef error =
        engine_.MakeError(scriptClass.name + '.' + memberName + ": " + (text.isEmpty() ? Explain(status) : text));
    // Unsigned, so that a script sees 0x80020005 as 2147614725 and not as a negative number.
    engine_.Set(error, "code", engine_.MakeNumber(static_cast<uint32_t>(status)));
    engine_.Throw(error);
}

}  // namespace standin
