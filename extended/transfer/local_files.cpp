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
// One byte more must fit, to tell that there is more.
constexpr qint64 kLargestBody = kLargestByteArray - 1;
// What a text's forms in an answer take together, from its bytes to the script's string, is some ten times its JSON.
constexpr qint64 kTextShare = 16;
constexpr qint64 kLargestHeader = 256 << 10;
constexpr qint64 kReadBlock = 1 << 20;

qint64 largestBody = kLargestBody;
qint64 largestHeader = kLargestHeader;

// As JSON writes it: a quote or a backslash takes two, as do the control characters with a short escape, and the
// other control characters take an escape of six.
qint64 JsonSizeOf(char byte) {
    switch (byte) {
        case '"':
        case '\\':
        case '\b':
        case '\f':
        case '\n':
        case '\r':
        case '\t':
            return 2;
        default:
            return static_cast<unsigned char>(byte) < 0x20 ? 6 : 1;
    }
}

// U+FFFD in UTF-8, for each byte that is no part of a valid character.
constexpr qint64 kReplacementSize = 3;
// A character of UTF-8 that the end of the bytes cuts short.
constexpr int kCutShort = -1;

bool IsContinuation(uchar byte) {
    return (byte & 0xC0) == 0x80;
}

// The bytes of the character of UTF-8 that begins at `at`, as QString::fromUtf8 reads them: 0 where the byte is no part
// of a valid character, which is then read alone, and kCutShort where the end comes first.
int CharacterSizeAt(const uchar* at, const uchar* end) {
    const uchar lead = *at;
    if (lead < 0x80) return 1;
    if (lead < 0xC2 || lead > 0xF4) return 0;
    const int size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const uchar* const last = at + std::min<ptrdiff_t>(size, end - at);
    if (!std::all_of(at + 1, last, IsContinuation)) return 0;
    if (last - at < size) return kCutShort;
    // The second byte tells a longer form than needed, a surrogate and what lies beyond U+10FFFF.
    const uchar second = at[1];
    const bool isInvalid = (lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
                           (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F);
    return isInvalid ? 0 : size;
}

// One pass over the bytes. A character that the end cuts short is counted as its bytes that are no part of a valid
// one, unless more will follow. A byte order mark that begins the text counts its three bytes, though QString::fromUtf8
// leaves it out, so that the count is never below the bytes that the limits before it see.
TextCount CountText(const QByteArray& bytes, int from, bool isWhole) {
    const auto* const begin = reinterpret_cast<const uchar*>(bytes.constData());
    const uchar* const end = begin + bytes.size();
    qint64 size = 0;
    const uchar* at = begin + from;
    while (at != end) {
        const int characterSize = CharacterSizeAt(at, end);
        if (characterSize == kCutShort && !isWhole) break;
        if (characterSize == 1) {
            size += JsonSizeOf(static_cast<char>(*at));
        } else {
            size += characterSize > 1 ? characterSize : kReplacementSize;
        }
        at += std::max(characterSize, 1);
    }
    return {size, static_cast<int>(at - begin)};
}

// A link that leads nowhere has its name all the same.
bool IsTaken(const QString& name) {
    const QFileInfo entry(name);
    return entry.exists() || entry.isSymLink();
}

}  // namespace

qint64 LargestBody() {
    return largestBody;
}

void SetLargestBody(qint64 size) {
    largestBody = std::clamp<qint64>(size, 0, kLargestBody);
}

qint64 LargestText() {
    return largestBody / kTextShare;
}

qint64 TextSizeOf(const QByteArray& bytes, int from) {
    return CountText(bytes, from, true).size;
}

TextCount CountTextSoFar(const QByteArray& bytes, int from) {
    return CountText(bytes, from, false);
}

qint64 LargestHeader() {
    return largestHeader;
}

void SetLargestHeader(qint64 size) {
    largestHeader = std::clamp<qint64>(size, 0, kLargestHeader);
}

bool HoldsNul(const QString& path) {
    return path.contains(QChar::Null);
}

qint64 AppendFrom(QIODevice& device, QByteArray& bytes, qint64 most) {
    const int size = bytes.size();
    bytes.resize(size + static_cast<int>(std::min(most, kLargestByteArray - size)));
    const qint64 read = device.read(bytes.data() + size, bytes.size() - size);
    bytes.resize(size + static_cast<int>(std::max<qint64>(read, 0)));
    return read;
}

bool IsSpecialEntry(const QString& path) {
    if (HoldsNul(path)) return false;
    const QFileInfo entry(path);
    return entry.exists() && !entry.isFile();
}

std::optional<QByteArray> ReadWholeFile(const QString& path, QString* why) {
    const auto fail = [why](const QString& reason) {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (HoldsNul(path)) return fail("The path holds a NUL");
    if (IsSpecialEntry(path)) return fail(path + " is no plain file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
    QByteArray content;
    // One byte beyond the largest tells that the file is too large.
    content.reserve(static_cast<int>(std::min(file.size(), LargestBody()) + 1));
    for (qint64 read = 1; read > 0;) {
        read = AppendFrom(file, content, std::min(kReadBlock, LargestBody() + 1 - content.size()));
        if (read < 0) return fail(file.errorString());
        if (content.size() > LargestBody()) {
            return fail(path + " is larger than " + QString::number(LargestBody()) + " bytes");
        }
    }
    return content;
}

bool EnsureFolderOf(const QString& path) {
    if (HoldsNul(path)) return false;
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
    std::optional<QByteArray> content = ReadWholeFile(path);
    if (content) data = std::move(*content);
    return content.has_value();
}

bool HttpData::WriteBufferToLocalFile(QString& path, const QByteArray& data) {
    if (HoldsNul(path)) return false;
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
    if (path.isEmpty() || HoldsNul(path) || !folder.exists() || QFileInfo(QDir::cleanPath(path)).isSymLink()) {
        return false;
    }
    const auto remove = [](const QFileInfo& entry) {
        return entry.isDir() && !entry.isSymLink() ? removeAllFilesAndDirFromDir(entry.absoluteFilePath())
                                                   : QFile::remove(entry.absoluteFilePath());
    };
    const QFileInfoList entries = folder.entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::AllDirs | QDir::NoDotAndDotDot, QDir::DirsFirst);
    return std::ranges::all_of(entries, remove) && QDir().rmdir(path);
}

}  // namespace jsapi
