/*
 * Tells from an extension how the application treats a file. One table answers whether it opens
 * the extension, in which format it saves and, by that format, whether it can open the content
 * from memory. The table lookups ignore case, while the PDF test stands apart from the table and
 * does not.
 */
#include "extended/office/file_formats.h"

#include <QFileInfo>
#include <algorithm>

namespace {

constexpr int32_t kOpenXml = 51;
constexpr int32_t kOpenXmlWithMacros = 52;

struct FileFormat {
    const char* extension;
    int32_t number;
};

// Everything that the application opens, with the format in which it is saved.
constexpr FileFormat kFormats[] = {
    {kNativeExtension, kNativeFormat},
    {".shtt", 65522},
    {".xls", -4143},
    {".xlt", 17},
    {".dbf", 11},
    {".xml", 46},
    {".html", 44},
    {".htm", 44},
    {".mht", 45},
    {".xlsx", kOpenXml},
    {".xlsm", kOpenXmlWithMacros},
    {".xlam", kOpenXmlWithMacros},
    {".txt", 42},
    {".csv", 6},
    {".prn", 36},
    {".uof", 65523},
    {".uos", 65525},
    {".uos3", kNativeFormat},
    {".uost3", kNativeFormat},
    {".dif", 9},
    {".ofd", 102},
};

const FileFormat* FindFormat(const QString& extension) {
    // Only the extension that is looked for is lowered, so the table's own entries must be in
    // lower case: ".XLS" finds ".xls".
    const auto found = std::ranges::find(kFormats, extension.toLower(),
                                         [](const FileFormat& format) { return QString(format.extension); });
    return found != std::end(kFormats) ? found : nullptr;
}

}  // namespace

QString ExtensionOf(const QString& path) {
    // Only the last suffix counts: "a/b.tar.gz" gives ".gz".
    const QString suffix = QFileInfo(path).suffix();
    return suffix.isEmpty() ? QString() : u'.' + suffix;
}

bool IsOpenableExtension(const QString& extension) {
    return FindFormat(extension) != nullptr;
}

int32_t SaveFormatByExtension(const QString& extension) {
    const FileFormat* format = FindFormat(extension);
    return format ? format->number : kNativeFormat;
}

bool CanOpenFromMemory(const QString& extension) {
    // An unknown extension counts as the native format here, and so passes.
    const int32_t format = SaveFormatByExtension(extension);
    return format != kOpenXml && format != kOpenXmlWithMacros;
}

bool IsPdfExtension(const QString& extension) {
    return extension == u".pdf";
}
