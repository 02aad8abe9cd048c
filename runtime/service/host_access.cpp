/*
 * Reaches the host's objects from anywhere: host, script application, runtime and extension
 * registry, each getter built on the one before and passing its null on. The service is created on
 * first use.
 */
#include "runtime/host_access.h"

#include "runtime/service/host_service.h"

IJSApiHost* GetHostApp() {
    return NJsApiHostAppService::Instance()->GetHostApp();
}

IJSHostApp* GetJsHostApp() {
    IJSApiHost* host = GetHostApp();
    return host ? IJSApiHost::HostApp(host, 0) : nullptr;
}

IJSApiRuntime* GetJsApiRuntime() {
    IJSHostApp* app = GetJsHostApp();
    return app ? IJSHostApp::Runtime(app) : nullptr;
}

IJSExtentionRegistry* GetExtensionRegistry() {
    IJSApiRuntime* runtime = GetJsApiRuntime();
    return runtime ? IJSApiRuntime::ExtensionRegistry(runtime) : nullptr;
}

IApplication* GetApplication() {
    return NJsApiHostAppService::Instance()->GetApplication();
}
