#include "extended/transfer/local_files.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

#include "extended/transfer/http_data.h"

namespace jsapi {
namespace {

// A byte array's size is an int, from which its own header is taken too.
constexpr qint64 kLargestByteArray = std::numeric_limits<int>::max() - 64;

// A link that leads nowhere has its name all the same.
bool IsTaken(const QString& name) {
    const QFileInfo entry(name);
    return entry.exists() || entry.isSymLink();
}

}  // namespace

std::optional<QByteArray> ReadExactly(QIODevice& device, qint64 size) {
    if (size == 0) return QByteArray();
    if (size > kLargestByteArray) return std::nullopt;
    QByteArray bytes = device.read(size);
    return bytes.size() == size ? std::optional(std::move(bytes)) : std::nullopt;
}

std::optional<QByteArray> ReadWholeFile(QFile& file) {
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return ReadExactly(file, file.size());
}

bool EnsureFolderOf(const QString& path) {
    const QString folder = path.section(u'/', 0, -2);
    return QDir(folder).exists() || QDir().mkpath(folder);
}

QString FolderNameFor(const QString& purpose) {
    return QString::fromLatin1(purpose.toLocal8Bit().toBase64());
}

QString LocalNameOf(const QString& name) {
    const QString last = name.mid(std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1);
    const auto isControl = [](QChar character) { return character.category() == QChar::Other_Control; };
    return last == u"." || last == u".." || std::ranges::any_of(last, isControl) ? QString() : last;
}

QString LocalNameOfServers(const QString& name) {
    const QString value = name.trimmed();
    const int closingQuote = value.startsWith(u'"') ? value.indexOf(u'"', 1) : -1;
    if (closingQuote > 0) return LocalNameOf(value.mid(1, closingQuote - 1));
    // The name may come from a URL, where a semicolon, as in "a;b.xlsx", need not begin a parameter.
    const int parameters = value.indexOf(QRegularExpression(R"(;(\s|[^;=]*=|$))"));
    return LocalNameOf(value.left(parameters).trimmed());
}

bool HttpData::ReadBufferFromLocalFile(QString path, QByteArray& data) {
    QFile file(path);
    const std::optional<QByteArray> content = ReadWholeFile(file);
    if (content) data = *content;
    return content.has_value();
}

bool HttpData::WriteBufferToLocalFile(QString& path, const QByteArray& data) {
    path = noRepetitionFileName(path);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    const bool isWritten = file.write(data) == data.size();
    file.close();
    if (isWritten && file.error() == QFile::NoError) return true;
    file.remove();
    return false;
}

QString HttpData::noRepetitionFileName(QString name) {
    const QString suffix = QFileInfo(name).suffix();
    const int stemLength = name.size() - (suffix.isEmpty() ? 0 : suffix.size() + 1);
    QString candidate = name;
    for (int number = 1; IsTaken(candidate); ++number) {
        candidate = QString(name).insert(stemLength, u'(' + QString::number(number) + u')');
    }
    return candidate;
}

bool HttpData::removeAllFilesAndDirFromDir(const QString& path) {
    const QDir folder(path);
    // Cleaned, as a link that is followed by "/" would pass for the folder that it leads to.
    if (path.isEmpty() || !folder.exists() || QFileInfo(QDir::cleanPath(path)).isSymLink()) return false;
    const auto remove = [](const QFileInfo& entry) {
        return entry.isDir() && !entry.isSymLink() ? removeAllFilesAndDirFromDir(entry.absoluteFilePath())
                                                   : QFile::remove(entry.absoluteFilePath());
    };
    const QFileInfoList entries = folder.entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::AllDirs | QDir::NoDotAndDotDot, QDir::DirsFirst);
    return std::ranges::all_of(entries, remove) && QDir().rmdir(path);
}

}  // namespace jsapi
