// The entries of the object model that the stand-in serves, and what tells each class's objects apart. Those that the
// library calls by name are declared in platform/.
#pragma once

#include <utility>

#include "platform/application.h"
#include "platform/command_bars.h"
#include "platform/workbooks.h"

namespace standin {

struct ModelClass {
    uint32_t code;
    IID iid = IDispatch::kIid;  // for a class whose own interface nobody asks for
};

template <size_t>
using VariantAt = VARIANT;

template <class Indexes, class Leading, class... Trailing>
struct VariantRun;

template <size_t... I, class... Leading, class... Trailing>
struct VariantRun<std::index_sequence<I...>, HRESULT(Leading...), Trailing...> {
    using Signature = HRESULT(Leading..., VariantAt<I>..., Trailing...);
};

// The signature `Leading`, continued with `Count` VARIANTs and then the trailing parameters.
template <class Leading, size_t Count, class... Trailing>
using WithVariants = typename VariantRun<std::make_index_sequence<Count>, Leading, Trailing...>::Signature;

struct DispatchEntries : Interface<DispatchEntries> {
    static constexpr Slot<6, HRESULT(DISPID member, const IID& reserved, LCID, uint16_t flags, DISPPARAMS*,
                                     VARIANT* result, EXCEPINFO*, uint32_t* faultyArgument)>
        Invoke{};
};

// The global object's interface has the same entries as far as it goes.
struct ApplicationEntries : Interface<ApplicationEntries> {
    static constexpr ModelClass kClass{0x800002A1, IApplication::kIid};

    static constexpr Slot<16, HRESULT(IDispatch**)> ActiveSheet{};
    static constexpr Slot<22, HRESULT(IDispatch**)> Cells{};
    static constexpr Slot<40, HRESULT(VARIANT cell1, VARIANT cell2, IDispatch**)> Range{};
    static constexpr Slot<46, HRESULT(IDispatch**)> Sheets{};
    static constexpr Slot<53, HRESULT(IDispatch**)> WorksheetFunction{};
    static constexpr Slot<54, HRESULT(IDispatch**)> Worksheets{};
    static constexpr Slot<197, HRESULT(BSTR*)> Name{};
    static constexpr Slot<281, HRESULT(LCID, BSTR*)> Version{};
};

struct CommandBarsEntries : Interface<CommandBarsEntries> {
    static constexpr ModelClass kClass{0x80000003};

    static constexpr Slot<39, HRESULT(BSTR command, VARIANT_BOOL*)> GetEnabledMso{};
};

struct WorkbooksEntries : Interface<WorkbooksEntries> {
    static constexpr ModelClass kClass{0x800002BC};

    static constexpr Slot<10, HRESULT(VARIANT templateName, LCID, IDispatch**)> Add{};
    static constexpr Slot<12, HRESULT(int32_t*)> Count{};
    static constexpr Slot<13, HRESULT(VARIANT index, IDispatch**)> Item{};
};

struct WorkbookEntries : Interface<WorkbookEntries> {
    static constexpr ModelClass kClass{0x800002BB, IWorkbook::kIid};

    // The path and five more VARIANTs, then the access mode.
    using SaveAsHead = WithVariants<HRESULT(), 6, int32_t>;

    static constexpr Slot<14, HRESULT(IDispatch**)> ActiveSheet{};
    static constexpr Slot<27, HRESULT(VARIANT saveChanges, VARIANT path, VARIANT route, LCID)> Close{};
    static constexpr Slot<66, HRESULT(BSTR*)> Name{};
    static constexpr Slot<105, HRESULT(LCID, VARIANT_BOOL*)> GetSaved{};
    static constexpr Slot<112, HRESULT(IDispatch**)> Sheets{};
    static constexpr Slot<172, WithVariants<SaveAsHead, 5, LCID>> SaveAs{};
};

struct SheetsEntries : Interface<SheetsEntries> {
    static constexpr ModelClass kClass{0x800002A6};

