/*
 * Links fakes into the road from host to registries and attaches the library to it until
 * destruction. Attaching happens in the initializer list, when the host fake serves only its
 * IUnknown entries, so the type tables are set up last, once the road is served.
 */
#include "tests/support/fake_host.h"

FakeHost::FakeHost() : service(InitJsApiHostService(host.As<IJSApiHost>())) {
    application.Answers(IApplication::kIid).Answers(IDispatch::kIid);
    host.Link(IJSApiHost::ApplicationObject, application).Link(IJSApiHost::HostApp, hostApp);
    hostApp.Link(IJSHostApp::Runtime, runtime);
    runtime.Link(IJSApiRuntime::TypeIdRegistry, typeIdRegistry)
        .Link(IJSApiRuntime::ExtensionRegistry, extensionRegistry);

    hostApp.Serve(IJSHostApp::FindModuleEntry, [](auto...) { return nullptr; })
        .Serve(IJSHostApp::CallerState, [](int32_t) { return nullptr; });
    runtime.Serve(IJSApiRuntime::AddInContext, [](int32_t) { return nullptr; });

    typeIdRegistry.Serve(IJSTypeIdRegistry::NewTypeId, [](intptr_t) {
        // The library keeps its ids for the life of the process, so they are never given out twice.
        static int32_t next = 30000;
        return next++;
    });
    extensionRegistry.Serve(IJSExtentionRegistry::WrapObject,
                            [](IJSExtentionObject* object, NJSVariant* result, int64_t coreValue, JSApiObject*) {
                                // The core arrives as an integer and is set before Initialize,
                                // which can then already use it.
                                object->SetCoreObject(reinterpret_cast<void*>(coreValue));
                                object->Initialize();
                                result->AttachUnknown(object);
                                return S_OK;
                            });
    service->InitTypeTables();
}

FakeHost::~FakeHost() {
    // Runs while the fakes still exist, so references returned here count before their destructors
    // check the balance.
    service->Detach();
}
