// The entries through which workbooks are opened, saved and protected by name, not through a member table.
#pragma once

#include "platform/com.h"
#include "platform/slot.h"

// Describes by position and signature the calls that open, save, protect and export workbooks. An
// Open entry gives a workbook, Worksheets gives its sheets and Item gives one sheet to protect.
// IWorkbooksEx and IWorkbookEx add the way through shared memory, where SaveAsShm writes a section
// name and OpenFromShm opens a section by name. These signatures have no default arguments, so a
// caller must pass each parameter, in the order written, even one that it wants to leave out.
struct IWorksheet : Interface<IWorksheet, IDispatch> {
    // The password, and fifteen switches that say what stays allowed.
    static constexpr Slot<142, HRESULT(VARIANT, VARIANT, VARIANT, VARIANT, VARIANT, VARIANT, VARIANT, VARIANT, VARIANT,
                                       VARIANT, VARIANT, VARIANT, VARIANT, VARIANT, VARIANT, VARIANT)>
        Protect{};
};

struct ISheets : Interface<ISheets, IDispatch> {
    static constexpr Slot<12, HRESULT(int32_t* count)> Count{};
    // With a count of 3 the valid numbers are 1, 2 and 3; a loop from 0 would ask for a sheet that
    // does not exist. The sheet comes with a reference to release.
    static constexpr Slot<15, HRESULT(VARIANT indexFromOne, IWorksheet** sheet)> Item{};
};

struct IWorkbook : Interface<IWorkbook, IDispatch> {
    static constexpr IID kIid = Guid("000208DA-0000-0000-C000-000000000046");

    static constexpr Slot<48, HRESULT(LCID locale, int32_t* format)> FileFormat{};
    // The access mode is a plain integer among VARIANTs. An optional VARIANT is left out by
    // passing VT_ERROR with DISP_E_PARAMNOTFOUND, as automation has it.
    static constexpr Slot<103, HRESULT(VARIANT fileName, VARIANT fileFormat, VARIANT password, VARIANT writeResPassword,
                                       VARIANT readOnlyRecommended, VARIANT createBackup, int32_t accessMode,
                                       VARIANT conflictResolution, VARIANT addToMru, VARIANT textCodepage,
                                       VARIANT textVisualLayout, LCID locale)>
        SaveAs{};
    // A VARIANT_BOOL is true as -1, not as 1.
    static constexpr Slot<106, HRESULT(LCID locale, VARIANT_BOOL isSaved)> PutSaved{};
    static constexpr Slot<131, HRESULT(ISheets** sheets)> Worksheets{};
    static constexpr Slot<194, HRESULT(VARIANT password, VARIANT structure, VARIANT windows)> Protect{};
    static constexpr Slot<244, HRESULT(int32_t type, VARIANT fileName, VARIANT quality, VARIANT includeDocProperties,
                                       VARIANT ignorePrintAreas, VARIANT from, VARIANT to, VARIANT openAfterPublish,
                                       VARIANT fixedFormatExtClassPtr)>
        ExportAsFixedFormat{};
};

// Opens what `source` names: a file, or a section of shared memory.
using OpenWorkbookEntry = HRESULT(BSTR source, VARIANT updateLinks, VARIANT readOnly, VARIANT format, VARIANT password,
                                  VARIANT writeResPassword, VARIANT ignoreReadOnlyRecommended, VARIANT origin,
                                  VARIANT delimiter, VARIANT editable, VARIANT notify, VARIANT converter,
                                  VARIANT addToMru, VARIANT local, VARIANT corruptLoad, LCID locale,
                                  IWorkbook** workbook);

struct IWorkbooks : Interface<IWorkbooks, IDispatch> {
    // Shares its signature with OpenFromShm, so the compiler will not notice a file name passed to
    // the wrong one of the two.
    static constexpr Slot<19, OpenWorkbookEntry> Open{};
};

struct IWorkbooksEx : Interface<IWorkbooksEx, IUnknown> {
    static constexpr IID kIid = Guid("F60F4E79-55EA-4A66-8457-CEBDD47C9793");

    static constexpr Slot<7, OpenWorkbookEntry> OpenFromShm{};
    // Has `visible` between the locale and the out pointer, and therefore cannot use
    // OpenWorkbookEntry: without it the workbook's address would land in the wrong place.
    static constexpr Slot<8, HRESULT(BSTR fileName, VARIANT updateLinks, VARIANT readOnly, VARIANT format,
                                     VARIANT password, VARIANT writeResPassword, VARIANT ignoreReadOnlyRecommended,
                                     VARIANT origin, VARIANT delimiter, VARIANT editable, VARIANT notify,
                                     VARIANT converter, VARIANT addToMru, VARIANT local, VARIANT corruptLoad,
                                     LCID locale, VARIANT visible, IWorkbook** workbook)>
        Open{};
};

struct IWorkbookEx : Interface<IWorkbookEx, IUnknown> {
    static constexpr IID kIid = Guid("5FBD9F1F-ECAC-4A34-94A3-7E496854DE84");

    // Unlike the object model's entries, this one takes its VARIANTs by reference.
    static constexpr Slot<
        9, HRESULT(const VARIANT& fileFormat, const VARIANT& password, const VARIANT& writeResPassword,
                   const VARIANT& readOnlyRecommended, const VARIANT& createBackup, const VARIANT& accessMode,
                   const VARIANT& conflictResolution, const VARIANT& addToMru, const VARIANT& textCodepage,
                   const VARIANT& textVisualLayout, const VARIANT& local, const VARIANT& locale, BSTR* sectionName)>
        SaveAsShm{};
    // The count is 64 bits wide; a smaller variable behind the pointer would be overrun.
    static constexpr Slot<13, HRESULT(int32_t type, uint64_t* count)> GetSlimElementCount{};
};

// Reached by its own interface id, as it is not part of IWorkbook.
struct IWorkbookRights : Interface<IWorkbookRights, IUnknown> {
    static constexpr IID kIid = Guid("7759D313-9C91-46E3-BF38-3B6E68E0B1C9");

    static constexpr Slot<7, HRESULT()> Invalidate{};
};
