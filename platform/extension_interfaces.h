// What the application adds to its published object model, as far as it is called by name and not through a member
// table. The extensions of workbooks are in workbooks.h.
#pragma once

#include "platform/com.h"
#include "platform/slot.h"

struct IApplicationEx : Interface<IApplicationEx, IUnknown> {
    static constexpr IID kIid = Guid("8260F274-8256-4707-B65E-7408312ECD81");

    static constexpr Slot<7, HRESULT(IUnknown** service)> GetCloudService{};
    static constexpr Slot<20, HRESULT(VARIANT_BOOL* isOn)> GetForceBackUpEnabled{};
    static constexpr Slot<22, HRESULT(VARIANT_BOOL* isOn)> GetSilentOpenMode{};
    static constexpr Slot<31, HRESULT(VARIANT_BOOL* isOn)> GetEmbedTrueTypeFonts{};
    static constexpr Slot<34, HRESULT(VARIANT_BOOL* isOn)> GetEnableProtectEyes{};
    static constexpr Slot<35, HRESULT(IUnknown** dataOperator)> GetDataOperator{};
};

struct IRangeEx : Interface<IRangeEx, IUnknown> {
    static constexpr IID kIid = Guid("766FBB6D-7576-4C00-8CE7-C548751812B3");

    static constexpr Slot<14, HRESULT(IUnknown** cell)> GetValidCellAndNext{};
    static constexpr Slot<21, HRESULT(int32_t repairType, int32_t* outcome)> ErrorCheck{};
};

// A worksheet answers it, and so does its core.
struct IWorksheetEx : Interface<IWorksheetEx, IUnknown> {
    static constexpr IID kIid = Guid("D4022C32-9535-4C40-B21F-99388F587143");

    // 0 when there is none.
    static constexpr Slot<27, uint64_t()> SheetHandle{};
};

// What the core of a window answers.
struct IWindowEx : Interface<IWindowEx, IUnknown> {
    static constexpr IID kIid = Guid("5B33F2DB-5167-452B-B3F3-D100C12AA251");
};

struct IShapes : Interface<IShapes, IDispatch> {
    static constexpr Slot<35, HRESULT(BSTR text, int32_t addInId, int32_t contextValue, int32_t option, BSTR name,
                                      VARIANT left, VARIANT top, VARIANT width, VARIANT height, IUnknown** shape)>
        AddWebShape{};
};

// Arguments of events

struct ILinkedDataTypeEntity : Interface<ILinkedDataTypeEntity, IUnknown> {
    static constexpr Slot<7, HRESULT(BSTR* name)> GetDataTypeName{};
    static constexpr Slot<8, HRESULT(BSTR* key)> GetEntityKey{};
    static constexpr Slot<9, HRESULT(BSTR* id)> GetServiceId{};
};

struct ILinkedDataTypeEntities : Interface<ILinkedDataTypeEntities, IUnknown> {
    static constexpr Slot<7, HRESULT(int32_t* count)> GetCount{};
    static constexpr Slot<8, HRESULT(int32_t index, IUnknown** entity)> Item{};
};

struct IPrintoutPage : Interface<IPrintoutPage, IUnknown> {
    static constexpr Slot<7, HRESULT(int32_t* range)> GetRange{};
    static constexpr Slot<8, HRESULT(BSTR* pages)> GetPages{};
};
