/*
 * Opens and saves workbooks through the application's interfaces, by a file or by a shared memory
 * section. Both ways of opening meet in OpenWith, and both ways of saving take the format from the
 * name's extension. Saving to bytes either has DeliverActiveDocument write a transfer file, read
 * it back and remove it, or lets the application fill a section whose content is then copied out.
 * Workbooks are reached through the application in the process-wide Office context, which must be
 * set before any of this runs.
 */
#include "extended/office/documents.h"

#include <QRandomGenerator>
#include <limits>

#include "extended/office/file_formats.h"
#include "extended/office/office_context.h"
#include "extended/transfer/http_data.h"
#include "extended/transfer/local_files.h"
#include "extended/transfer/shm_buffer.h"
#include "runtime/qt_text.h"

namespace {

constexpr LCID kLocale = 2052;
constexpr int32_t kPdfType = 0;
constexpr int32_t kKeepAccessMode = 1;

constexpr const VARIANT& kMissing = MissingArgumentValue;
// Zero initialisation makes this VT_EMPTY, which is not the same value as kMissing. OpenFromShm
// and the protection that follows it get this one, the other calls get kMissing.
constexpr VARIANT kEmpty{};

NJSVariant TextValue(const QString& text) {
    NJSVariant value;
    value.SetString(WideView(text));
    return value;
}

template <class Object, class Slot>
ComPtr<Object> FetchFromApplication(Slot slot) {
    // A failed status gives null whatever the slot has left in the object, so callers need to test
    // only the pointer.
    ComPtr<Object> object;
    return Succeeded(slot(GetOfficeContext().application, object.Receive())) ? object : nullptr;
}

// `none` stands for each argument, as all are left out.
void ProtectSheets(ISheets* sheets, const VARIANT& none) {
    // Starting from 0 means that a count which is never written protects nothing.
    int32_t count = 0;
    ISheets::Count(sheets, &count);
    for (int32_t position = 0; position < count; ++position) {
        ComPtr<IWorksheet> sheet;
        // Items are counted from 1: with three sheets, the positions 0 to 2 ask for items 1 to 3.
        // An item that comes back null is passed over.
        ISheets::Item(sheets, IntegerVariant(position + 1), sheet.Receive());
        if (!sheet) continue;
        IWorksheet::Protect(sheet.Get(), none, none, none, none, none, none, none, none, none, none, none, none, none,
                            none, none, none);
    }
}

void MakeReadOnly(IWorkbook* workbook, const VARIANT& none) {
    IWorkbook::Protect(workbook, none, none, none);
    ComPtr<ISheets> sheets;
    IWorkbook::Worksheets(workbook, sheets.Receive());
    if (sheets) ProtectSheets(sheets.Get(), none);
    // The saved mark is set last, so that it also covers the changes that protecting has made.
    IWorkbook::PutSaved(workbook, kLocale, VARIANT_TRUE);
}

// The two entries that open a workbook differ in how an argument is left out, which `none` tells.
template <class Opener, class Slot>
bool OpenWith(Slot open, Opener* opener, const QString& source, const OpenOptions& options, const VARIANT& addToMru,
              const VARIANT& none) {
    ComPtr<IWorkbook> workbook;
    // The source is a path for Open and a section name for OpenFromShm. Success is judged by the
    // workbook that arrives, not by the status.
    open(opener, Bstr(WideView(source)).Get(), none, none, none, TextValue(options.password), none, none, none, none,
         none, none, none, addToMru, none, none, kLocale, workbook.Receive());
    if (workbook && options.readOnly) MakeReadOnly(workbook.Get(), none);
    return static_cast<bool>(workbook);
}

// Only S_OK counts as written, here and in SaveAs, so a success code such as S_FALSE is a failure
// too.
bool ExportPdf(IWorkbook* workbook, const QString& path) {
    return IWorkbook::ExportAsFixedFormat(workbook, kPdfType, TextValue(path), kMissing, kMissing, kMissing, kMissing,
                                          kMissing, kMissing, kMissing) == S_OK;
}

bool SaveAs(IWorkbook* workbook, const QString& path, int32_t format) {
    return IWorkbook::SaveAs(workbook, TextValue(path), IntegerVariant(format), kMissing, kMissing, kMissing, kMissing,
                             kKeepAccessMode, kMissing, kMissing, kMissing, kMissing, kLocale) == S_OK;
}

// The name is cut to its local part first, so the extension comes from the same element under
// which DeliverActiveDocument stores the file.
QString LocalExtensionOf(const QString& fileName) {
    return ExtensionOf(jsapi::LocalNameOf(fileName));
}

std::optional<QByteArray> SaveThroughFile(const QString& fileName) {
    QByteArray bytes;
    // Fills the bytes while the transfer file still exists. A read that fails makes
    // DeliverActiveDocument note the save as lost.
    const auto read = [&](const QString& path) { return jsapi::HttpData::ReadBufferFromLocalFile(path, bytes); };
    return DeliverActiveDocument(fileName, read) ? std::optional(bytes) : std::nullopt;
}

// An export can only go to a file.
std::optional<QByteArray> ExportPdfToBytes(IWorkbook* workbook) {
    // The empty name asks for a generated path, so the script's file name plays no part in it.
    const QString path = TransferPathFor({}) + ".pdf";
    if (!ExportPdf(workbook, path)) return std::nullopt;
    std::optional<QByteArray> bytes = jsapi::ReadWholeFile(path);
    QFile::remove(path);
    return bytes;
}

std::optional<QByteArray> SaveThroughSection(IWorkbookEx* workbook, int32_t format) {
    Bstr sectionName;
    IWorkbookEx::SaveAsShm(workbook, IntegerVariant(format), kMissing, kMissing, kMissing, kMissing, kMissing, kMissing,
                           kMissing, kMissing, kMissing, kMissing, kMissing, sectionName.Receive());
    bool isNumber = false;
    // The section's name must be a decimal number: "1234" is read as key 1234, while "abc" or a
    // name that was never filled in gives nullopt. Empty content is a failure as well, so an array
    // that is returned holds at least one byte.
    const int32_t key = ToQString(sectionName.View()).toInt(&isNumber);
    QByteArray bytes;
    if (!isNumber || !NShmBuffer().Read(key, bytes) || bytes.isEmpty()) return std::nullopt;
    return bytes;
}

}  // namespace

