// Reading files, making their folders, and taming names that come from outside.
#pragma once

#include <QFile>
#include <optional>

namespace jsapi {

// None when fewer bytes come, or when so many do not fit a byte array.
std::optional<QByteArray> ReadExactly(QIODevice& device, qint64 size);

// Opens the file too. After a failure its errorString tells why.
std::optional<QByteArray> ReadWholeFile(QFile& file);

// Makes the folder before the path's last "/", with all its parents, unless it exists.
bool EnsureFolderOf(const QString& path);

// The name of the folder, in the temporary folder, that HttpData::getTmpTimePath uses for the purpose.
QString FolderNameFor(const QString& purpose);

// The last element of the name, which cannot lead out of a folder. Empty when that is no usable name.
QString LocalNameOf(const QString& name);

// The same for the "fileName" of a download, which may still have its quotes and the header's later parameters.
QString LocalNameOfServers(const QString& name);

}  // namespace jsapi
