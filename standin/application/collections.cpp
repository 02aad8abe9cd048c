/*
 * Implements the workbook and sheet collections over a shared template that finds items by name or
 * position and hands out enumerators. Workbooks reads a file or a shared memory section and leaves
 * the rest to the application, which lists and activates the result. Sheets works out a position
 * and has the workbook insert there. Each collection holds a counted reference to its owner, so it
 * stays usable while a script keeps only the collection.
 */
#include "standin/application/collections.h"

#include <QFile>
#include <QFileInfo>

namespace standin {
namespace {

constexpr HRESULT kFileNotFound = StatusCode(0x80070002);

// Walks the items that the collection had when it was made.
class Enumerator final : public NJCUnknownWarp<Destroyable<IEnumVARIANT>> {
public:
    // Holds counted references of its own, so sheets added or removed during a loop neither change
    // the walk nor leave it with a dead item.
    explicit Enumerator(std::vector<ComPtr<ModelObject>> items) : items_(std::move(items)) {}

    // The position carries over between calls. With three items, asking for two at a time gives
    // two with S_OK, then one with S_FALSE, then none with S_FALSE. The caller may pass null for
    // the count.
    HRESULT Next(uint32_t count, VARIANT* elements, uint32_t* fetched) override {
        uint32_t done = 0;
        for (; done < count && next_ < items_.size(); ++done) Deliver(items_[next_++], &elements[done]);
        if (fetched) *fetched = done;
        return done == count ? S_OK : S_FALSE;
    }
    HRESULT Skip(uint32_t /*count*/) override { return E_NOTIMPL; }
    // The walk goes forward once; to start again, ask the collection for a new enumerator.
    HRESULT Reset() override { return E_NOTIMPL; }
    HRESULT Clone(IEnumVARIANT** /*clone*/) override { return E_NOTIMPL; }

private:
    std::vector<ComPtr<ModelObject>> items_;
    size_t next_ = 0;
};

}  // namespace

template <class Element>
ComPtr<Element> Collection<Element>::Item(const VARIANT& index) const {
    // Text is always a name, even if it looks like a number: "2" looks for an item called 2, not
    // for the second one.
    if (index.vt == VT_BSTR) {
        Element* named = FindNamed(Items(), TextOf(index));
        Require(named != nullptr, DISP_E_BADINDEX);
        return ComPtr<Element>::Share(named);
    }
    // Positions start at 1, so the fallback of 0 fails the range test and ends in DISP_E_BADINDEX.
    const int32_t number = IntegerOr(index, 0);
    Require(number >= 1 && number <= Count(), DISP_E_BADINDEX);
    return Items()[static_cast<size_t>(number - 1)];
}

template <class Element>
void Collection<Element>::Invoke(DISPID member, const IID&, LCID, uint16_t, DISPPARAMS*, VARIANT* result) const {
    // Only the request for an enumerator is served here, the one that a for-each loop makes.
    Require(member == DISPID_NEWENUM, E_NOTIMPL);
    Require(result != nullptr, E_POINTER);
    auto enumerator = MakeCounted<Enumerator>(std::vector<ComPtr<ModelObject>>(Items().begin(), Items().end()));
    result->vt = VT_UNKNOWN;
    // Passes the reference on to the caller, who releases it by clearing the variant. The result
    // is written last, so a refused call leaves it untouched.
    result->punkVal = enumerator.Detach();
}

// The template's members are defined in this file only, so a collection of another element type
// needs its own line here to link.
template class Collection<Workbook>;
template class Collection<Worksheet>;

const VirtualTable<Workbooks>& Workbooks::Table() {
    static const auto table = VirtualTable<Workbooks>()
                                  .Counted()
                                  .Serve<&Workbooks::Invoke>(DispatchEntries::Invoke)
                                  .Serve<&Workbooks::Count>(WorkbooksEntries::Count)
                                  .Serve<&Workbooks::Item>(WorkbooksEntries::Item)
                                  .Serve<&Workbooks::Add>(WorkbooksEntries::Add)
                                  .Serve<&Workbooks::Open>(IWorkbooks::Open);
    return table;
}

const VirtualTable<Workbooks>& Workbooks::ExtensionTable() {
    // A second interface needs a table of its own; FindInterface hands out the object that carries
    // it.
    static const auto table =
        VirtualTable<Workbooks>().Counted().Serve<&Workbooks::OpenSection>(IWorkbooksEx::OpenFromShm);
    return table;
}

IUnknown* Workbooks::FindInterface(const IID& iid) {
    return iid == IWorkbooksEx::kIid ? extension_.As() : ModelObject::FindInterface(iid);
}

Workbooks::Workbooks(Application& application)
    : Collection(WorkbooksEntries::kClass, Table().FacetOf(this)),
      application_(ComPtr<Application>::Share(&application)) {}

ComPtr<Workbook> Workbooks::Open(BSTR path) {
    const QString source = ToQString(BstrView(path));
    Require(IsUsablePath(source));
    QFile file(source);
    Require(file.open(QIODevice::ReadOnly), kFileNotFound);
    // The workbook is named after the file without its folder, and keeps the path as it was given.
    return application_->OpenWorkbook(QFileInfo(source).fileName(), source, file.readAll());
}

ComPtr<Workbook> Workbooks::OpenSection(BSTR name) {
    bool isKey = false;
    const int32_t key = ToQString(BstrView(name)).toInt(&isKey);
    QByteArray bytes;
    // The text must be a whole number, and the section is not read otherwise. "12" opens section
    // 12 as a workbook called Section12, with no path.
    Require(isKey && NShmBuffer().Read(key, bytes), kFileNotFound);
    return application_->OpenWorkbook(QString("Section%1").arg(key), QString(), bytes);
}

const VirtualTable<Sheets>& Sheets::Table() {
    static const auto table = VirtualTable<Sheets>()
                                  .Counted()
                                  .Serve<&Sheets::Invoke>(DispatchEntries::Invoke)
                                  .Serve<&Sheets::Count>(ISheets::Count)
                                  .Serve<&Sheets::Item>(ISheets::Item)
                                  .Serve<&Sheets::Add>(SheetsEntries::Add);
    return table;
}

Sheets::Sheets(Workbook& book)
    : Collection(SheetsEntries::kClass, Table().FacetOf(this)), book_(ComPtr<Workbook>::Share(&book)) {}

// Without a place, the new sheets go before the active one. Answers the last of them.
ComPtr<Worksheet> Sheets::Add(const VARIANT& before, const VARIANT& after, const VARIANT& count) {
    constexpr int32_t kMostAtOnce = 255;
    const int32_t wanted = IntegerOr(count, 1);
    // A count that is left out means 1, and giving both places is refused.
    Require(wanted >= 1 && wanted <= kMostAtOnce && (IsMissing(before) || IsMissing(after)));

    size_t position = PositionOf(IsMissing(before) ? book_->ActiveSheet().Get() : ModelObjectIn<Worksheet>(before));
    // Inserting after a sheet means inserting at the next index. With three sheets and `after` the
    // second, two new ones go to positions 2 and 3, counted from 0, and the old third sheet ends
    // up last.
    if (!IsMissing(after)) position = PositionOf(ModelObjectIn<Worksheet>(after)) + 1;
    ComPtr<Worksheet> added;
    for (int32_t i = 0; i < wanted; ++i) added = book_->InsertSheet(position++);
    return added;
}

size_t Sheets::PositionOf(const Worksheet* sheet) const {
    // Compares by identity, so a sheet of another workbook is refused even if it has the same
    // name.
    const auto found = std::ranges::find(Items(), sheet, &ComPtr<Worksheet>::Get);
    Require(found != Items().end());
    return static_cast<size_t>(found - Items().begin());
}

}  // namespace standin
