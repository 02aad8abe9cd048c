/*
 * Chooses the folder for temporary files and makes up names in it. A folder set through
 * setTmpFilepath serves all later calls in the process, and a default under the home folder is
 * used until then. Folders may be created here, but the files themselves are not.
 */
#include <QDateTime>
#include <QDir>
#include <QUuid>

#include "extended/transfer/http_data.h"
#include "extended/transfer/local_files.h"

namespace jsapi {
namespace {

QString NewNameIn(const QString& folder, const char* prefix) {
    return folder + QDir::separator() + prefix + QUuid::createUuid().toString();
}

}  // namespace

// Null from the start, before any dynamic initialisation, so it can be tested at any time.
constinit QString* HttpData::m_sTempPath = nullptr;

// An empty path is accepted and brings back the default folder.
bool HttpData::setTmpFilepath(QString path) {
    if (HoldsNul(path)) return false;
    if (!m_sTempPath) m_sTempPath = new QString;
    *m_sTempPath = std::move(path);
    return true;
}

QString HttpData::getTmpFileDir() {
    // Returned as it was set, without being created here.
    if (m_sTempPath && !m_sTempPath->isEmpty()) return *m_sTempPath;
    const QString folder = QDir::homePath() + "/.local/share/Vantoria/tmp";
    QDir().mkdir(folder);  // the last level only: its parents belong to the suite
    return folder;
}

QString HttpData::getTmpFilepath() {
    return NewNameIn(getTmpFileDir(), "qt_temp");
}

QString HttpData::getTmpTimePath(const QString& purpose, bool withFile) {
    const QString moment = QString::number(QDateTime::currentMSecsSinceEpoch());
    // Two calls for one purpose within the same millisecond get the same folder; the UUID in the
    // file name keeps their files apart.
    const QString folder = getTmpFileDir() + u'/' + FolderNameFor(purpose) + u'/' + moment;
    QDir().mkpath(folder);
    return withFile ? NewNameIn(folder, "tmp_") : folder;
}

}  // namespace jsapi
