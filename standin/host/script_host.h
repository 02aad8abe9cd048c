// The stand-in host: sets the library up over the stand-in application and runs scripts against it.
#pragma once

#include <iostream>

#include "standin/host/bridge.h"
#include "standin/host/event_manager.h"
#include "standin/host/host_services.h"
#include "standin/host/library.h"
#include "standin/host/listener_store.h"

namespace standin {

// Scripts run as this add-in.
inline constexpr JSContextEnv kAddInContext{1, 0};

// The library serves one host at a time.
class ScriptHost {
public:
    // console.log writes to `output`; uncaught errors go to `errors`.
    explicit ScriptHost(LibraryEntry library, std::ostream& output = std::cout, std::ostream& errors = std::cerr);

    // Runs a script and the promise jobs that it starts. False after an error that nothing caught.
    bool Run(const QString& source, const QString& fileName);
    // Whether the last run ended at an error of the script's own. After one that a listener or a promise job threw,
    // the script went on to its end.
    bool HasStopped() const { return hasStopped_; }
    // Serves a development environment until the application quits, unless it has already. False after an error that
    // nothing caught. Throws std::runtime_error when no environment waits under the connect string.
    bool ServeIde(const QString& connectString);
    // Prints a value that a script threw and nothing caught, and fails the run; the script itself goes on.
    void Report(JSValueRef thrown);

    // Makes a global of an object that needs no reference.
    void RegisterObject(const QString& name, JSApiRegistrar registrar, void* object);

    ScriptEngine& Engine() { return engine_; }
    Bridge& Values() { return bridge_; }
    INJSHostAppService& Service() { return *service_; }
    Application& TheApplication() { return *application_.Get(); }

private:
    struct Detacher {
        void operator()(INJSHostAppService* service) const { service->Detach(); }
    };

    void DefineConsole(std::ostream& output);
    void DefineHost();
    void DefineApplication();
    void DefineRootObjects();

    // In this order: script objects are released while the library still has its host, and the application goes last.
    ComPtr<Application> application_ = MakeCounted<Application>();
    ComPtr<HostServices> services_ = MakeCounted<HostServices>(TheApplication());
    std::unique_ptr<INJSHostAppService, Detacher> service_;
    ScriptEngine engine_;
    Bridge bridge_;
    EventManager events_{engine_, bridge_, *services_.Get(), *service_, [this](JSValueRef thrown) { Report(thrown); }};
    ListenerStore listeners_{engine_, bridge_, *services_.Get(), [this](JSValueRef thrown) { Report(thrown); }};

    std::ostream& errors_;
    QString fileName_;
    bool hasFailed_ = false;
    bool hasStopped_ = false;
};

}  // namespace standin
