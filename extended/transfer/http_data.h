// Blocking HTTP transfers, and the temporary files that they use.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

#include "platform/types.h"

// Q_OBJECT would define tr and trUtf8 inline, and so leave them out of the exports.
#pragma push_macro("QT_TR_FUNCTIONS")
#undef QT_TR_FUNCTIONS
#define QT_TR_FUNCTIONS

namespace jsapi {

// Other modules link against these members, so their spellings stay and what is passed by value stays so.
//
// A transfer holds its body in memory, has no time-out and processes the calling thread's events until it has ended.
// A reply fails as soon as its body passes 2 GiB, inflated, or a sixteenth of that where it becomes text, and once its
// headers pass 256 KiB together. A text that goes into JSON counts as its JSON takes it, escapes and the replacement
// of each byte that is no part of a character included. A body to send that would pass 2 GiB is not sent. A file to
// send must be a plain one, and a local path that holds a NUL is refused.
// It follows up to 20 redirects, to http and https only; an upload is posted again to each target.
class DIVOZAZU_API HttpData : public QObject {
    Q_OBJECT

public:
    HttpData();
    ~HttpData() override;

    static QString tr(const char* text, const char* disambiguation = nullptr, int count = -1);
    static QString trUtf8(const char* text, const char* disambiguation = nullptr, int count = -1);

    // Whether the transfers set this header themselves, so that "customHeadData" may not. Case matters.
    bool isStandardHttpHeadKey(QString name);

    // Downloads. An empty body is a failure. A URL that is neither http nor https may name a local file.

    // Parameters: "customHeadData", "isGetResponseHead". Result: "result", "fileName", "responseHead", "errorMsg".
    bool DownloadDatoFromServer(QUrl url, QByteArray& data, QJsonObject parameters, QJsonObject& result);
    // Answers the file written, which after a redirect is named for the target. A failure answers the empty text and
    // leaves a file at `path` as it was. An empty path asks for a temporary file.
    QString DownloadFile(QString url, QString path);
    bool DownloadFileToMem(QString url, QByteArray& data, QString& redirectTarget);
    // Sets "filedata" and, after a redirect, "redirectionUrl".
    bool DownloadFile_Base(QString url, QMap<QString, QByteArray>& download);

    // Uploads of a raw body. A header list is "name,value,name,value", or one item, which is sent as "filename".

    bool UploadFile(QUrl url, QString localPath, QString headerList);
    bool UploadFileFromMem(QUrl url, const QByteArray& data, const QString& headerList);
    // The headers are a JSON object or a header list. Answers the response, or the empty text for a failure.
    QString UploadFileAndGetData(QUrl url, QString localPath, QString headerText);

    // Uploads of a multipart form.

    // Parameters: "fileName", "customFromData", "customHeadData", "isGetBodyResult", "isGetResponseHead".
    // Result: "result", "responseBody", "responseHead", "errorMsg".
    bool UploadDataToServer(QUrl url, QByteArray data, QJsonObject parameters, QJsonObject& result);
    // Answers the response, or the empty text for a failure.
    QString FormDataUploadFile(QUrl url, QString filePath, QString fileName);

    // Local files

    static bool ReadBufferFromLocalFile(QString path, QByteArray& data);
    // Never replaces a file: `path` becomes the name that was used.
    static bool WriteBufferToLocalFile(QString& path, const QByteArray& data);
    // The name itself while it is free, then "a(1).txt", "a(2).txt" and so on.
    static QString noRepetitionFileName(QString name);
    // Follows no link, and stops at the first entry that cannot be removed.
    static bool removeAllFilesAndDirFromDir(const QString& path);

    // Temporary files. A folder that cannot be made is answered all the same.

    // The empty text brings the default back.
    static bool setTmpFilepath(QString path);
    static QString getTmpFileDir();
    static QString getTmpFilepath();
    // Makes a folder for this moment inside the one for the purpose; answers it, or a new name inside it.
    static QString getTmpTimePath(const QString& purpose, bool withFile);

    // The meta-object records no parameter names.
Q_SIGNALS:
    void DownloadFinish(QString);

public Q_SLOTS:
    void HttpReadyRead();
    void LoadProgress(qint64, qint64);

private:
    // Null until a folder is chosen. It is never destroyed, since folders are cleaned up while the process exits.
    static QString* m_sTempPath;
};

}  // namespace jsapi

#pragma pop_macro("QT_TR_FUNCTIONS")
