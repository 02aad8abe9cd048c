// The extension of a range.
#include "extended/interfaces/items.h"
#include "extended/loose_values.h"
#include "extended/results.h"
#include "platform/extension_interfaces.h"

using namespace table;

namespace {

// The entry's number becomes the result through ReturnIfOk, so it is delivered only when the entry
// succeeds.
HRESULT ErrorCheck(const MemberCall& call) {
    return ReturnIfOk(call, IRangeEx::ErrorCheck, call.Argument<int32_t>(0));
}

// The application has no entry for these members, and scripts know them by this answer.
HRESULT InsertNoPicture(const MemberCall& /*call*/) {
    // The value is positive, so by the COM convention, which tests the sign, it does not count as
    // a failure. A caller has to compare with 120 itself to notice that no picture was inserted.
    constexpr HRESULT kCallNotImplemented = 120;
    return kCallNotImplemented;
}

// The entry tells a switch that the script turned on, 1, from one that it left out.
VARIANT_BOOL OneZeroOrTrue(const JSApiArguments& arguments, size_t position) {
    // The three outcomes are VARIANT_TRUE, which is -1, for a switch left out, 1 for one turned on
    // and 0 for one turned off. Testing for the omission must come first, since there is no
    // argument to convert in that case.
    if (!arguments.Supplied(position)) return VARIANT_TRUE;
    return OneOrZero(VariantToBool(arguments.items[position]));
}

// The text is read from the argument without conversion, so this relies on a parameter declared as
// Text, as kSeparator is. The pointer still belongs to the argument and must not be freed or kept
// after the call.
BSTR TextOrNull(const JSApiArguments& arguments, size_t position) {
    return arguments.Supplied(position) ? arguments.items[position].bstrVal : nullptr;
}

// A VARIANT result that is registered although the entry has none.
struct PromisedResult {
    using Places = engine::PlaceList<>;

    // Only the registration changes. The list of places is empty, so the entry receives no extra
    // argument for this result.
    static constexpr void AddTo(Row& row) { row.member.declaredResult = {VT_VARIANT}; }
};

// An argument of this sort is registered as required, yet a script may leave it out and the call
// still reaches the entry.
consteval auto FilterArgument(const char16_t* name) {
    return RegisteredAsRequired(Optional(name));
}

// Holds the four parameters that both split methods share. Whatever is given as further follows
// them, so the two additional flags of DataSmartSplitEx come fifth and sixth.
consteval Row SmartSplit(int index, const char16_t* name, Entry entry, const auto&... further) {
    return Method(index, name, entry, InHeld(u"DestRange"), In(u"SeparatorArr", Array), In(u"SpliteType", Int32),
                  In(u"TextQualifier", Int32), further...);
}

// BoolOrTrue would not do here: it gives VARIANT_TRUE both for a switch turned on and for one
// beyond the end of the list, and the entry has to tell these apart.
constexpr auto kIsCustom = RegisteredAsRequired(
    engine::UncheckedInput<engine::ComputedPlace<VARIANT_BOOL, OneZeroOrTrue>>(u"IsCustom", VT_VARIANT, true));
// Takes the registration of an ordinary optional text but pairs it with TextOrNull, so that a
// separator left out reaches the entry as a null pointer.
constexpr engine::InputItem<engine::ComputedPlace<BSTR, TextOrNull>> kSeparator{Optional(u"separator", Text).input};
constexpr auto kFilterResult = Returns(Variant.Untyped());

}  // namespace

// In the rows with a numbered entry, the number is the index plus 7: MergeContent has index 11 and
// entry 18. The two picture methods with indexes 22 and 23 have no entry and stand beside
// InsertCellPicture, out of index order, hence the free layout.
constexpr Row kRangeEx[] = {
    Method(0, u"MinimumDataRange", Entry{7}, Returns(Variant.Unregistered())),
    Method(1, u"TextInJSON", Entry{8}, Returns(Text.Unregistered())),
    Method(2, u"BeginConvertLinkedDataType", Entry{9}).KeepingSuccessCode(),
    Method(3, u"ChangeLinkedDataTypeState", Entry{10}, In(u"State", Int32), Optional(u"DataTypeId"),
           Optional(u"EntityKey"), Optional(u"KeyValues"))
        .KeepingSuccessCode(),
    Method(4, u"EndConvertLinkedDataType", Entry{11}).KeepingSuccessCode(),
    Method(5, u"ChangeLinkedDataTypeData", Entry{12}, In(u"DataTypeId"), In(u"EntityKey"), In(u"KeyValues"))
        .KeepingSuccessCode(),
    Method(6, u"BeginEnumValidCell", Entry{13}, In(u"EnumCellType", Int32)).KeepingSuccessCode(),
    Method(7, u"GetValidCellAndNext", Body{ReadIfOk<IRangeEx::GetValidCellAndNext>}, Returns(Object<NjShtRange>)),
    Method(8, u"EndEnumValidCell", Entry{15}).KeepingSuccessCode(),
    Method(9, u"InsertCellPicture", Entry{16}, In(u"PicPath", Text)).KeepingSuccessCode(),
    Method(22, u"InsertCellPictureRaw", Body{InsertNoPicture}, In(u"binary", Variant.RegisteredAs(kKindBuffer)))
        .RawArguments(),
    Method(23, u"InsertCellPictureI", Body{InsertNoPicture}, InHeld(u"Picture")).RawArguments(),
    SmartSplit(10, u"DataSmartSplit", Entry{17}).KeepingSuccessCode(),
    Method(11, u"MergeContent", Entry{18}, kSeparator).KeepingSuccessCode(),
    Method(12, u"MergeSame", Entry{19}).KeepingSuccessCode(),
    Method(13, u"UnMergeFill", Entry{20}).KeepingSuccessCode(),
    Method(14, u"ErrorCheck", Body{ErrorCheck}, In(u"repairType", Int32), Returns(Int32)),
    Method(15, u"AutoFilter", Entry{22}, FilterArgument(u"Field"), FilterArgument(u"Criteria1"),
           FilterArgument(u"Operator"), FilterArgument(u"Criteria2"), FilterArgument(u"VisibleDropDown"), kIsCustom,
           kFilterResult),
    Method(16, u"ClearSpecialChars", Entry{23}, In(u"CharsType", Int32)),
    SmartSplit(17, u"DataSmartSplitEx", Entry{24}, RegisteredAsRequired(OptionalAnyBool(u"KeepKeyWord")),
               RegisteredAsRequired(OptionalAnyBool(u"AfterKeyWord"))),
    Method(18, u"FilterDuplicateItems", Entry{25}, FilterArgument(u"Field"), kFilterResult),
    Method(19, u"FilterUniqueItems", Entry{26}, FilterArgument(u"Field"), kFilterResult),
    Method(20, u"ExportFilter", Entry{27}, FilterArgument(u"Field"), OptionalAnyText(u"FileName"), kFilterResult),
    Method(21, u"PutColumnWidthWithPound", Entry{28}, FilterArgument(u"Field"), PromisedResult{}),
};
// Null objects are left to the bodies. InsertNoPicture does not look at its call, so it gives its
// fixed answer even without an object.
DEFINE_BINDING(NjShtRangeEx, kRangeEx, .layout = Layout::Free, .nullObject = NullObject::LeaveToBodies);
