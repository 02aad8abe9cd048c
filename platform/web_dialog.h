// The script host's own binding of its web dialogs, over which the library makes extension objects.
#pragma once

#include "platform/host.h"

// No web dialog is modelled here: the class registers no member, and every call answers E_NOTIMPL.
struct DIVOZAZU_API JSWebDialog {
    static std::remove_pointer_t<JSApiRegistrar> GetProperties;
    static std::remove_pointer_t<JSApiGetOperation> GetInMainThread;
    static std::remove_pointer_t<JSApiSetOperation> SetInMainThread;
    static std::remove_pointer_t<JSApiExecuteOperation> ExecuteInMainThread;
};
