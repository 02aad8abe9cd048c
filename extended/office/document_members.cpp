// The Office members that open and save workbooks.
#include "extended/office/documents.h"
#include "extended/office/file_formats.h"
#include "extended/office/office_call.h"
#include "extended/office/office_context.h"
#include "extended/office/office_members.h"
#include "extended/office/save_dialog.h"
#include "extended/transfer/http_data.h"
#include "extended/transfer/local_files.h"
#include "runtime/host_access.h"

using jsapi::HttpData;

namespace {

// The file is treated as a transfer copy and goes whether or not it opened, so the outcome is kept
// before the removal. Do not hand in a path that the user wants to keep.
bool OpenAndRemove(const QString& path, const OpenOptions& options) {
    const bool isOpen = OpenDocumentFromLocalFile(path, options);
    QFile::remove(path);
    return isOpen;
}

// A failed download answers what the transfer has put into the result, and nothing is opened. The
// later failures add their message to that same result, so the fields that the transfer reported
// are kept.
QJsonObject OpenFromServer(const QString& url, const QJsonObject& parameters) {
    QByteArray body;
    QJsonObject result;
    if (!HttpData().DownloadDatoFromServer(QUrl(url), body, parameters, result)) return result;

    const OpenOptions options{.readOnly = parameters["readOnly"].toBool(),
                              .password = parameters["password"].toString()};
    const QString name = jsapi::LocalNameOfServers(result.value("fileName").toString());
    // Without a usable name from the server the address decides: one that ends in /report.xls
    // gives ".xls".
    const QString extension = ExtensionOf(name.isEmpty() ? url : name);
    // Memory is used when the script asks for it and the format allows it. A .xlsx goes on to the
    // file below even with the flag set.
    if (parameters["isNoTmpFile"].toBool() && CanOpenFromMemory(extension)) {
        return OpenDocumentFromQByteArray(body, options) ? result : Failure("OpenDocumentFromQByteArray fail", result);
    }

    QString path = TransferPathFor(name);
    // A generated path gets an extension that the application knows, and no other: an address
    // ending in /get.php adds nothing.
    if (name.isEmpty() && IsOpenableExtension(extension)) path += extension;
    if (!HttpData::WriteBufferToLocalFile(path, body)) return Failure("save to LocalFile fail", result);
    return OpenAndRemove(path, options) ? result : Failure("openDocument fail", result);
}

QJsonObject SaveToServer(IWorkbook* workbook, const QString& url, const QJsonObject& parameters) {
    const QString fileName = parameters["fileName"].toString();
    const bool noTmpFile = parameters["isNoTmpFile"].toBool();
    const std::optional<QByteArray> bytes = SaveDocumentToByteArray(workbook, noTmpFile, fileName);
    if (!bytes) return Failure(noTmpFile ? "SaveDocumentToByteArray fail(noTmpFile)" : "SaveDocumentToByteArray fail");

    QJsonObject result;
    const bool isUploaded = HttpData().UploadDataToServer(QUrl(url), *bytes, parameters, result);
    // Behind SaveDocumentToByteArray the delivery ended once the bytes were read, so a failed
    // upload can only be noted here. Without a temporary file no SaveAs has run that would have to
    // be taken back.
    if (!isUploaded && !noTmpFile) NoteLostSave(workbook, fileName);
    return result;
}

QString AskForFileName(const QString& suggestion) {
    QString name = ShowSaveAsDialog(GetHostApp(), suggestion);
    // The default extension of a suggestion that has none is a bare dot.
    if (name.endsWith(u'.')) name.chop(1);
    // "Book1." becomes "Book1", to which SaveDocumentToLocalFile then appends the native
    // extension. An empty name makes SaveActiveDocument give up without saving.
    return name;
}

bool SaveActiveDocument(QString fileName, const QString& suggestion) {
    // The workbook comes first, so that no dialog appears when there is nothing to save.
    const ComPtr<IWorkbook> workbook = FetchActiveWorkbook();
    if (!workbook) return false;
    if (fileName.isEmpty()) fileName = AskForFileName(suggestion);
    return !fileName.isEmpty() && SaveDocumentToLocalFile(workbook.Get(), fileName);
}

}  // namespace

HRESULT OfficeOpenDocument(const MemberCall& call) {
    if (call.arguments.count < 2) return S_FALSE;
    const OpenOptions options{
        .readOnly = FlagArgument(call, 1), .password = TextArgument(call, 2), .addToRecent = true};
    return AnswerFlag(call, OpenDocumentFromLocalFile(TextArgument(call, 0), options));
}

HRESULT OfficeOpenDocumentRemote(const MemberCall& call) {
    if (call.arguments.count != 2) return S_FALSE;
    // Asked before the download, so that nothing is fetched for an application that has no
    // workbooks object to open it with.
    if (!FetchWorkbooks()) return AnswerFlag(call, false);
    const QString url = TextArgument(call, 0);
    const QString path = HttpData().DownloadFile(url, TransferPathFor(jsapi::LocalNameOf(url)));
    return AnswerFlag(call, !path.isEmpty() && OpenAndRemove(path, {.readOnly = FlagArgument(call, 1)}));
}

HRESULT OfficeOpenDocumentFromServer(const MemberCall& call) {
    if (call.arguments.count == 0) return S_FALSE;
    // The address is bound as the first argument, which leaves the parsed parameters for
    // AnswerWithParameters to fill in.
    return AnswerWithParameters(call, 1, std::bind_front(OpenFromServer, TextArgument(call, 0)));
}

// Unlike the other members, this one tells a failure by its status too.
HRESULT OfficeSaveAs(const MemberCall& call) {
    // Both arguments may be left out: an empty file name brings up the dialog, with the second
    // argument as its suggestion.
    const bool isSaved = SaveActiveDocument(TextArgument(call, 0), TextArgument(call, 1));
    AnswerFlag(call, isSaved);
    return isSaved ? S_OK : S_FALSE;
}

// The passwords and the font switch are registered, and have no effect.
HRESULT OfficeSaveURL(const MemberCall& call) {
    if (call.arguments.count < 2) return S_FALSE;
    const QUrl url(TextArgument(call, 0));
    const QString fileName = TextArgument(call, 1);
    // "plan" is sent as "plan.sht", the same extension that SaveDocumentToLocalFile gives the file
    // on disk, while "plan.csv" is sent as it is.
    const QString sentName = ExtensionOf(fileName).isEmpty() ? fileName + kNativeExtension : fileName;
    const auto upload = [&](const QString& path) { return HttpData().UploadFile(url, path, sentName); };
    // An empty name is refused before anything is saved. The upload has to finish inside the
    // lambda, because DeliverActiveDocument removes the file as soon as it returns.
    return AnswerFlag(call, !fileName.isEmpty() && DeliverActiveDocument(fileName, upload));
}

HRESULT OfficeSaveDocumentToServer(const MemberCall& call) {
    if (call.arguments.count == 0) return S_FALSE;
    const ComPtr<IWorkbook> workbook = FetchActiveWorkbook();
    if (!workbook) {
        call.result->SetString(u"");
        return E_FAIL;
    }
    // The workbook is bound as a plain pointer. The ComPtr above holds it until the operation,
    // which runs within this call, has ended.
    return AnswerWithParameters(call, 1, std::bind_front(SaveToServer, workbook.Get(), TextArgument(call, 0)));
}
