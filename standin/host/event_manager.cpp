/*
 * Connects the application's events to the listeners of scripts. The constructor installs the
 * manager and lets the library register its event names; after that On accepts listeners for those
 * names alone. When an event fires, its arguments are converted once and passed to the listeners
 * in turn. The outcome goes back as a cancel code, or as an integer that the library fetches with
 * GetEventInt.
 */
#include "standin/host/event_manager.h"

#include <algorithm>

namespace standin {

EventManager::EventManager(ScriptEngine& engine, Bridge& bridge, HostServices& host, INJSHostAppService& service,
                           ErrorHandler onError)
    : engine_(engine), bridge_(bridge), host_(host), service_(service), onError_(std::move(onError)) {
    using Table = VirtualTable<EventManager>;
    static const auto registrarTable = Table().Serve<&EventManager::RegisterEvent>(IJSEventRegistrar::RegisterEvent);
    static const auto managerTable = Table()
                                         .Serve<&EventManager::HasListeners>(IJSEventManager::HasListeners)
                                         .Serve<&EventManager::Fire>(IJSEventManager::Fire)
                                         .Serve<&EventManager::FireWithCancel>(IJSEventManager::FireWithCancel)
                                         .Serve<&EventManager::SetEventInt>(IJSEventManager::SetEventInt)
                                         .Serve<&EventManager::GetEventInt>(IJSEventManager::GetEventInt);
    // The host services keep a pointer into this facet, so it is a member and lasts until the
    // destructor withdraws it.
    manager_ = managerTable.FacetOf(this);
    host_.SetEventManager(manager_.As<IJSEventManager>());
    // This facet ends with the constructor, so it serves registration only during the call below.
    Facet registrar = registrarTable.FacetOf(this);
    service_.RegisterAppEvents(registrar.As<IJSEventRegistrar>());
}

EventManager::~EventManager() {
    // The shutdown is announced while the manager is still in place. Only then is the pointer
    // withdrawn, before the listeners are destroyed.
    host_.Notify(kNotifyShutdown);
    host_.SetEventManager(nullptr);
}

void EventManager::On(ScriptArguments arguments) {
    const JSContextRef context = engine_.Context();
    // The tests run in this order because only an object can be asked whether it is a function.
    if (arguments.size() < 2 || !JSValueIsObject(context, arguments[1]) ||
        !JSObjectIsFunction(context, engine_.ToObject(arguments[1]))) {
        engine_.Throw(engine_.MakeError("host.on: give the name of an event and a function"));
    }
    const QString name = engine_.ToText(arguments[0]);
    // A misspelt name fails here at once, where a new entry would wait for an event that never
    // comes.
    if (!listeners_.contains(name)) engine_.Throw(engine_.MakeError("host.on: there is no event \"" + name + '"'));
    listeners_.at(name).emplace_back(engine_, arguments[1]);
}

// An event's integer comes last, as its address and a creator. `Value` writes there, but the library asks the manager.
void EventManager::Fire(const QString& name, JSEventArguments* arguments) {
    // The listeners run first, since the integer is read back from where one of them may have
    // written it.
    CallListeners(name, *arguments);
    if (arguments->size() < 2) return;
    const NJSVariant& last = arguments->end()[-2];
    if (last.vt == kKindPointer && last.byref) eventInt_ = *static_cast<const int32_t*>(last.byref);
}

int32_t EventManager::FireWithCancel(const QString& name, JSEventArguments* arguments, VARIANT_BOOL* /*cancel*/) {
    // The verdict travels in the result alone; `cancel` is left untouched.
    return CallListeners(name, *arguments) ? IJSEventManager::kCancel : IJSEventManager::kUndecided;
}

bool EventManager::CallListeners(const QString& name, const JSEventArguments& arguments) {
    // The collector does not look into a vector's memory, so `kept` protects the values while
    // `values` lists the same ones in the form that a call takes.
    const std::vector<ProtectedValue> kept = ToScript(arguments);
    std::vector<JSValueRef> values(kept.size());
    std::ranges::transform(kept, values.begin(), &ProtectedValue::Get);

    // A copy, as a listener may add another.
    const std::vector<ProtectedValue> listeners = listeners_.at(name);
    bool isCancelled = false;
    for (const ProtectedValue& listener : listeners) {
        try {
            const JSValueRef answer = engine_.Call(listener.Object(), values);
            // Only `false` itself cancels: a listener that returns nothing, 0 or an empty string
            // does not. One `false` is enough, and the remaining listeners still run.
            isCancelled |= JSValueIsStrictEqual(engine_.Context(), answer, engine_.MakeBoolean(false));
        } catch (const ScriptException& uncaught) {
            // An exception ends only the listener that threw it and does not count as a
            // cancellation.
            onError_(uncaught.value.Get());
        }
    }
    return isCancelled;
}

// A bare item that follows an argument is its creator.
std::vector<ProtectedValue> EventManager::ToScript(const JSEventArguments& arguments) {
    std::vector<ProtectedValue> values;
    // The items a, creator, b make two values: a goes through its creator, b is converted
    // directly. The first item of each round is taken as an argument whatever its kind, so an
    // address can have a creator too.
    for (auto item = arguments.begin(); item != arguments.end();) {
        const NJSVariant& argument = *item++;
        const bool hasCreator = item != arguments.end() && item->vt == kKindPointer;
        values.emplace_back(engine_, hasCreator ? Create(argument, reinterpret_cast<JSApiCreator>(item++->llVal))
                                                : bridge_.ToScript(argument));
    }
    return values;
}

JSValueRef EventManager::Create(const NJSVariant& argument, JSApiCreator creator) {
    // A zero that is not an address leaves the creator nothing to work on.
    if (argument.llVal == 0 && argument.vt != kKindPointer) return bridge_.ToScript(argument);
    NJSVariant made;
    JSApiObject type;
    Check(creator(made, &type, argument.llVal));
    // The extension object does not count its core object, so the script object holds the argument.
    return bridge_.Wrap(argument, Query<IJSExtentionObject>(ObjectIn(made)), ClassNameOf(ObjectIn(argument)));
}

// An object that the library does not know gives an empty name, which the bridge replaces when it
// builds the class.
QString EventManager::ClassNameOf(IUnknown* object) {
    JSApiObject type;
    JSApiHint hint;
    const bool isKnown = service_.WrapObject(true, object, &type) && service_.GetHint(type.typeId, &hint);
    return isKnown ? ToQString(hint.name) : QString();
}

}  // namespace standin
