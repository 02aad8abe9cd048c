/*
 * Keeps script listeners and serves them to the library through two facets: the directory leads to
 * the store, whose slots add, remove, dispatch and list. Building a ListenerStore points the
 * static store facet at it and publishes the directory in HostServices, and destroying it undoes
 * both. Each listener is kept with its event and its caller's add-in id, which decide what a
 * removal or a dispatch reaches.
 */
#include "standin/host/listener_store.h"

#include "standin/array_elements.h"
#include "standin/host/script_function.h"

namespace standin {
namespace {

// Null for a value that is no script function.
JSObjectRef FunctionIn(const NJSVariant& value) {
    const auto function = Query<IScriptFunction>(ObjectIn(value));
    return function ? function->Function() : nullptr;
}

}  // namespace

ListenerStore::ListenerStore(ScriptEngine& engine, Bridge& bridge, HostServices& host,
                             std::function<void(JSValueRef)> onError)
    : engine_(engine), bridge_(bridge), host_(host), onError_(std::move(onError)) {
    using Table = VirtualTable<ListenerStore>;
    static const auto directoryTable = Table().Serve<&ListenerStore::Store>(IJSStoreDirectory::StoreOf);
    static const auto storeTable = Table()
                                       .Serve<&ListenerStore::Add>(IJSExtentionTypeStore::AddEventListener)
                                       .Serve<&ListenerStore::Remove>(IJSExtentionTypeStore::RemoveEventListener)
                                       .Serve<&ListenerStore::Dispatch>(IJSExtentionTypeStore::DispatchEvent)
                                       .Serve<&ListenerStore::GetAllEventInfo>(IJSExtentionTypeStore::GetAllEventInfo);
    // The facet is static, so an address that the library already holds now leads to this
    // instance. Of several stores, the one built last is served.
    store_ = storeTable.FacetOf(this);
    directory_ = directoryTable.FacetOf(this);
    host_.SetStoreDirectory(directory_.As<IJSStoreDirectory>());
}

ListenerStore::~ListenerStore() {
    static const VirtualTable<ListenerStore> unserved;
    // The library may still hold the facet's address, so it gets an empty table and no object
    // instead of a pointer to this one.
    store_ = unserved.FacetOf(nullptr);
    host_.SetStoreDirectory(nullptr);
}

void ListenerStore::Add(const QString& event, const JSContextEnv& context, NJSVariant* listener, NJSVariant* error) {
    const JSObjectRef function = FunctionIn(*listener);
    // Checked before Remove, so a refused value leaves the list as it was. Remove would take an
    // empty one for all of the caller's listeners.
    if (!function) {
        error->SetString(u"a listener must be a function");
        throw Refusal{E_INVALIDARG};
    }
    // Adding a function again keeps one entry, which moves to the end and is called last.
    Remove(event, context, listener);
    listeners_.push_back({event, context.addInId, {engine_, function}});
}

void ListenerStore::Remove(const QString& event, const JSContextEnv& context, NJSVariant* listener) {
    std::erase_if(listeners_, [&](const Listener& kept) {
        // Functions are compared by identity, and only within the caller's own add-in. A value
        // that is no function gives null, which matches nothing, as Add stores no null.
        return kept.event == event && kept.addInId == context.addInId &&
               (listener->vt == VT_EMPTY || kept.function.Object() == FunctionIn(*listener));
    });
}

void ListenerStore::Dispatch(const QString& event, JSContextEnv* scope, const std::vector<NJSVariant>& arguments) {
    std::vector<ProtectedValue> kept;
    std::vector<JSValueRef> values;
    for (const NJSVariant& argument : arguments) {
        // The collector does not look into a vector's memory, so `kept` protects each converted
        // value until the dispatch ends, while `values` has the bare references that Call takes.
        values.push_back(kept.emplace_back(engine_, bridge_.ToScript(argument)).Get());
    }
    // A copy, as a listener may add or remove listeners.
    for (const Listener& listener : std::vector(listeners_)) {
        // A scope with add-in 3 skips a listener of add-in 4. A scope with kNoAddIn reaches the
        // listeners of all.
        if (listener.event != event || (scope->addInId != kNoAddIn && scope->addInId != listener.addInId)) continue;
        // Caught for each listener, so that one that throws does not keep the later ones from
        // their call.
        try {
            engine_.Call(listener.function.Object(), values);
        } catch (const ScriptException& uncaught) {
            onError_(uncaught.value.Get());
        }
    }
}

void ListenerStore::GetAllEventInfo(NJSVariant* result) const {
    // One dimension with lower bound 0. Two listeners to one event give its name twice.
    nwf::NComVariant events = MakeVariantArray({{static_cast<uint32_t>(listeners_.size()), 0}});
    for (int32_t index = 0; const Listener& listener : listeners_) {
        const nwf::NComVariant event = TextVariant(listener.event);
        // The array stores a copy, so `event` can be freed at the end of each turn.
        Check(SafeArrayPutElement(events.parray, &index, &event));
        ++index;
    }
    Check(result->AttachVariant(events));
}

}  // namespace standin
