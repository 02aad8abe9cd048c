// The way into the application's script development environment.
#pragma once

#include "extended/ideobjects/ide_status.h"
#include "platform/script_projects.h"

// Succeeds only when there is an environment and scripts may reach it. The service is borrowed.
inline HRESULT EnterScriptEnvironment(INApplicationCore* application, IJdeService*& service) {
    service = application ? INApplicationCore::ScriptEnvironment(application, 1) : nullptr;
    if (!service) return E_FAIL;
    return IJdeService::IsOpenToScripts(service) != 0 ? S_OK : kIdeInvalidCall;
}
