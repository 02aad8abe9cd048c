// The code of a component, line by line.
#include "extended/ideobjects/ide_members.h"

using namespace table;
using namespace ide_objects;

namespace {

// Floating-point numbers, text and booleans are not in the set, so a count of such a kind is
// refused and not converted.
constexpr KindSet kIntegerKinds{VT_I2, VT_I4, VT_I1, VT_UI1, VT_UI2, VT_UI4, VT_I8, VT_UI8, VT_INT, VT_UINT};

VARTYPE BaseKindOf(const VARIANT& value) {
    // One reference to another VARIANT is followed, and the mask then drops the flag bits, so
    // VT_BYREF | VT_I4 counts as VT_I4. If pvarVal is null the kind stays VT_VARIANT, which no set
    // here contains.
    const bool refersToVariant = value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal;
    return (refersToVariant ? value.pvarVal->vt : value.vt) & VT_TYPEMASK;
}

// Whether the argument is left out or of one of the kinds.
bool IsAcceptable(const MemberCall& call, size_t position, KindSet kinds) {
    return !call.arguments.Supplied(position) || kinds.Contains(BaseKindOf(call.arguments.items[position]));
}

NJSVariant CopyOrEmpty(const MemberCall& call, size_t position) {
    // An argument that was left out becomes an empty value, which the caller converts in the same
    // way as one that was given.
    return call.arguments.Supplied(position) ? call.arguments.items[position] : NJSVariant();
}

int32_t LineArgument(const MemberCall& call, size_t position) {
    return ZeroBased(call.Argument<int32_t>(position));
}

QString TextArgument(const MemberCall& call, size_t position) {
    return ToQString(call.Argument<BSTR>(position));
}

HRESULT FailUnlessZero(int32_t answer) {
    // For the entries used with this, 0 means success; any other answer becomes E_FAIL and its
    // value is lost.
    return answer == 0 ? S_OK : E_FAIL;
}

HRESULT AddFromFile(const MemberCall& call) {
    // This entry answers with a JdeFileStatus, so it goes through StatusOf and not through
    // FailUnlessZero as AddFromString does.
    return StatusOf(Ask(call, IJdeComponent::AddFromFile, TextArgument(call, 0)));
}

HRESULT AddFromString(const MemberCall& call) {
    return FailUnlessZero(Ask(call, IJdeComponent::AddFromString, TextArgument(call, 0)));
}

HRESULT DeleteLines(const MemberCall& call) {
    // The kind is checked before the component is asked, so a refused call has deleted nothing.
    if (!IsAcceptable(call, 1, kIntegerKinds)) return kIdeInvalidCall;
    NJSVariant count = CopyOrEmpty(call, 1);
    return FailUnlessZero(Ask(call, IJdeComponent::DeleteLines, LineArgument(call, 0), VariantToInt32(count)));
}

HRESULT InsertLines(const MemberCall& call) {
    return FailUnlessZero(Ask(call, IJdeComponent::InsertLines, LineArgument(call, 0), TextArgument(call, 1)));
}

HRESULT ReplaceLine(const MemberCall& call) {
    return Ask(call, IJdeComponent::DeleteLines, LineArgument(call, 0), 1) == 0 ? InsertLines(call) : E_FAIL;
}

HRESULT Find(const MemberCall& call) {
    // The positions are those of WholeWord, MatchCase and PatternSearch in the Find row below and
    // must move with them.
    constexpr std::pair<size_t, uint32_t> kOptionsByPosition[] = {
        {5, IJdeComponent::kWholeWord}, {6, IJdeComponent::kMatchCase}, {7, IJdeComponent::kPatternSearch}};
    constexpr uint32_t kExclusiveOptions = IJdeComponent::kMatchCase | IJdeComponent::kPatternSearch;

    uint32_t options = 0;
    for (const auto& [position, option] : kOptionsByPosition) {
        // A flag must be a real boolean; the number 1 is refused, not taken as true.
        if (!IsAcceptable(call, position, KindSet{VT_BOOL})) return kIdeInvalidCall;
        if (NJSVariant isOn = CopyOrEmpty(call, position); VariantToBool(isOn)) options |= option;
    }
    // Both bits must be set for a refusal. WholeWord with MatchCase passes, as does PatternSearch
    // alone, but MatchCase with PatternSearch does not.
    if ((options & kExclusiveOptions) == kExclusiveOptions) return kIdeInvalidCall;

    // The component takes both rows, then both offsets, then the text, which is not the order of
    // the script's arguments. Rows are made zero-based, while offsets go through unchanged.
    const int32_t found = Ask(call, IJdeComponent::Find, LineArgument(call, 1), LineArgument(call, 3),
                              call.Argument<int32_t>(2), call.Argument<int32_t>(4), TextArgument(call, 0), options);
    return ReturnBool(call, static_cast<VARIANT_BOOL>(found));
}

HRESULT GetLines(const MemberCall& call) {
    QString code;
    Ask(call, IJdeComponent::GetLines, &code, LineArgument(call, 0), call.Argument<int32_t>(1));
    return ReturnText(call, code);
}

template <auto Entry>
HRESULT GetFunctionLine(const MemberCall& call) {
    const int32_t line = Ask(call, Entry, call.Argument<BSTR>(0));
    // The marker for an unknown function is tested before OneBased, since the shifted value would
    // pass for a line number.
    return line == IJdeComponent::kNoSuchFunction ? kIdeNoSuchFunction : ReturnNumber(call, OneBased(line));
}

HRESULT GetFunctionLineCount(const MemberCall& call) {
    const int32_t count = Ask(call, IJdeComponent::FunctionLineCount, call.Argument<BSTR>(0));
    // This is a count and not a position, so it is returned without OneBased.
    return count == IJdeComponent::kNoSuchFunction ? kIdeNoSuchFunction : ReturnNumber(call, count);
}

HRESULT GetFunctionsOfLine(const MemberCall& call) {
    std::list<const char16_t*> names;
    Ask(call, IJdeComponent::GetFunctionsOfLine, &names, LineArgument(call, 0));
    // The lower bound is 1, which is why the index below starts at 1: three names fill elements 1
    // to 3. Without names the array has no elements but is still returned.
    SafeArrayPtr array(SafeArrayCreateVector(VT_BSTR, 1, static_cast<uint32_t>(names.size())));
    if (!array) return E_OUTOFMEMORY;
    for (int32_t index = 1; const char16_t* name : names) {
        // SafeArrayPutElement copies the string, so the temporary Bstr may end with the statement.
        // A null name is stored as a null BSTR and keeps its place.
        SafeArrayPutElement(array.get(), &index, name ? Bstr(name).Get() : nullptr);
        ++index;
    }
    return AttachArray(*call.result, std::move(array), VT_ARRAY | VT_BSTR);
}

HRESULT CreateEventMacro(const MemberCall& call) {
    const HRESULT status = Ask(call, IJdeComponent::CreateEventMacro, call.Argument<BSTR>(0), call.Argument<BSTR>(1));
    // The component's own failure code is replaced, so scripts see one code for every reason.
    return Failed(status) ? kIdeMacroNotCreated : S_OK;
}

// An optional parameter whose kind the body checks, where the engine would convert it.
consteval auto Strict(const char16_t* name, VARTYPE kind) {
    // As a Variant the argument reaches the body with its kind unconverted, which IsAcceptable
    // depends on; the kind given here is the one registered.
    return Optional(name, Variant.RegisteredAs(kind));
}

}  // namespace

