/*
 * Hands the host three operations that are set but do nothing except fail, so a call through them
 * gets a status instead of reaching an unset pointer.
 */
#include "platform/web_dialog.h"

void JSWebDialog::GetProperties(void*, const JSContextEnv&, JSApiGetOperation& get, JSApiSetOperation& set,
                                JSApiExecuteOperation& execute, IJSPropertyList*) {
    get = &GetInMainThread;
    set = &SetInMainThread;
    execute = &ExecuteInMainThread;
}

// Neither the result nor the error is written here, so the status is the whole answer.
HRESULT JSWebDialog::GetInMainThread(bool, const JSContextEnv&, int, void*, NJSVariant&, JSApiObject*, NJSVariant&) {
    return E_NOTIMPL;
}

HRESULT JSWebDialog::SetInMainThread(const JSContextEnv&, int, void*, NJSVariant&, NJSVariant&) {
    return E_NOTIMPL;
}

HRESULT JSWebDialog::ExecuteInMainThread(bool, const JSContextEnv&, int, void*, JSApiArguments&, NJSVariant&,
                                         JSApiObject*, NJSVariant&) {
    return E_NOTIMPL;
}
