// The extensions of a workbook and of the Workbooks collection.
#include <tuple>

#include "extended/interfaces/items.h"
#include "extended/results.h"
#include "platform/workbooks.h"

using namespace table;

namespace {

// This must equal the number of parameters in the SaveAsShm row, from FileFormat to lcid, because
// SaveAsShm reads that many arguments from position 0.
constexpr size_t kSaveOptionCount = 12;
// This must equal the number of options that Opening lists from UpdateLinks to CorruptLoad. The
// source is at position 0, so they take positions 1 to 14.
constexpr size_t kOpenOptionCount = 14;

// Gathers consecutive arguments in an array so that std::apply can spread them again as separate
// parameters of an entry. VARIANT is a plain structure without a destructor, so the array clears
// nothing when it goes.
template <size_t Count>
std::array<VARIANT, Count> VariantArguments(const MemberCall& call, size_t first) {
    std::array<VARIANT, Count> values;
    for (size_t i = 0; i < Count; ++i) values[i] = call.Argument<VARIANT>(first + i);
    return values;
}

HRESULT SaveAsShm(const MemberCall& call) {
    Bstr sectionName;
    // The entry takes the options one by one and the place for the section name last. The lambda
    // adds the object in front and that place behind, leaving std::apply to fill in the twelve
    // options between.
    const auto save = [&](const auto&... options) {
        return IWorkbookEx::SaveAsShm(call.Self<IWorkbookEx>(), options..., sectionName.Receive());
    };
    if (const HRESULT status = std::apply(save, VariantArguments<kSaveOptionCount>(call, 0)); Failed(status)) {
        return status;
    }
    // The name reaches the result only after the entry succeeded. On a failure the local Bstr
    // keeps whatever was received and the result is not touched.
    call.result->AttachBstr(std::move(sectionName));
    return S_OK;
}

// The count is 64 bits wide, so it goes through ReturnUnsigned64 and not through the 32-bit path
// of the other numbers.
HRESULT GetSlimElementCount(const MemberCall& call) {
    uint64_t count = 0;
    const HRESULT status =
        IWorkbookEx::GetSlimElementCount(call.Self<IWorkbookEx>(), call.Argument<int32_t>(0), &count);
    return Failed(status) ? status : ReturnUnsigned64(call, count);
}

// The result is a bare pointer, not an object value: the application's reference goes to the host with it.
HRESULT OpenThrough(auto entry, const MemberCall& call, const auto&... afterLocale) {
    ComPtr<IWorkbook> workbook;
    // Fixes the order the entries expect: source, fourteen options, a constant 0, anything in
    // afterLocale, and last the place for the workbook. OpenFromShm adds nothing after the 0,
    // while Open adds one VARIANT.
    const auto open = [&](const auto&... options) {
        return entry(call.Self<IWorkbooksEx>(), call.Argument<BSTR>(0), options..., 0, afterLocale...,
                     workbook.Receive());
    };
    if (const HRESULT status = std::apply(open, VariantArguments<kOpenOptionCount>(call, 1)); Failed(status)) {
        return status;
    }
    // Success without a workbook becomes S_FALSE, and the result is left alone, so the host is not
    // handed a null pointer as if it were a workbook.
    if (!workbook) return S_FALSE;
    // Detach gives up the reference without releasing it. With a mere Get, the ComPtr would
    // release the workbook on return and the host would be left with a pointer it does not own.
    call.result->SetInt64As(reinterpret_cast<intptr_t>(workbook.Detach()), kKindPointer);
    return TypeAsDeclared(call);
}

HRESULT OpenFromShm(const MemberCall& call) {
    return OpenThrough(IWorkbooksEx::OpenFromShm, call);
}

// The additional argument is Visible, at position 1 + 14 = 15, right after the last shared option.
HRESULT Open(const MemberCall& call) {
    return OpenThrough(IWorkbooksEx::Open, call, call.Argument<VARIANT>(1 + kOpenOptionCount));
}

// The host is told the extension's class, but gets the workbook.
consteval Row Opening(int index, const char16_t* name, Body body, const char16_t* source, const auto&... further) {
    // The order of these parameters is what OpenThrough relies on: the source first, then exactly
    // kOpenOptionCount options, then any further ones. An option inserted here without raising the
    // constant would shift Visible away from the position that Open reads.
    return Method(index, name, body, In(source, Text), Optional(u"UpdateLinks"), Optional(u"ReadOnly"),
                  Optional(u"Format"), Optional(u"Password"), Optional(u"WriteResPassword"),
                  Optional(u"IgnoreReadOnlyRecommended"), Optional(u"Origin"), Optional(u"Delimiter"),
                  Optional(u"Editable"), Optional(u"Notify"), Optional(u"Converter"), Optional(u"AddToMru"),
                  Optional(u"Local"), Optional(u"CorruptLoad"), further...,
                  Returns(Object<NjShtWorkbook>.RegisteredAs(VT_UNKNOWN, kTypeId<NjShtWorkbookEx>)));
}

}  // namespace

// EnableReadingLayout reads through entry 12 and writes through entry 11, so the get has the
// higher number. SaveAsShm and GetSlimElementCount have bodies because their results need handling
// of their own, and the remaining rows call their entries directly.
constexpr Row kWorkbookEx[] = {
    Method(0, u"SaveAsShm", Body{SaveAsShm}, Optional(u"FileFormat"), Optional(u"Password"),
           Optional(u"WriteResPassword"), Optional(u"ReadOnlyRecommended"), Optional(u"CreateBackup"),
           Optional(u"AccessMode"), Optional(u"ConflictResolution"), Optional(u"AddToMru"), Optional(u"TextCodepage"),
           Optional(u"TextVisualLayout"), Optional(u"Local"), Optional(u"lcid")),
    Method(1, u"InvalidateRightsInfo", Entry{7}),
    Method(2, u"SetSecretLabel", Entry{8}, In(u"param", Text)),
    ReadWrite(3, u"EnableReadingLayout", Entry{12, 11}, Value(u"enable", Bool)).RegisteringResult(),
    Method(4, u"GetSlimElementCount", Body{GetSlimElementCount}, In(u"type", Int32), Returns(Variant)),
    Method(5, u"SlimDoc", Entry{14}, In(u"type", Int32), Returns(Bool)),
    Method(6, u"SplitBook", Entry{15}, InAnyText(u"dirpath"), Optional(u"sheetItems", Array)),
    Method(7, u"SplitSheet", Entry{16}, InHeld(u"range", Object<NjShtRange>), In(u"colIdx", Int32),
           Optional(u"hasTitle", Bool), Optional(u"dateType", Int32), Optional(u"outputType", Int32),
           OptionalAnyText(u"dirPath")),
    Method(8, u"ExportPdf", Entry{17}, InAnyText(u"filePath")),
    Method(9, u"ExportOfd", Entry{18}, InAnyText(u"filePath")),
    Method(10, u"ChineseTranslation", Entry{19}, In(u"translateType", Int32)),
};
DEFINE_BINDING(NjShtWorkbookEx, kWorkbookEx);

constexpr Row kWorkbooksEx[] = {
    Opening(0, u"OpenFromShm", Body{OpenFromShm}, u"ShmID"),
    Opening(1, u"Open", Body{Open}, u"Filename", Optional(u"Visible")),
};
DEFINE_BINDING(NjShtWorkbooksEx, kWorkbooksEx);
