// What the members of the Office object work on, and the manager through which the host fills it.
#pragma once

#include <QString>

#include "platform/application.h"
#include "runtime/host_app_service.h"

// Ends with the process, and then removes the transfer folder with everything in it.
class OfficeContext {
public:
    OfficeContext();
    OfficeContext(const OfficeContext&) = delete;
    OfficeContext& operator=(const OfficeContext&) = delete;
    ~OfficeContext();

    // Has a reference that is never released: the application may be gone by the time the process exits.
    ICommandBars* commandBars = nullptr;
    // Borrowed.
    IApplication* application = nullptr;

private:
    QString transferFolderName_;
};

OfficeContext& GetOfficeContext();

// A path in the transfer folder. The name is one element, as LocalNameOf gives it; for an empty one, a name is made up.
QString TransferPathFor(const QString& localName);

// The first call initialises the manager too.
IApiEx_Mgr* GetApiExMgr();
