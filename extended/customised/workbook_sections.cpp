/*
 * Moves workbooks through named sections by way of the application's extension interfaces. The
 * save path queries the extension, takes the document core if the caller wants it, and brackets
 * the save with a read and a write-back of the core's save state. The open path has the
 * collection's extension open the section, names the document behind the new workbook, and only
 * then fills the script's result.
 */
#include "extended/customised/workbook_sections.h"

#include "extended/customised/members.h"
#include "platform/workbooks.h"
#include "runtime/qt_text.h"

namespace {

HRESULT SaveInOwnFormat(IWorkbook* workbook, IWorkbookEx* extension, Bstr& sectionName) {
    int32_t format = 0;
    // A failed query may have left something in format, so it goes back to 0 and the save is still
    // tried.
    if (Failed(IWorkbook::FileFormat(workbook, 0, &format))) format = 0;
    const auto missing = [] { return MissingArgumentValue; };
    return IWorkbookEx::SaveAsShm(extension, IntegerVariant(format), missing(), missing(), missing(), missing(),
                                  missing(), missing(), missing(), missing(), missing(), missing(), missing(),
                                  sectionName.Receive());
}

}  // namespace

HRESULT SaveWorkbookToShm(IUnknown* workbook, ComPtr<INDocumentCore>* document, Bstr& sectionName) {
    const auto extension = Query<IWorkbookEx>(workbook);
    if (!extension) return E_FAIL;
    int32_t state = 0;
    if (document) {
        *document = QueryCore<INDocumentCore>(extension.Get());
        if (!*document) return E_FAIL;
        // This has to be read before the save, because afterwards the value to put back would be
        // gone.
        state = INDocumentCore::SaveState(document->Get());
    }
    const HRESULT status = SaveInOwnFormat(static_cast<IWorkbook*>(workbook), extension.Get(), sectionName);
    if (document && Succeeded(status)) INDocumentCore::SetSaveState(document->Get(), state);
    return status;
}

HRESULT OpenWorkbookFromShm(bool flag, IUnknown* workbooks, const QString& documentName, BSTR sectionName,
                            NJSVariant& result, JSApiObject* resultType) {
    const auto extension = Query<IWorkbooksEx>(workbooks);
    if (!extension) return E_FAIL;
    const VARIANT& missing = MissingArgumentValue;
    ComPtr<IWorkbook> opened;
    const HRESULT status = IWorkbooksEx::OpenFromShm(extension.Get(), sectionName, missing, missing, missing, missing,
                                                     missing, missing, missing, missing, missing, missing, missing,
                                                     missing, missing, missing, 0, opened.Receive());
    if (Failed(status)) return status;

    const auto document = QueryCore<INDocumentCore>(opened.Get());
    if (!document) return S_FALSE;
    INDocumentCore::SetName(document.Get(), Bstr(WideView(documentName)).Get());
    result.SetObject(Query<IWorkbook>(INDocumentCore::AutomationObject(document.Get(), 0)));
    // The result and its type are filled on this path alone; the earlier returns leave both as the
    // caller passed them.
    Resolve(ResolverSlot(kTypeId<NjShtWorkbook>), flag, resultType);
    return S_OK;
}