    static constexpr Slot<10, HRESULT(VARIANT before, VARIANT after, VARIANT count, VARIANT type, LCID, IDispatch**)>
        Add{};
};

struct WorksheetEntries : Interface<WorksheetEntries> {
    static constexpr ModelClass kClass{0x800002AE};

    static constexpr Slot<10, HRESULT(LCID)> Activate{};
    static constexpr Slot<18, HRESULT(BSTR*)> GetName{};
    static constexpr Slot<19, HRESULT(BSTR)> PutName{};
    static constexpr Slot<52, HRESULT(IDispatch**)> Cells{};
    static constexpr Slot<100, HRESULT(VARIANT cell1, VARIANT cell2, IDispatch**)> Range{};
};

struct RangeEntries : Interface<RangeEntries> {
    static constexpr ModelClass kClass{0x800002A3, Guid("00020846-0000-0000-C000-000000000046")};

    static constexpr Slot<13, HRESULT(VARIANT rowAbsolute, VARIANT columnAbsolute, int32_t style, VARIANT external,
                                      VARIANT relativeTo, LCID, BSTR*)>
        Address{};
    static constexpr Slot<32, HRESULT(VARIANT*)> ClearContents{};
    static constexpr Slot<36, HRESULT(int32_t*)> Column{};
    static constexpr Slot<45, HRESULT(int32_t*)> Count{};
    static constexpr Slot<70, HRESULT(IDispatch**)> Font{};
    static constexpr Slot<99, HRESULT(IDispatch**)> Interior{};
    static constexpr Slot<100, HRESULT(VARIANT row, VARIANT column, LCID, VARIANT*)> GetItem{};
    static constexpr Slot<101, HRESULT(VARIANT row, VARIANT column, LCID, VARIANT)> PutItem{};
    static constexpr Slot<124, HRESULT(VARIANT rows, VARIANT columns, IDispatch**)> Offset{};
    static constexpr Slot<145, HRESULT(VARIANT rows, VARIANT columns, IDispatch**)> Resize{};
    static constexpr Slot<146, HRESULT(int32_t*)> Row{};
    static constexpr Slot<180, HRESULT(VARIANT dataType, LCID, VARIANT*)> GetValue{};
    static constexpr Slot<181, HRESULT(VARIANT dataType, LCID, VARIANT)> PutValue{};
    static constexpr Slot<182, HRESULT(LCID, VARIANT*)> GetValue2{};
    static constexpr Slot<183, HRESULT(LCID, VARIANT)> PutValue2{};
};

struct FontEntries : Interface<FontEntries> {
    static constexpr ModelClass kClass{0x8000029D, Guid("0002084D-0000-0000-C000-000000000046")};

    static constexpr Slot<12, HRESULT(VARIANT*)> GetBold{};
    static constexpr Slot<13, HRESULT(VARIANT)> PutBold{};
    static constexpr Slot<22, HRESULT(VARIANT*)> GetName{};
    static constexpr Slot<23, HRESULT(VARIANT)> PutName{};
    static constexpr Slot<28, HRESULT(VARIANT*)> GetSize{};
    static constexpr Slot<29, HRESULT(VARIANT)> PutSize{};
};

struct InteriorEntries : Interface<InteriorEntries> {
    static constexpr ModelClass kClass{0x80000323, Guid("00020870-0000-0000-C000-000000000046")};

    static constexpr Slot<10, HRESULT(VARIANT*)> GetColor{};
    static constexpr Slot<11, HRESULT(VARIANT)> PutColor{};
};

struct WorksheetFunctionEntries : Interface<WorksheetFunctionEntries> {
    static constexpr ModelClass kClass{0x800002A2};

    static constexpr size_t kArguments = 30;
    using Aggregate = WithVariants<HRESULT(), kArguments, double*>;

    static constexpr Slot<14, Aggregate> Sum{};
    static constexpr Slot<15, Aggregate> Average{};
    static constexpr Slot<17, Aggregate> Max{};
};

}  // namespace standin
