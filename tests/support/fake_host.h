// A host that the library is attached to for the length of a test.
#pragma once

#include "runtime/host_app_service.h"
#include "tests/support/fake_object.h"

// The roads from the host to its runtime, its two registries and the Application object are served; a test serves the
// rest. The extension registry makes the extension object itself the result, as VT_UNKNOWN. The host finds no module
// and knows no add-in.
struct FakeHost {
    FakeHost();
    ~FakeHost();

    FakeObject application;
    FakeObject typeIdRegistry;
    FakeObject extensionRegistry;
    FakeObject runtime;
    FakeObject hostApp;
    FakeObject host;
    INJSHostAppService* service;
};
