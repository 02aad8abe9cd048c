// The Office members that move any file between a server and a path of the script's choosing.
#include <QDir>

#include "extended/office/office_call.h"
#include "extended/office/office_members.h"
#include "extended/transfer/http_data.h"
#include "extended/transfer/local_files.h"
#include "platform/nrt.h"
#include "runtime/host_access.h"

using jsapi::HttpData;

namespace {

// Where an absolute, clean path leads, whose last elements need not exist yet.
QString ResolveLinks(const QString& path) {
    const QFileInfo entry(path);
    // The canonical path is empty for an entry that does not exist. The function then climbs to
    // the nearest folder that does and puts the remaining names back on: with /a/link leading to
    // /b, /a/link/new/x becomes /b/new/x.
    if (const QString resolved = entry.canonicalFilePath(); !resolved.isEmpty()) return resolved;
    // The root is its own parent, which ends the recursion.
    return entry.path() == path ? path : QDir(ResolveLinks(entry.path())).filePath(entry.fileName());
}

bool IsProtected(const QString& path) {
    return nrt::dirs::inJsAddonsDir(path) || nrt::dirs::inBlackDownloadDir(path) ||
           nrt::dirs::inPluginDownloadDir(path);
}

// The place of a download. The path that is written is one of those that are tested.
class Destination {
public:
    // Only the folder is resolved, so a last element that is itself a link keeps its name, and
    // IsForbidden follows it. The member named_ must stay declared before path_, whose initialiser
    // reads it.
    explicit Destination(const QString& path)
        : named_(QFileInfo(path).absoluteFilePath()), path_(ResolveLinks(named_.path()) + u'/' + named_.fileName()) {}

    QString NamedFolder() const { return named_.path(); }
    const QString& Path() const { return path_; }
    bool IsForbidden() const {
        // Tests the path as it was named, the path with its folder's links resolved and, when the
        // file itself is a link, the place it leads to. One protected place among them is enough
        // to refuse.
        return IsProtected(named_.filePath()) || IsProtected(QDir::cleanPath(path_)) ||
               (named_.isSymLink() && IsProtected(ResolveLinks(QFileInfo(path_).symLinkTarget())));
    }

private:
    QFileInfo named_;
    QString path_;
};

bool MayBeWritten(const QByteArray& body, const QString& url, const QString& name) {
    // Content that the check does not flag passes without a question. For the rest the host
    // decides, and without a host the answer is no.
    if (!nrt::nsafe::checkPEFile(body.constData(), static_cast<size_t>(body.size()))) return true;
    IJSHostApp* host = GetJsHostApp();
    return host && IJSHostApp::AllowsExecutableDownload(host, url, name);
}

QJsonObject Download(const QString& url, const QString& localPath, const QJsonObject& parameters) {
    // The system would take the path for the part before its NUL.
    if (jsapi::HoldsNul(localPath)) return Failure("write to localFile fail");
    QByteArray body;
    QJsonObject result;
    if (!HttpData().DownloadDatoFromServer(QUrl(url), body, parameters, result)) return result;
    const QString serversName = result.value("fileName").toString();
    // Without a local path the host is told the server's name, as the file then goes to a
    // generated temporary path.
    const QString name = localPath.isEmpty() ? serversName : localPath;
    if (IJSHostApp* host = GetJsHostApp()) IJSHostApp::NoteDownload(host, url, name);

    const Destination destination(localPath.isEmpty() ? HttpData::getTmpFilepath() : localPath);
    // The place is tested before EnsureFolderOf may create folders there. The content stays in
    // memory until all the tests have passed, so a refusal leaves no downloaded file behind.
    if (destination.IsForbidden()) {
        return Failure("forbidden to download files to the path " + destination.NamedFolder() +
                       ", you have the option to change the download path.");
    }
    QString path = destination.Path();
    if (!localPath.isEmpty() && !jsapi::EnsureFolderOf(path)) return Failure("no exists dir and mkdir fail");
    if (!MayBeWritten(body, url, name)) return Failure(serversName + " file type is not supported for downloading");
    return HttpData::WriteBufferToLocalFile(path, body) ? result : Failure("write to localFile fail", result);
}

QJsonObject Upload(const QString& url, const QString& localPath, const QJsonObject& parameters) {
    QByteArray content;
    if (jsapi::IsSpecialEntry(localPath)) {
        return Failure("read from localFile false: " + localPath + " is no plain file");
    }
    if (!HttpData::ReadBufferFromLocalFile(localPath, content)) return Failure("read from localFile false");
    QJsonObject result;
    const bool isUploaded = HttpData().UploadDataToServer(QUrl(url), content, parameters, result);
    // The local file goes only after a successful upload and at the script's request, so a failed
    // upload can be tried again.
    if (isUploaded && parameters["bDelLocalFile"].toBool()) QFile::remove(localPath);
    return result;
}

// Upload and Download have the same signature, so the type of one serves for both. The switch is
// tested before the parameters are parsed, so while it is off even malformed JSON gets the refusal
// below.
HRESULT RunFileTransfer(const MemberCall& call, decltype(&Upload) transfer) {
    if (call.arguments.count < 2) return S_FALSE;
    if (!nrt::ncmc::enable("SupportUnsafeFunc")) {
        return AnswerResult(call, Failure("This method has security vulnerabilities and is not recommended"));
    }
    return AnswerWithParameters(call, 2, std::bind_front(transfer, TextArgument(call, 0), TextArgument(call, 1)));
}

}  // namespace

HRESULT OfficeUploadFileToServer(const MemberCall& call) {
    return RunFileTransfer(call, Upload);
}

HRESULT OfficeDownloadFileFromServer(const MemberCall& call) {
    return RunFileTransfer(call, Download);
}

HRESULT OfficeSetTmpFilepath(const MemberCall& call) {
    if (call.arguments.count != 1) return S_FALSE;
    const QString path = TextArgument(call, 0);
    // An empty path changes nothing and leaves the result unset, with S_OK as the status.
    return path.isEmpty() ? S_OK : AnswerFlag(call, HttpData::setTmpFilepath(path));
}