// A code module is the component object itself under another class. That is why Parent can use
// GetSelf and why the bodies ask IJdeComponent entries of the member's object.
constexpr Row kCodeModule[] = {
    ReadOnly(0, u"ModuleWindows", Body{GetObject<IJdeComponent::Windows>}, IdeObject<NjCmnJSModuleWindows>),
    ReadOnly(1, u"CountOfLines", Body{GetNumber<IJdeComponent::LineCount>}, Int32),
    ReadOnly(2, u"Parent", Body{GetSelf}, IdeObject<NjCmnJSComponent>),
    ReadOnly(3, u"JSIDE", Body{GetEnvironment}, IdeObject<NjCmnJSIDE>),
    Method(15, u"CreateEventMacro", Body{CreateEventMacro}, In(u"EventName", Text), In(u"ObjName", Text)),
    Method(4, u"AddFromFile", Body{AddFromFile}, In(u"FilePath", Text)),
    Method(5, u"AddFromString", Body{AddFromString}, In(u"String", Text)),
    Method(6, u"DeleteLines", Body{DeleteLines}, In(u"Start", Int32), Strict(u"Count", VT_I4).OptionalWord(0)),
    Method(7, u"Find", Body{Find}, In(u"Target", Text), In(u"StartRow", Int32), In(u"StartOffset", Int32),
           In(u"EndRow", Int32), In(u"EndOffset", Int32), Strict(u"WholeWord", VT_BOOL), Strict(u"MatchCase", VT_BOOL),
           Strict(u"PatternSearch", VT_BOOL), Returns(Bool)),
    Method(8, u"InsertLines", Body{InsertLines}, In(u"Line", Int32), In(u"Code", Text)),
    Method(9, u"ReplaceLine", Body{ReplaceLine}, In(u"Line", Int32), In(u"Code", Text)),
    Method(10, u"Lines", Body{GetLines}, In(u"Start", Int32), In(u"Count", Int32), Returns(Text)),
    Method(11, u"FuncBodyLine", Body{GetFunctionLine<IJdeComponent::FunctionBodyLine>}, In(u"FunctionName", Text),
           Returns(Int32)),
    Method(12, u"FuncCountLine", Body{GetFunctionLineCount}, In(u"FunctionName", Text), Returns(Int32)),
    Method(13, u"FuncsOfLine", Body{GetFunctionsOfLine}, In(u"Line", Int32), Returns(Variant.RegisteredAs(VT_ARRAY))),
    // Callers rely on the spelling of this parameter.
    Method(14, u"FuncStartLine", Body{GetFunctionLine<IJdeComponent::FunctionStartLine>}, In(u"FuncitonName", Text),
           Returns(Int32)),
};
// The rows do not stand in index order, 15 coming before 4, and the table is bound with the free
// layout.
DEFINE_BINDING(NjCmnJSCodeModule, kCodeModule, .layout = Layout::Free);
