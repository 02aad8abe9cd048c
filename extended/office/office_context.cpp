/*
 * Holds the process-wide Office context and makes the paths for transfer files. The context is
 * built on first use, and creating the manager in GetApiExMgr is what gives it its application.
 * Its destructor clears the transfer folder.
 */
#include "extended/office/office_context.h"

#include <QDir>

#include "extended/transfer/http_data.h"
#include "extended/transfer/local_files.h"
#include "runtime/host_access.h"

using jsapi::HttpData;

namespace {

constexpr char kTransferPurpose[] = "shtjs";

struct NApiEx_Mgr_Sht final : IApiEx_Mgr {
    NApiEx_Mgr_Sht() { Initialize(); }

    void Initialize() override { GetOfficeContext().application = GetApplication(); }
};

}  // namespace

// Naming the folder here makes Qt's text codecs before the context, so they are still there for its destructor.
OfficeContext::OfficeContext() : transferFolderName_(jsapi::FolderNameFor(kTransferPurpose)) {}

OfficeContext::~OfficeContext() {
    HttpData::removeAllFilesAndDirFromDir(HttpData::getTmpFileDir() + u'/' + transferFolderName_);
}

OfficeContext& GetOfficeContext() {
    static OfficeContext context;
    return context;
}

QString TransferPathFor(const QString& localName) {
    if (localName.isEmpty()) return HttpData::getTmpTimePath(kTransferPurpose, true);
    // With a name, the generated path serves as the folder, so the file keeps its own name.
    return HttpData::getTmpTimePath(kTransferPurpose, false) + QDir::separator() + localName;
}

IApiEx_Mgr* GetApiExMgr() {
    static NApiEx_Mgr_Sht manager;
    return &manager;
}
