/*
 * Keeps the state of an open workbook and writes its sheets to a file or a shared section. SaveAs
 * and Close both reach Save, which picks the path and asks the listeners, and then WriteTo, which
 * encodes the sheets and records the new name and path. Saving into a section uses the same
 * encoding but leaves name, path and saved state as they were. Edits come back through
 * MarkChanged, by way of the sheets or ChangeStructure. Once Disconnect has cleared application_,
 * the methods that check RequireOpen refuse.
 */
#include "standin/application/workbook.h"

#include <QFileInfo>
#include <QSaveFile>

#include "standin/application/application.h"
#include "standin/application/collections.h"

namespace standin {

const VirtualTable<Workbook>& Workbook::Table() {
    static const auto table = VirtualTable<Workbook>()
                                  .Counted()
                                  .Serve<&Workbook::Name>(WorkbookEntries::Name)
                                  .Serve<&Workbook::Sheets>(WorkbookEntries::Sheets)
                                  .Serve<&Workbook::Sheets>(IWorkbook::Worksheets)
                                  .Serve<&Workbook::ActiveSheet>(WorkbookEntries::ActiveSheet)
                                  .Serve<&Workbook::IsSaved>(WorkbookEntries::GetSaved)
                                  .Serve<&Workbook::PutSaved>(IWorkbook::PutSaved)
                                  .Serve<&Workbook::SaveAs>(WorkbookEntries::SaveAs)
                                  .Serve<&Workbook::SaveAs>(IWorkbook::SaveAs)
                                  .Serve<&Workbook::Close>(WorkbookEntries::Close)
                                  .Serve<&Workbook::Protect>(IWorkbook::Protect);
    return table;
}

const VirtualTable<Workbook>& Workbook::ExtensionTable() {
    static const auto table =
        VirtualTable<Workbook>().Counted().Serve<&Workbook::SaveIntoSection>(IWorkbookEx::SaveAsShm);
    return table;
}

const VirtualTable<Workbook>& Workbook::DocumentTable() {
    static const auto table = VirtualTable<Workbook>(Unserved::Null)
                                  .Counted()
                                  .Serve<&Workbook::Dispatch>(INDocumentCore::AutomationObject)
                                  .Serve<&Workbook::Rename>(INDocumentCore::SetName);
    return table;
}

// The extension is a facet of this same object; all other interfaces are left to the base class.
IUnknown* Workbook::FindInterface(const IID& iid) {
    return iid == IWorkbookEx::kIid ? extension_.As() : ModelObject::FindInterface(iid);
}

IUnknown* Workbook::FindCoreInterface(const IID& iid) {
    return iid == INDocumentCore::kIid ? document_.As() : ModelObject::FindCoreInterface(iid);
}

Workbook::Workbook(Application& application, QString name, QString path, std::vector<StoredSheet> sheets)
    : ModelObject(WorkbookEntries::kClass, Table().FacetOf(this)),
      application_(&application),
      name_(std::move(name)),
      path_(std::move(path)) {
    for (auto& [sheetName, values] : sheets) {
        sheets_.push_back(MakeCounted<Worksheet>(*this, sheetName, std::move(values)));
    }
    // There must be at least one sheet, as front of an empty list is undefined. The pointer owns
    // nothing; sheets_ keeps the sheet alive.
    activeSheet_ = sheets_.front().Get();
}

void Workbook::Disconnect() {
    application_ = nullptr;
    activeSheet_ = nullptr;
    // The list is emptied before the sheets are told, and the temporary keeps its references until
    // the loop is over.
    for (const ComPtr<Worksheet>& sheet : std::exchange(sheets_, {})) sheet->Disconnect();
}

Application& Workbook::Owner() const {
    RequireOpen();
    return *application_;
}

QString Workbook::Name() const {
    RequireOpen();
    return name_;
}

const std::vector<ComPtr<Worksheet>>& Workbook::SheetList() const {
    RequireOpen();
    return sheets_;
}

ComPtr<ModelObject> Workbook::Sheets() {
    RequireOpen();
    return MakeCounted<standin::Sheets>(*this);
}

ComPtr<Worksheet> Workbook::ActiveSheet() const {
    RequireOpen();
    return ComPtr<Worksheet>::Share(activeSheet_);
}

void Workbook::Activate(Worksheet& sheet) {
    // Owner refuses for a closed workbook before the active sheet is changed.
    Owner().Activate(*this);
    activeSheet_ = &sheet;
}

ComPtr<Worksheet> Workbook::InsertSheet(size_t position) {
    // Comes first, so that a protected workbook refuses before a sheet is made.
    ChangeStructure();
    QString name;
    // Counting starts after the number of sheets and goes upwards, ignoring case. With "Sheet1"
    // and "sheet3" it starts at 3, finds that taken and gives "Sheet4"; the gap at 2 is not
    // filled.
    for (size_t number = sheets_.size() + 1; name.isEmpty() || FindNamed(sheets_, name); ++number) {
        name = QString("Sheet%1").arg(number);
    }
    const auto sheet = MakeCounted<Worksheet>(*this, name);
    // The position must not exceed the number of sheets; nothing here checks it.
    sheets_.insert(sheets_.begin() + static_cast<ptrdiff_t>(position), sheet);
    activeSheet_ = sheet.Get();
    return sheet;
}

void Workbook::ChangeStructure() {
    RequireOpen();
    Require(!isProtected_, kProtected);
    MarkChanged();
}

bool Workbook::IsSaved() const {
    RequireOpen();
    return isSaved_;
}

void Workbook::PutSaved(LCID, VARIANT_BOOL isSaved) {
    RequireOpen();
    isSaved_ = isSaved != VARIANT_FALSE;
}

bool Workbook::Save(const VARIANT& path) {
    const EventSource& events = Owner().Events();
    const QString target = IsMissing(path) ? path_ : TextOf(path);
    // A workbook that is in no file has an empty path_, so saving it without a path is refused
    // here, before any listener is asked.
    Require(IsUsablePath(target));
    if (!events.WorkbookBeforeSave(*this)) return false;
    const bool isWritten = WriteTo(target);
    // Listeners hear of a failed write as well, which is why the refusal comes only after this.
    events.WorkbookAfterSave(*this, isWritten);
    Require(isWritten, E_FAIL);
    return true;
}

bool Workbook::WriteTo(const QString& path) {
    const QByteArray bytes = EncodeSheets(SheetList());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure leaves
    // the earlier file intact. The fields below change only after that.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) return false;
    name_ = QFileInfo(path).fileName();
    path_ = path;
    isSaved_ = true;
    return true;
}

QString Workbook::SaveIntoSection() {
    // A name that is taken is refused, so a few are tried.
    static int32_t lastKey = 0;
    const QByteArray bytes = EncodeSheets(SheetList());
    // The key is static and grows with each try, so no two tries in this process repeat a key
    // until it wraps. The sixteenth failure brings triesLeft to 0 and is refused with E_FAIL.
    for (int triesLeft = 16; !section_.Write(++lastKey, bytes);) Require(--triesLeft > 0, E_FAIL);
    return section_.name;
}

void Workbook::Rename(BSTR name) {
    // An empty name is ignored. Only the name changes; the path and the saved state stay.
    if (!BstrView(name).empty()) name_ = ToQString(BstrView(name));
}

// A workbook whose changes were to be saved stays open when that is cancelled.
void Workbook::Close(const VARIANT& saveChanges, const VARIANT& path) {
    // When the argument is missing, changes are dropped without a save.
    const bool wantsSaving = BooleanOr(saveChanges, false);
    if (!Owner().Events().WorkbookBeforeClose(*this)) return;
    // A given path forces a save even when nothing has changed. If Save refuses, for instance for
    // want of a path, Remove is not reached and the workbook stays open.
    if (wantsSaving && (!IsSaved() || !IsMissing(path)) && !Save(path)) return;
    Owner().Remove(*this);
}

void Workbook::Protect(const VARIANT& /*password*/, const VARIANT& structure) {
    RequireOpen();
    // Protection only adds up: a later call with false does not lift it.
    isProtected_ |= BooleanOr(structure, true);
}

}  // namespace standin
