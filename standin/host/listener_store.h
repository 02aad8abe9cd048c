// Keeps the listeners that scripts add to dynamic extension objects, and calls them. One store serves every class.
#pragma once

#include "standin/host/bridge.h"
#include "standin/host/host_services.h"

namespace standin {

class ListenerStore {
public:
    // `onError` gets what a listener throws.
    ListenerStore(ScriptEngine& engine, Bridge& bridge, HostServices& host, std::function<void(JSValueRef)> onError);
    ListenerStore(const ListenerStore&) = delete;
    ListenerStore& operator=(const ListenerStore&) = delete;
    ~ListenerStore();

private:
    struct Listener {
        QString event;
        int32_t addInId;
        ProtectedValue function;
    };

    IJSExtentionTypeStore* Store() const { return store_.As<IJSExtentionTypeStore>(); }

    void Add(const QString& event, const JSContextEnv& context, NJSVariant* listener, NJSVariant* error);
    // An empty value stands for all of the caller's listeners to the event.
    void Remove(const QString& event, const JSContextEnv& context, NJSVariant* listener);
    void Dispatch(const QString& event, JSContextEnv* scope, const std::vector<NJSVariant>& arguments);
    // The event of each listener.
    void GetAllEventInfo(NJSVariant* result) const;

    // The library keeps the store's address for the life of the process, so each host serves the same one.
    static constinit inline Facet store_{};

    ScriptEngine& engine_;
    Bridge& bridge_;
    HostServices& host_;
    std::function<void(JSValueRef)> onError_;
    Facet directory_;
    std::vector<Listener> listeners_;
};

}  // namespace standin
