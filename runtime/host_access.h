// How the library finds the host. Each answer is borrowed, and null while there is no host.
#pragma once

#include "platform/application.h"
#include "platform/host.h"

IJSApiHost* GetHostApp();
IJSHostApp* GetJsHostApp();
IJSApiRuntime* GetJsApiRuntime();
IJSExtentionRegistry* GetExtensionRegistry();
// The automation Application object, fetched anew at every use.
IApplication* GetApplication();
