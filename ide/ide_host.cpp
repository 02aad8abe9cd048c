#include "ide/ide_host.h"

#include "ide/channel/ipc_server.h"
#include "platform/main_thread.h"
#include "runtime/qt_text.h"

CmnJdeIpcHost::~CmnJdeIpcHost() {
    ResetJdeIpcServer();
}

void CmnJdeIpcHost::Connect(const char16_t* connectString, const char16_t* applicationName,
                            JSApiRegistrar rootRegistrar, IUnknown* rootObject) {
    applicationName_.SetString(applicationName, -1);
    root_ = {rootRegistrar, rootObject};

    // Peers may rely on this: without a "#" both numbers are read from the whole text, and what is no number is 0.
    const QString text = ToQString(connectString);
    const int separator = text.indexOf(QLatin1Char('#'));
    connectId_ = text.left(separator).toLongLong();
    connectSubId_ = text.mid(separator + 1).toInt();

    RegisterRootObj(this);
}

void CmnJdeIpcHost::PostToMainThread(void (*function)()) {
    IShellService* const shell = scriptHost_ ? IJSApiHost::ShellService(scriptHost_) : nullptr;
    if (shell) CallOnMainThread(shell, function);
}

bool CmnJdeIpcHost::HandleRequest(NJdeIpcMessage& request, NJdeIpcMessage& reply) {
    // The request may destroy this object, so it runs on a copy of the root and a share in the table.
    const std::shared_ptr<JdeHandleTable> handles = handles_;
    try {
        ServeIdeRequest(root_, *handles, request, reply);
    } catch (...) {
        // The peer gets what the reply holds by now, and the application goes on.
    }
    return true;
}
