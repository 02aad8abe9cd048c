// Saves a workbook into a section of shared memory, and opens one from there. The application makes and reads the
// sections; only their names pass through here.
#pragma once

#include "platform/model_cores.h"
#include "runtime/binding_class.h"

// Saves in the workbook's own format. For a caller that asks for the document's core, the document keeps the state that
// saving would change.
HRESULT SaveWorkbookToShm(IUnknown* workbook, ComPtr<INDocumentCore>* document, Bstr& sectionName);

// S_FALSE, with nothing written, when the application opens nothing or something that is no document.
HRESULT OpenWorkbookFromShm(bool flag, IUnknown* workbooks, const QString& documentName, BSTR sectionName,
                            NJSVariant& result, JSApiObject* resultType);
