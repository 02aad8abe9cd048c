// Code names: the names under which scripts reach a workbook and its sheets directly.
#include "runtime/service/host_service.h"
#include "runtime/type_registry.h"

namespace {

// Code names are no members of a class, so they have no index.
constexpr auto kNoIndex = static_cast<uint32_t>(-1);

const char16_t* CodeNameOf(INCodeNamed* core) {
    const char16_t* name = nullptr;
    if (core) INCodeNamed::GetCodeName(core, &name, 0);
    return name;
}

// Calls `visit(name, automationObject)` for the workbook and then each sheet that has a code name, until it answers
// true. The second argument is a function, so that an object is only asked for when it is wanted.
template <class Visitor>
void VisitCodeNames(IUnknown* workbook, Visitor visit) {
    const auto book = Query<INWorkbookCore>(workbook);
    if (!book) return;
    const char16_t* bookName = CodeNameOf(INWorkbookCore::Book(book.Get()));
    if (bookName && visit(bookName, [&] { return INWorkbookCore::AutomationObject(book.Get(), 0); })) return;

    ComPtr<INSheetCollection> sheets;
    INWorkbookCore::Sheets(book.Get(), sheets.Receive());
    int32_t count = 0;
    if (sheets) INSheetCollection::Count(sheets.Get(), &count);
    for (int32_t i = 0; i < count; ++i) {
        ComPtr<INSheetObject> sheet;
        INSheetCollection::Item(sheets.Get(), IntegerVariant(i + 1), sheet.Receive());
        const auto core = Query<INSheetCore>(sheet.Get());
        const char16_t* name = core ? CodeNameOf(INSheetCore::Sheet(core.Get())) : nullptr;
        if (name && visit(name, [&] { return INSheetObject::AutomationObject(sheet.Get(), 0); })) return;
    }
}

}  // namespace

void NJsApiHostAppService::AddCodeNameProperties(IUnknown* workbook, IJSPropertyList* list) {
    if (!list) return;
    VisitCodeNames(workbook, [list](const char16_t* name, auto /*automationObject*/) {
        if (*name != u'\0') list->AddSimpleProperty(name, MemberKind::ReadOnly, kNoIndex, 0);
        return false;
    });
}

int32_t NJsApiHostAppService::GetCodeNameObject(bool flag, IUnknown* workbook, const char16_t* name, NJSVariant& result,
                                                void* /*unused*/, JSApiObject* type) {
    const std::u16string_view wanted = name ? name : u"";
    ComPtr<IDispatch> found;
    VisitCodeNames(workbook, [&](const char16_t* codeName, auto automationObject) {
        if (codeName != wanted) return false;
        found = Query<IDispatch>(automationObject());
        return true;
    });
    if (!found) return 0;
    result.SetDispatch(found.Get());
    JSApiGetFunctionIDispatch(flag, found.Get(), type);
    return 1;
}

HRESULT NJsApiHostAppService::EnsureThisWorkbookCodeName(IUnknown* workbook) {
    constexpr std::u16string_view kDefaultName = u"ThisWorkbook";
    const auto book = Query<INWorkbookCore>(workbook);
    INCodeNamed* core = book ? INWorkbookCore::Book(book.Get()) : nullptr;
    if (!core) return E_FAIL;
    if (const char16_t* name = CodeNameOf(core); name && *name != u'\0') return S_OK;
    return INCodeNamed::SetCodeName(core, kDefaultName.data(), kDefaultName.size());
}
