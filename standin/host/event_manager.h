// The host's end of the application's events: keeps the listeners that scripts add, and calls them.
#pragma once

#include "platform/app_events.h"
#include "standin/host/bridge.h"
#include "standin/host/host_services.h"

namespace standin {

// The library is connected to the application's events for as long as this lives.
class EventManager {
public:
    // Gets what a listener throws.
    using ErrorHandler = std::function<void(JSValueRef thrown)>;

    EventManager(ScriptEngine& engine, Bridge& bridge, HostServices& host, INJSHostAppService& service,
                 ErrorHandler onError);
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;
    ~EventManager();

    // `host.on(name, listener)`. Listeners run in the order in which they were added; one cancels by returning false.
    void On(ScriptArguments arguments);

private:
    void RegisterEvent(const QString& name) { listeners_.try_emplace(name); }
    bool HasListeners(const QString& name) const { return listeners_.contains(name) && !listeners_.at(name).empty(); }
    void Fire(const QString& name, JSEventArguments* arguments);
    int32_t FireWithCancel(const QString& name, JSEventArguments* arguments, VARIANT_BOOL* cancel);
    void SetEventInt(int32_t value) { eventInt_ = value; }
    int32_t GetEventInt() const { return eventInt_; }

    // Whether any of them returned false.
    bool CallListeners(const QString& name, const JSEventArguments& arguments);
    std::vector<ProtectedValue> ToScript(const JSEventArguments& arguments);
    JSValueRef Create(const NJSVariant& argument, JSApiCreator creator);
    QString ClassNameOf(IUnknown* object);

    ScriptEngine& engine_;
    Bridge& bridge_;
    HostServices& host_;
    INJSHostAppService& service_;
    ErrorHandler onError_;
    Facet manager_;
    std::map<QString, std::vector<ProtectedValue>> listeners_;  // has every name that the library has registered
    int32_t eventInt_ = 0;
};

}  // namespace standin
