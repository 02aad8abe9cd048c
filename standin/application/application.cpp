/*
 * Keeps the list of open workbooks and the active one among them, and serves the application's
 * entries through a virtual table. Added and opened workbooks both pass through Take, which lists
 * and activates them before the matching event is raised, so a handler already sees the new
 * workbook as active. Sheets, Cells and Range start from the active workbook and fail with E_FAIL
 * when there is none, except that a range given as the first corner brings its own sheet.
 */
#include "standin/application/application.h"

#include <QCoreApplication>

#include "standin/application/collections.h"
#include "standin/application/range.h"
#include "standin/application/worksheet_function.h"

namespace standin {

const VirtualTable<Application>& Application::Table() {
    // Built on first use and shared by all instances. Sheets and Worksheets lead to the same
    // method.
    static const auto table = VirtualTable<Application>()
                                  .Counted()
                                  .Serve<&Application::Name>(ApplicationEntries::Name)
                                  .Serve<&Application::Version>(ApplicationEntries::Version)
                                  .Serve<&Application::Quit>(IApplication::Quit)
                                  .Serve<&Application::Workbooks>(IApplication::Workbooks)
                                  .Serve<&Application::CommandBars>(IApplication::CommandBars)
                                  .Serve<&Application::WorksheetFunction>(ApplicationEntries::WorksheetFunction)
                                  .Serve<&Application::ActiveWorkbook>(IApplication::ActiveWorkbook)
                                  .Serve<&Application::ActiveSheet>(ApplicationEntries::ActiveSheet)
                                  .Serve<&Application::Sheets>(ApplicationEntries::Sheets)
                                  .Serve<&Application::Sheets>(ApplicationEntries::Worksheets)
                                  .Serve<&Application::Cells>(ApplicationEntries::Cells)
                                  .Serve<&Application::RangeBetween>(ApplicationEntries::Range);
    return table;
}

// The first workbook is added in the body, when the event source, the list and the counter have
// been initialized.
Application::Application() : ModelObject(ApplicationEntries::kClass, Table().FacetOf(this)) {
    AddWorkbook();
}

Application::~Application() {
    // Dropping the list only gives up this object's references, and a workbook held elsewhere
    // lives on. So each is disconnected while the application still exists.
    for (const ComPtr<Workbook>& book : books_) book->Disconnect();
}

IUnknown* Application::FindCoreInterface(const IID& iid) {
    return iid == INApplicationCore::kIid ? environment_.ApplicationCore() : ModelObject::FindCoreInterface(iid);
}

ComPtr<Workbook> Application::AddWorkbook() {
    std::vector<StoredSheet> sheets(1);
    sheets.front().name = "Sheet1";
    // The counter never goes down and opened files do not raise it: after Book2 is removed, the
    // next new workbook is Book3.
    auto book = Take(MakeCounted<Workbook>(*this, QString("Book%1").arg(++booksAdded_), QString(), std::move(sheets)));
    events_.NewWorkbook(*book.Get());
    return book;
}

ComPtr<Workbook> Application::OpenWorkbook(const QString& name, const QString& path, const QByteArray& bytes) {
    auto book = Take(MakeCounted<Workbook>(*this, name, path, DecodeSheets(bytes)));
    events_.WorkbookOpen(*book.Get());
    return book;
}

void Application::Remove(Workbook& book) {
    // Noted before the erase, which may release the last reference to the workbook. Past that
    // point only its address may be used.
    const bool wasActive = activeBook_ == &book;
    book.Disconnect();
    std::erase_if(books_, [&](const ComPtr<Workbook>& open) { return open.Get() == &book; });
    // The last workbook in the list takes over, whichever was active before. With Book1 to Book3
    // open, removing an active Book1 activates Book3.
    if (wasActive) activeBook_ = books_.empty() ? nullptr : books_.back().Get();
}

IUnknown* Application::FindInterface(const IID& iid) {
    return iid == IConnectionPointContainer::kIid ? events_.Container() : ModelObject::FindInterface(iid);
}

void Application::Quit() {
    hasQuit_ = true;
    QCoreApplication::quit();
}

ComPtr<ModelObject> Application::Workbooks() {
    // The qualification is needed, since inside the class the plain name means this method.
    return MakeCounted<standin::Workbooks>(*this);
}

ComPtr<ModelObject> Application::WorksheetFunction() const {
    return MakeWorksheetFunction();
}

ComPtr<Range> Application::Cells() const {
    return RequireActiveBook().ActiveSheet()->Cells();
}

ComPtr<Range> Application::RangeBetween(const VARIANT& corner, const VARIANT& otherCorner) const {
    // A corner that is a range brings its own sheet.
    if (const Range* range = ModelObjectIn<Range>(corner)) return range->Sheet().RangeBetween(corner, otherCorner);
    return RequireActiveBook().ActiveSheet()->RangeBetween(corner, otherCorner);
}

Workbook& Application::RequireActiveBook() const {
    Require(activeBook_ != nullptr, E_FAIL);
    return *activeBook_;
}

ComPtr<Workbook> Application::Take(ComPtr<Workbook> book) {
    books_.push_back(book);
    Activate(*book.Get());
    return book;
}

}  // namespace standin
