// Reading files, making their folders, and taming names that come from outside.
#pragma once

#include <QFile>
#include <optional>

namespace jsapi {

// The most that a transfer holds of a body or of a file: what a byte array can take. Tests lower it.
qint64 LargestBody();
void SetLargestBody(qint64 size);
// The most of a body that becomes text, a share of the largest body. Where the text goes into JSON, it is counted as
// TextSizeOf counts.
qint64 LargestText();
// What the bytes from `from` on take once they are text in JSON, decoded as QString::fromUtf8 decodes them: a control
// character is escaped in up to six, and a byte that is no part of a valid character becomes U+FFFD, three bytes.
qint64 TextSizeOf(const QByteArray& bytes, int from = 0);
// The same for bytes that more will follow, where a character that the end cuts short is left for the next count,
// which starts at `end`.
struct TextCount {
    qint64 size;
    int end;
};
TextCount CountTextSoFar(const QByteArray& bytes, int from);
// The most that the headers of a reply, as Qt gathers them, take together, well under what common clients allow.
// Tests lower it.
qint64 LargestHeader();
void SetLargestHeader(qint64 size);

// Whether the path holds a NUL, at which the system would cut it short and so reach another file.
bool HoldsNul(const QString& path);

// Appends what the device has, up to `most` bytes and never beyond what a byte array can take. Answers the count read,
// or -1 for an error.
qint64 AppendFrom(QIODevice& device, QByteArray& bytes, qint64 most);

// Whether the path leads to something that exists and is no plain file: a pipe, a device, a socket or a folder. A
// path that holds a NUL is not looked up, as the system would look up the part before it; callers refuse it.
bool IsSpecialEntry(const QString& path);

// Refuses what is no plain file (a pipe, a device, a socket, a folder) before opening it, since opening a pipe can
// block and a device need not end, and a path that holds a NUL. Reads to the end, not to the size that the file
// reports. None when the file cannot be read whole within LargestBody(); then `why`, when given, tells the reason.
std::optional<QByteArray> ReadWholeFile(const QString& path, QString* why = nullptr);

// Makes the folder before the path's last "/", with all its parents, unless it exists. False for a path that holds a
// NUL.
bool EnsureFolderOf(const QString& path);

// The name of the folder, in the temporary folder, that HttpData::getTmpTimePath uses for the purpose.
QString FolderNameFor(const QString& purpose);

// The last element of the name, which cannot lead out of a folder. Empty when that is no usable name.
QString LocalNameOf(const QString& name);

// The same for the "fileName" of a download, which may still have its quotes and the header's later parameters.
QString LocalNameOfServers(const QString& name);

}  // namespace jsapi
