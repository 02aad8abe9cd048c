/*
 * Sets the library up over the host's services, fills the script engine's global scope through the
 * bridge, and then runs sources against it. The constructor does all the wiring once, and Run and
 * ServeIde only drive what it left. Errors reach Report by two routes: Run catches what the script
 * itself throws, while the rejection, event and listener callbacks hand in what is thrown apart
 * from it. Report sets hasFailed_, which Run and ServeIde clear before their work and turn into
 * their result.
 */
#include "standin/host/script_host.h"

#include <QCoreApplication>

namespace standin {
namespace {

// Arrays and plain objects are shown as JSON, the library's objects by their class.
constexpr char kMakeConsole[] = R"js(writeLine => {
    const isData = value => Array.isArray(value) || Object.getPrototypeOf(value ?? 0) === Object.prototype;
    const show = value => {
        try {
            if (value instanceof Date) return value.toISOString();
            return isData(value) ? JSON.stringify(value) : String(value);
        } catch {
            return Object.prototype.toString.call(value);
        }
    };
    return {log: (...values) => writeLine(values.map(show).join(" "))};
})js";

// Flushed at once, as another process may be waiting for it.
void WriteLine(std::ostream& stream, const QString& line) {
    stream << line.toStdString() << std::endl;
}

}  // namespace

// Members are built in the order of their declaration, so services_ exists before Host() is called
// on it, and engine_ and service_ before the bridge takes them. Both streams are kept by reference
// and must outlive the host.
ScriptHost::ScriptHost(LibraryEntry library, std::ostream& output, std::ostream& errors)
    : service_(library(services_->Host())), bridge_(engine_, *service_, kAddInContext), errors_(errors) {
    service_->InitTypeTables();
    service_->GetApiExMgr()->Initialize();  // an earlier host may have left its own application there
    DefineConsole(output);
    DefineHost();
    DefineApplication();
    DefineRootObjects();
    engine_.OnUnhandledRejection([this](JSValueRef reason) { Report(reason); });
}

bool ScriptHost::Run(const QString& source, const QString& fileName) {
    fileName_ = fileName;
    hasFailed_ = false;
    hasStopped_ = false;
    try {
        engine_.Evaluate(source, fileName);
    } catch (const ScriptException& uncaught) {
        Report(uncaught.value.Get());
        hasStopped_ = true;
        return false;
    }
    // Reaching the end is not yet success: a listener or promise job may have gone through Report
    // in the meantime.
    return !hasFailed_;
}

bool ScriptHost::ServeIde(const QString& connectString) {
    // In Qt a quit before exec() has no effect, so the loop must not be entered for an application
    // that is already gone.
    if (application_->HasQuit()) return true;
    hasFailed_ = false;
    service_->ConnectIde(WideView(connectString).data());
    QCoreApplication::exec();
    // The library reports a failed hello only by ending the event loop.
    if (!application_->HasQuit()) {
        throw std::runtime_error("no development environment waits under " + connectString.toStdString());
    }
    return !hasFailed_;
}

// Throws nothing, so the callbacks that end here return normally. A value without a place of its
// own, such as a thrown string, is described with the file name of the last Run.
void ScriptHost::Report(JSValueRef thrown) {
    WriteLine(errors_, engine_.Describe(thrown, fileName_));
    hasFailed_ = true;
}

// The empty variant gives the wrapper no reference to hold, so `object` must live for as long as
// scripts can reach the global.
void ScriptHost::RegisterObject(const QString& name, JSApiRegistrar registrar, void* object) {
    Require(registrar != nullptr);
    bridge_.DefineGlobal(name, bridge_.Wrap(NJSVariant(), object, {registrar}, name));
}

void ScriptHost::DefineConsole(std::ostream& output) {
    // front() needs at least one argument. The script side sees to that by passing one joined
    // string, which is empty for a bare console.log().
    const JSObjectRef writeLine = engine_.MakeFunction([this, &output](JSObjectRef, ScriptArguments line) {
        WriteLine(output, engine_.ToText(line.front()));
        return engine_.Undefined();
    });
    // Evaluating the source yields a function, and calling that with writeLine yields the console,
    // so writeLine itself never becomes a global. For example, console.log("a", [1, 2]) writes: a
    // [1,2]
    bridge_.DefineGlobal("console", engine_.Call(engine_.ToObject(engine_.Evaluate(kMakeConsole)), {writeLine}));
}

void ScriptHost::DefineHost() {
    const JSObjectRef host = engine_.MakeObject();
    engine_.Set(host, "on", engine_.MakeFunction([this](JSObjectRef, ScriptArguments arguments) {
        events_.On(arguments);
        return engine_.Undefined();
    }));
    bridge_.DefineGlobal("host", host);
}

void ScriptHost::DefineApplication() {
    NJSVariant application;
    application.SetDispatch(application_->Dispatch());

    JSApiObject globalType;
    service_->GetGlobalObject(true, &globalType);
    // The application is wrapped twice under different types: here so that scripts reach the
    // global type's members without a prefix, and below as the object named Application.
    bridge_.MakeMembersGlobal(bridge_.Wrap(application, application.pdispVal, globalType));

    JSApiObject applicationType;
    service_->GetApplicationObject(true, &applicationType);
    bridge_.DefineGlobal("Application", bridge_.ToScript(application, applicationType));
}

void ScriptHost::DefineRootObjects() {
    static const auto table =
        VirtualTable<ScriptHost>().Serve<&ScriptHost::RegisterObject>(IJSRootRegistrar::RegisterObject);
    // The facet is a local, so its pointer is good only until RegisterOfficeObject returns. The
    // table is static because the facet merely points into it.
    Facet registrar = table.FacetOf(this);
    service_->RegisterOfficeObject(registrar.As<IJSRootRegistrar>());
}

}  // namespace standin