ComPtr<IWorkbooks> FetchWorkbooks() {
    return FetchFromApplication<IWorkbooks>(IApplication::Workbooks);
}

ComPtr<IWorkbook> FetchActiveWorkbook() {
    return FetchFromApplication<IWorkbook>(IApplication::ActiveWorkbook);
}

bool OpenDocumentFromLocalFile(const QString& path, const OpenOptions& options) {
    if (jsapi::HoldsNul(path)) return false;
    const ComPtr<IWorkbooks> workbooks = FetchWorkbooks();
    const VARIANT addToMru = IntegerVariant(ToVariantBool(options.addToRecent), VT_BOOL);
    return workbooks && OpenWith(IWorkbooks::Open, workbooks.Get(), path, options, addToMru, kMissing);
}

bool OpenDocumentFromQByteArray(const QByteArray& bytes, const OpenOptions& options) {
    const auto workbooks = Query<IWorkbooksEx>(FetchWorkbooks().Get());
    // The limit itself is left out, so the key lies between 0 and 2147483646 and is never
    // negative.
    const int32_t key = QRandomGenerator::system()->bounded(std::numeric_limits<int32_t>::max());
    NShmBuffer section;
    // The order matters: the section's name is read only after the content has been written. The
    // section object lives until the function returns, so it outlasts the opening.
    return workbooks && section.Write(key, bytes) &&
           OpenWith(IWorkbooksEx::OpenFromShm, workbooks.Get(), section.name, options, kEmpty, kEmpty);
}

std::optional<QString> SaveDocumentToLocalFile(IWorkbook* workbook, QString path) {
    if (jsapi::HoldsNul(path)) return std::nullopt;
    const QString extension = ExtensionOf(path);
    if (IsPdfExtension(extension)) return ExportPdf(workbook, path) ? std::optional(path) : std::nullopt;
    if (!IsOpenableExtension(extension)) path += kNativeExtension;
    // The extension is still the one that was asked for. For "a.foo" it is unknown and gives the
    // native format 2, which matches the path "a.foo.sht" that is now written.
    return SaveAs(workbook, path, SaveFormatByExtension(extension)) ? std::optional(path) : std::nullopt;
}

bool DeliverActiveDocument(const QString& fileName, const std::function<bool(const QString& path)>& deliver) {
    const ComPtr<IWorkbook> workbook = FetchActiveWorkbook();
    if (!workbook || jsapi::HoldsNul(fileName)) return false;
    // The path that comes back may be longer than the one asked for, by the native extension. It
    // is the one to deliver and to remove.
    const auto path = SaveDocumentToLocalFile(workbook.Get(), TransferPathFor(jsapi::LocalNameOf(fileName)));
    if (!path) return false;
    const bool isDelivered = deliver(*path);
    QFile::remove(*path);
    if (!isDelivered) NoteLostSave(workbook.Get(), fileName);
    return isDelivered;
}

void NoteLostSave(IWorkbook* workbook, const QString& fileName) {
    // An export never counted as saving.
    if (!IsPdfExtension(LocalExtensionOf(fileName))) IWorkbook::PutSaved(workbook, kLocale, VARIANT_FALSE);
}

std::optional<QByteArray> SaveDocumentToByteArray(IWorkbook* workbook, bool noTmpFile, const QString& fileName) {
    if (!noTmpFile) return SaveThroughFile(fileName);
    // The interface is asked for before the format is looked at, so an export without `noTmpFile`
    // unset needs it too.
    const auto extended = Query<IWorkbookEx>(workbook);
    if (!extended) return std::nullopt;
    const QString extension = LocalExtensionOf(fileName);
    return IsPdfExtension(extension) ? ExportPdfToBytes(workbook)
                                     : SaveThroughSection(extended.Get(), SaveFormatByExtension(extension));
}
