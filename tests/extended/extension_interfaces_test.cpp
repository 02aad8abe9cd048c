/*
 * Calls script members of the extension classes against fake objects and compares what reaches the
 * native entry and what comes back. A table row, a Case, holds the member, the entry to serve, the
 * script arguments and the expected texts. Check takes each row through CheckAnswer once per
 * status; CheckAnswer installs the entry on a new Recorder and lets Use make the call. The
 * Recorder writes the arguments down as text, fills the out pointers and returns its status.
 * Members that do not fit this pattern have tests of their own, and the last test compares
 * registration texts.
 */
#include <gtest/gtest.h>

#include "extended/classes.h"
#include "tests/support/script_object.h"

namespace {

// An application whose entries write down their arguments and fill their out values.
struct Recorder {
    // Puts a callable into slot Number of the fake object. Number and Parameters have to match the
    // slot and signature that the tested class calls; the parameter types also pick the Note
    // overload for each argument.
    template <size_t Number, class... Parameters>
    static void Serves(Recorder& self) {
        // The callable keeps a reference to the Recorder, so status and givesObject are read when
        // the call comes and may still change after this point. The Recorder has to outlive the
        // calls.
        self.object.Serve<Number>([&self](Parameters... arguments) {
            // The comma fold runs from left to right. exchange gives an empty text for the first
            // argument and a comma for the later ones. The text in call only grows, so a second
            // call through the same Recorder is appended to the first.
            std::string separator;
            ((self.call += std::exchange(separator, ", ") + self.Note(arguments)), ...);
            return self.status;
        });
    }

    std::string Note(int32_t number) { return std::to_string(number); }
    // The b prefix keeps a switch apart from a number, and the raw value stays visible because
    // members differ: AutoFilter passes a given true as 1, others pass -1.
    std::string Note(VARIANT_BOOL value) { return "b" + std::to_string(value); }
    std::string Note(float number) { return Show(R4(number)); }
    // A null BSTR reads "no text" and an empty one reads as a pair of quotes, so a row can tell
    // the two apart.
    std::string Note(BSTR text) { return text ? '"' + Narrow(text) + '"' : "no text"; }
    std::string Note(const VARIANT& value) { return Show(value); }
    // The test and the script value hold one reference each.
    std::string Note(IUnknown* held) { return held ? "held " + std::to_string(other.References() - 2) : "no object"; }
    // Only out pointers land here. IUnknown* and BSTR are pointers too, but they match the plain
    // overloads above exactly, and those win over a template.
    template <class T>
    std::string Note(T* out) {
        // -1 is true for a VARIANT_BOOL and the largest value for a uint64_t. Out values are
        // written whatever status follows, so a row with a failing status shows whether the member
        // ignores them.
        if constexpr (std::is_arithmetic_v<T>) *out = static_cast<T>(-1);
        if constexpr (std::same_as<T, BSTR>) *out = Bstr(u"out").Detach();
        // With givesObject off the entry still returns its status, but together with a null
        // object. The VARIANT case below does not look at givesObject.
        if constexpr (std::same_as<T, IUnknown*>) *out = givesObject ? other.HandOut() : nullptr;
        if constexpr (std::same_as<T, VARIANT>)
            *out = IntegerVariant(reinterpret_cast<intptr_t>(other.HandOut()), VT_DISPATCH);
        return "out";
    }

    FakeObject object;
    FakeObject other;
    HRESULT status = S_OK;
    bool givesObject = true;
    std::string call;
};

// Names one instantiation of Serves, so that a table row can carry a slot and its signature as a
// plain function pointer.
template <size_t Number, class... Parameters>
constexpr auto Entry = &Recorder::Serves<Number, Parameters...>;

using B = VARIANT_BOOL;
using I = int32_t;
using O = IUnknown*;
using V = VARIANT;

// What a member makes of the entry's S_FALSE.
enum OnFalse { kSucceeds, kPassesOn };

// One row of a table. The defaults describe a member that takes S_FALSE as success and returns no
// value and no typed object.
struct Case {
    const char* member;
    void (*serve)(Recorder&);
    std::vector<NJSVariant> arguments;  // VT_UNKNOWN stands for an object
    std::string call;
    OnFalse onFalse = kSucceeds;
    std::string result = "empty";
    JSApiTypeId typeId = -1;
};

// Only a marker, since the object does not exist yet when a table is built: Use replaces it with
// the Recorder's other object.
const NJSVariant kObject = Tagged(VT_UNKNOWN);
const NJSVariant kNull = Tagged(VT_NULL);

// Chooses the kind of call from the registration. Methods are called; for a property, no arguments
// means a read and a first argument means a write, so EnableReadingLayout can have one row for
// each direction.
Outcome Use(const ScriptObject& script, const Case& use, Recorder& application) {
    // Works on a copy, because the same row is used again for the next status with a new Recorder
    // and therefore another object.
    std::vector<NJSVariant> arguments = use.arguments;
    for (NJSVariant& argument : arguments) {
        if (argument.vt == VT_UNKNOWN) argument = Dispatch(application.other);
    }
    if (script.Members()[use.member].kind == MemberKind::Method) return script.Call(use.member, std::move(arguments));
    return arguments.empty() ? script.Get(use.member) : script.Set(use.member, arguments[0]);
}

void CheckAnswer(JSApiRegistrar registrar, const Case& use, HRESULT status) {
    Recorder application;
    application.other.Answers(IDispatch::kIid);
    application.status = status;
    use.serve(application);
    const Outcome outcome = Use(ScriptObject(registrar, &application.object), use, application);

    // S_FALSE ends as S_OK for kSucceeds and stays S_FALSE for kPassesOn. In the second case the
    // result has to be empty and untyped, although the entry did write its out value. E_INVALIDARG
    // comes back unchanged for both.
    const bool succeeds = status == S_OK || (status == S_FALSE && use.onFalse == kSucceeds);
    EXPECT_EQ(application.call, use.call);
    EXPECT_EQ(outcome.status, succeeds ? S_OK : status);
    EXPECT_EQ(Show(outcome.result), succeeds ? use.result : "empty");
    EXPECT_EQ(outcome.type.typeId, succeeds ? use.typeId : -1);
}

template <class Class>
void Check(std::initializer_list<Case> cases) {
    for (const Case& use : cases) {
        SCOPED_TRACE(std::string(use.member) + " " + use.call);
        for (const HRESULT status : {S_OK, S_FALSE, E_INVALIDARG}) CheckAnswer(&Class::GetProperties, use, status);
        // Without an object to call, the member has to answer kObjectRequired. This Recorder
        // serves no entry and only lends its other object to arguments marked with kObject.
        Recorder unused;
        EXPECT_EQ(Use(ScriptObject(&Class::GetProperties, nullptr), use, unused).status, kObjectRequired);
    }
}

// Each word brings its separator along, so something has to follow: Missing(2) + "out" gives
// "missing, missing, out".
std::string Missing(size_t count) {
    return count == 0 ? "" : "missing, " + Missing(count - 1);
}

TEST(ApplicationEx, CallsItsEntries) {
    // ZebCloudService and DataOperator both return an object, yet only DataOperator lets S_FALSE
    // through to the script.
    Check<NjShtApplicationEx>({
        {"ZebCloudService", Entry<7, O*>, {}, "out", kSucceeds, "object", 8787},
        {"DataOperator", Entry<35, O*>, {}, "out", kPassesOn, "object", 8792},
        {"SetWatermarkInfo", Entry<14, BSTR>, {String(u"w")}, "\"w\""},
        {"SetForceBackUpEnabled", Entry<19, B>, {Boolean(true)}, "b-1"},
        {"EmbedTrueTypeFonts", Entry<32, B>, {Boolean(true)}, "b-1"},
        {"EnableProtectEyes", Entry<33, B>, {Boolean(false)}, "b0"},
        {"SilentOpenMode", Entry<23, B>, {Boolean(true)}, "b-1"},
    });
    Check<NjShtCloudService>({{"LoginToken", Entry<7, BSTR*>, {}, "out", kSucceeds, "text out"}});
}

// The entry fills in -1 and then returns E_FAIL, and the getter has to report S_OK with that
// value. CheckAnswer expects a failure to come back, so these getters cannot be rows of a Check
// table.
TEST(ApplicationEx, ReadingASwitchNeverFails) {
    for (const auto& [name, serve] : {std::pair{"GetForceBackUpEnabled", Entry<20, B*>},
                                      {"EmbedTrueTypeFonts", Entry<31, B*>},
                                      {"EnableProtectEyes", Entry<34, B*>},
                                      {"SilentOpenMode", Entry<22, B*>}}) {
        Recorder application;
        application.status = E_FAIL;
        serve(application);
        const Outcome outcome = ScriptObject::Of<NjShtApplicationEx>(application.object).Get(name);
        EXPECT_EQ(outcome.status, S_OK) << name;
        EXPECT_EQ(Show(outcome.result), "bool -1") << name;
    }
}

// No entry is installed here. Reading the setter has to give an empty value, and writing to the
// getter has to report S_OK.
TEST(ApplicationEx, EachBackUpPropertyServesOneDirection) {
    FakeObject application;
    const auto script = ScriptObject::Of<NjShtApplicationEx>(application);
    EXPECT_EQ(Show(script.Get("SetForceBackUpEnabled").result), "empty");
    EXPECT_EQ(script.Set("GetForceBackUpEnabled", Boolean(true)).status, S_OK);
}

TEST(RangeEx, CallsItsEntries) {
    const NJSVariant one = I4(1);
    const NJSVariant two = I4(2);
    // Rows with the same member differ in how an argument is converted. Null becomes missing in
    // ChangeLinkedDataTypeState but stays null in ChangeLinkedDataTypeData. The sixth AutoFilter
    // argument arrives as -1 when left out, 1 for true and 0 for the text "maybe". The last two
    // switches of DataSmartSplitEx are -1 when left out, while null gives 0 and the number 2 gives
    // -1. ExportFilter turns the number 2 into the text "2".
    Check<NjShtRangeEx>({
        {"MinimumDataRange", Entry<7, V*>, {}, "out", kSucceeds, "object", 4563},
        {"TextInJSON", Entry<8, BSTR*>, {}, "out", kSucceeds, "text out"},
        {"BeginConvertLinkedDataType", Entry<9>, {}, "", kPassesOn},
        {"ChangeLinkedDataTypeState", Entry<10, I, V, V, V>, {one, kNull, two}, "1, missing, i4 2, missing", kPassesOn},
        {"EndConvertLinkedDataType", Entry<11>, {}, "", kPassesOn},
        {"ChangeLinkedDataTypeData", Entry<12, V, V, V>, {one, kNull, two}, "i4 1, null, i4 2", kPassesOn},
        {"BeginEnumValidCell", Entry<13, I>, {two}, "2", kPassesOn},
        {"GetValidCellAndNext", Entry<14, O*>, {}, "out", kPassesOn, "object", 8441},
        {"EndEnumValidCell", Entry<15>, {}, "", kPassesOn},
        {"InsertCellPicture", Entry<16, BSTR>, {String(u"p")}, "\"p\"", kPassesOn},
        {"DataSmartSplit", Entry<17, O, V, I, I>, {kObject, kNull, one, two}, "held 1, null, 1, 2", kPassesOn},
        {"DataSmartSplit", Entry<17, O, V, I, I>, {kNull, one, one, two}, "no object, i4 1, 1, 2", kPassesOn},
        {"MergeContent", Entry<18, BSTR>, {String(u",")}, "\",\"", kPassesOn},
        {"MergeContent", Entry<18, BSTR>, {kNull}, "no text", kPassesOn},
        {"MergeSame", Entry<19>, {}, "", kPassesOn},
        {"UnMergeFill", Entry<20>, {}, "", kPassesOn},
        {"ErrorCheck", Entry<21, I, I*>, {two}, "2, out", kPassesOn, "i4 -1"},
        {"AutoFilter", Entry<22, V, V, V, V, V, B, V*>, {one}, "i4 1, " + Missing(4) + "b-1, out", kSucceeds, "object"},
        {"AutoFilter",
         Entry<22, V, V, V, V, V, B, V*>,
         {{}, {}, {}, {}, {}, Boolean(true)},
         Missing(5) + "b1, out",
         kSucceeds,
         "object"},
        {"AutoFilter",
         Entry<22, V, V, V, V, V, B, V*>,
         {{}, {}, {}, {}, {}, String(u"maybe")},
         Missing(5) + "b0, out",
         kSucceeds,
         "object"},
        {"ClearSpecialChars", Entry<23, I>, {two}, "2"},
        {"DataSmartSplitEx", Entry<24, O, V, I, I, B, B>, {kObject, one, one, two}, "held 1, i4 1, 1, 2, b-1, b-1"},
        {"DataSmartSplitEx",
         Entry<24, O, V, I, I, B, B>,
         {kObject, one, one, two, kNull, two},
         "held 1, i4 1, 1, 2, b0, b-1"},
        {"FilterDuplicateItems", Entry<25, V, V*>, {}, "missing, out", kSucceeds, "object"},
        {"FilterUniqueItems", Entry<26, V, V*>, {two}, "i4 2, out", kSucceeds, "object"},
        {"ExportFilter", Entry<27, V, BSTR, V*>, {one, two}, "i4 1, \"2\", out", kSucceeds, "object"},
        {"ExportFilter", Entry<27, V, BSTR, V*>, {one}, "i4 1, no text, out", kSucceeds, "object"},
        {"PutColumnWidthWithPound", Entry<28, V>, {one}, "i4 1"},
    });
}

// 120 is not negative and so counts as success for SUCCEEDED, which is why the exact value is
// compared. No entry is served, as these members have to answer without one.
TEST(RangeEx, ThePictureMembersCallNothing) {
    FakeObject range;
    const auto script = ScriptObject::Of<NjShtRangeEx>(range);
    EXPECT_EQ(script.Call("InsertCellPictureRaw").status, 120);
    EXPECT_EQ(script.Call("InsertCellPictureI", {I4(1)}).status, 120);
    // Members can also be reached by number, so the position matters: a name added ahead of this
    // one would move it away from 10.
    EXPECT_EQ(script.Members().Names().at(10), "InsertCellPictureRaw");
}

TEST(WorkbookEx, CallsItsEntries) {
    using R = const VARIANT&;
    const NJSVariant three = I4(3);
    // SaveAsShm takes twelve inputs by reference, hence R: three are given, the null among them
    // arrives as missing, and nine more are filled in as missing. SplitSheet shows what left-out
    // arguments become: 0 for numbers and the switch, a null BSTR for the text. The 64-bit count
    // comes back as kind 21, which is VT_UI8.
    Check<NjShtWorkbookEx>({
        {"SaveAsShm",
         Entry<9, R, R, R, R, R, R, R, R, R, R, R, R, BSTR*>,
         {I4(51), kNull, String(u"w")},
         "i4 51, missing, text w, " + Missing(9) + "out",
         kSucceeds,
         "text out"},
        {"InvalidateRightsInfo", Entry<7>, {}, ""},
        {"SetSecretLabel", Entry<8, BSTR>, {String(u"s")}, "\"s\""},
        {"EnableReadingLayout", Entry<12, B*>, {}, "out", kSucceeds, "bool -1"},
        {"EnableReadingLayout", Entry<11, B>, {Boolean(true)}, "b-1"},
        {"GetSlimElementCount", Entry<13, I, uint64_t*>, {three}, "3, out", kSucceeds, "kind 21"},
        {"SlimDoc", Entry<14, I, B*>, {three}, "3, out", kSucceeds, "bool -1"},
        {"SplitBook", Entry<15, BSTR, V>, {three}, "\"3\", missing"},
        {"SplitSheet", Entry<16, O, I, B, I, I, BSTR>, {kObject, three}, "held 1, 3, b0, 0, 0, no text"},
        {"ExportPdf", Entry<17, BSTR>, {String(u"p")}, "\"p\""},
        {"ExportOfd", Entry<18, BSTR>, {Tagged(kKindBuffer)}, "no text"},
        {"ChineseTranslation", Entry<19, I>, {three}, "3"},
    });
}

TEST(WorkbooksEx, HandsTheOpenedWorkbookOverAsAPointerWithItsReference) {
    // The script passes sixteen arguments where the entry of Open takes seventeen inputs. The
    // fourteen empty ones arrive as missing, and the closing false arrives as "bool 0" in the last
    // VARIANT.
    std::vector<NJSVariant> all(16);
    all.front() = String(u"f");
    all.back() = Boolean(false);
    const Case cases[] = {
        {"OpenFromShm",
         Entry<7, BSTR, V, V, V, V, V, V, V, V, V, V, V, V, V, V, I, O*>,
         {String(u"7"), I4(1)},
         "\"7\", i4 1, " + Missing(13) + "0, out"},
        {"Open", Entry<8, BSTR, V, V, V, V, V, V, V, V, V, V, V, V, V, V, I, V, O*>, all,
         "\"f\", " + Missing(14) + "0, bool 0, out"},
    };
    for (const Case& use : cases) {
        // Only a failing answer goes through CheckAnswer. A successful one yields a raw pointer
        // that carries a reference, and that has to be taken over as below.
        CheckAnswer(&NjShtWorkbooksEx::GetProperties, use, E_INVALIDARG);
        Recorder application;
        use.serve(application);
        const auto script = ScriptObject::Of<NjShtWorkbooksEx>(application.object);

        const Outcome opened = Use(script, use, application);
        // Stops the test on another kind, because punkVal would then not hold a pointer to adopt.
        ASSERT_EQ(opened.result.vt, kKindPointer);
        // Takes over the reference that came with the pointer, so that the temporary releases it
        // at the end of the statement.
        EXPECT_EQ(ComPtr<IUnknown>::Adopt(opened.result.punkVal).Get(), application.other.As());
        EXPECT_EQ(opened.type.registrar, &NjShtCustomWorkbook::GetProperties);

        // The entry still answers S_OK from here on, so S_FALSE is the member's own way of saying
        // that no workbook came.
        application.givesObject = false;
        EXPECT_EQ(Use(script, use, application).status, S_FALSE);
    }
}

TEST(WorksheetEx, CallsItsEntries) {
    // InsertCamera and FindMergeCells type their result differently from what they register: 8459
    // against 8794, and 8441 against 8783. The registration test at the end holds the other half
    // of each pair. A left-out switch of SetCircleInvalidCell counts as true.
    Check<NjShtWorksheetEx>({
        {"InsertCamera",
         Entry<7, O, float, float, O*>,
         {kObject, R4(1.5), R4(2)},
         "held 1, r4 1.5, r4 2, out",
         kSucceeds,
         "object",
         8459},
        {"SetCircleInvalidCell", Entry<8, B>, {}, "b-1"},
        {"SetCircleInvalidCell", Entry<8, B>, {I4(0)}, "b0"},
        {"IsMarkCircles", Entry<9, B*>, {}, "out", kSucceeds, "bool -1"},
        {"FindMergeCells", Entry<10, O, B, O*>, {kObject, I4(5)}, "held 1, b-1, out", kSucceeds, "object", 8441},
    });
    Check<NjShtCustomWorksheetEx>({
        {"SetCircleInvalidCell", Entry<8, B>, {String(u"maybe")}, "b0"},
        {"IsMarkCircles", Entry<9, B*>, {}, "out", kSucceeds, "bool -1"},
    });
}

// Members are addressed by number here. A Get that the class has no answer for fails with E_FAIL,
// whereas Call(2) reports S_OK although no entry is served.
TEST(WorksheetEx, FailsTheGetOfAnIndexThatItDoesNotServe) {
    FakeObject sheet;
    EXPECT_EQ(ScriptObject::Of<NjShtWorksheetEx>(sheet).Get(0).status, E_FAIL);
    EXPECT_EQ(ScriptObject::Of<NjShtCustomWorksheetEx>(sheet).Get(4).status, E_FAIL);
    EXPECT_EQ(ScriptObject::Of<NjShtWorksheetEx>(sheet).Call(2).status, S_OK);
}

TEST(WindowEx, ConvertsItsArgumentsInTheList) {
    // A left-out argument and an empty one are not the same: SetTabFontBold passes -1 for the
    // first and 0 for the second. A text that is not a number gives the colour 0.
    Check<NjShtWindowEx>({
        {"SetTabColor", Entry<25, I>, {String(u"255")}, "255"},
        {"SetTabColor", Entry<25, I>, {String(u"red")}, "0"},
        {"SetTabFontBold", Entry<26, B>, {}, "b-1"},
        {"SetTabFontBold", Entry<26, B>, {NJSVariant()}, "b0"},
    });

    // Calls the class directly, so that the argument array stays in the hands of the test. The
    // conversion is written back into it: the text "255" has to be the number 255 afterwards.
    Recorder window;
    Entry<25, I>(window);
    NJSVariant colour = String(u"255");
    JSApiArguments arguments{1, &colour};
    Outcome outcome;
    NjShtWindowEx::ExecuteInMainThread(true, {}, 0, &window.object, arguments, outcome.result, nullptr, outcome.error);
    EXPECT_EQ(Show(colour), "i4 255");
}

TEST(DataOperatorEx, CallsItsEntries) {
    const NJSVariant one = I4(1);
    const NJSVariant two = I4(2);
    const NJSVariant file = String(u"f");
    // MergeRanges lets a null object through to its entry. An empty argument between given ones
    // takes the default of its parameter type: missing for the VARIANT in ManageRangeDuplicates,
    // no text for the BSTR in ManageSheetsDuplicates.
    Check<NjShtDataOperatorEx>({
        {"AddMergeWorksheets", Entry<7, BSTR, V>, {file}, "\"f\", missing"},
        {"MergeSheets", Entry<8, I, BSTR, I, B*>, {one}, "1, no text, 0, out", kSucceeds, "bool -1"},
        {"MergeRanges", Entry<9, O, O, B>, {kObject, kNull, Boolean(true)}, "held 1, no object, b-1"},
        {"ManageRangeDuplicates",
         Entry<10, I, O, V, V, V>,
         {one, kObject, {}, two},
         "1, held 1, missing, i4 2, missing"},
        {"ManageRangesDuplicates",
         Entry<11, I, O, O, B, V, V>,
         {one, kNull, kObject},
         "1, no object, held 1, b0, missing, missing"},
        {"ManageSheetDuplicates", Entry<12, I, BSTR, I, BSTR>, {one, file, two, String(u"c")}, "1, \"f\", 2, \"c\""},
        {"ManageSheetsDuplicates",
         Entry<13, I, BSTR, I, BSTR, I, I, BSTR>,
         {one, file, two, {}, I4(3)},
         "1, \"f\", 2, no text, 3, 0, no text"},
    });
}

TEST(EventArguments, TakeEveryAnswerButZeroAsAFailure) {
    // Every row in this test is kPassesOn, so S_FALSE has to reach the script as it is, with an
    // empty result. Item does not refuse the text "two" but asks for index 0.
    Check<NjShtLinkedDataTypeEntityEx>({
        {"DataTypeName", Entry<7, BSTR*>, {}, "out", kPassesOn, "text out"},
        {"EntityKey", Entry<8, BSTR*>, {}, "out", kPassesOn, "text out"},
        {"ServiceId", Entry<9, BSTR*>, {}, "out", kPassesOn, "text out"},
        {"BeginRefresh", Entry<10>, {}, "", kPassesOn},
        {"EndRefresh", Entry<11>, {}, "", kPassesOn},
        {"SetFieldValue", Entry<12, BSTR, BSTR>, {String(u"k"), I4(1)}, "\"k\", \"1\"", kPassesOn},
        {"SetFieldValues", Entry<13, BSTR>, {String(u"k")}, "\"k\"", kPassesOn},
    });
    Check<NjShtLinkedDataTypeEntitysEx>({
        {"Count", Entry<7, I*>, {}, "out", kPassesOn, "i4 -1"},
        {"Item", Entry<8, I, O*>, {String(u"2")}, "2, out", kPassesOn, "object", 8788},
        {"Item", Entry<8, I, O*>, {String(u"two")}, "0, out", kPassesOn, "object", 8788},
        {"BeginRefresh", Entry<9>, {}, "", kPassesOn},
        {"EndRefresh", Entry<10>, {}, "", kPassesOn},
    });
    Check<NjShtPrintoutPageEx>({
        {"PrintOutRange", Entry<7, I*>, {}, "out", kPassesOn, "i4 -1"},
        {"PrintOutPages", Entry<8, BSTR*>, {}, "out", kPassesOn, "text out"},
    });
}

TEST(ExtensionInterfaces, TypeANullObjectOnlyWhereItsClassHasNoSlot) {
    // The two entries sit in different slots, 8 and 14, so one fake can stand in for both classes.
    // Both members receive S_OK with a null object; Item still names type 8788, while
    // GetValidCellAndNext leaves the type at -1.
    Recorder application;
    application.givesObject = false;
    Entry<8, I, O*>(application);
    Entry<14, O*>(application);

    const Outcome entity = ScriptObject::Of<NjShtLinkedDataTypeEntitysEx>(application.object).Call("Item", {I4(1)});
    EXPECT_EQ(Show(entity.result), "null object");
    EXPECT_EQ(entity.type.typeId, 8788);
    const Outcome cell = ScriptObject::Of<NjShtRangeEx>(application.object).Call("GetValidCellAndNext");
    EXPECT_EQ(Show(cell.result), "null object");
    EXPECT_EQ(cell.type.typeId, -1);
}

TEST(ExtensionInterfaces, RegisterWhatHostsExpectAlsoWhereTheCallDiffers) {
    // A text gives each parameter as name and VARTYPE number and, after the arrow, the result kind
    // with its type id: Item takes a VT_I4 (3) and returns a VT_UNKNOWN (13) typed 8788.
    // DataSmartSplitEx lists its last two switches without a question mark, though the RangeEx
    // test calls it without them.
    const std::tuple<JSApiRegistrar, const char*, const char*> cases[] = {
        {&NjShtApplicationEx::GetProperties, "GetForceBackUpEnabled", "add"},
        {&NjShtApplicationEx::GetProperties, "EnableProtectEyes", "add enable:11 -> 11"},
        {&NjShtRangeEx::GetProperties, "MinimumDataRange", "simple"},
        {&NjShtRangeEx::GetProperties, "InsertCellPictureRaw", "add binary:32771"},
        {&NjShtRangeEx::GetProperties, "ExportFilter", "add Field:12 FileName:8? -> 12"},
        {&NjShtRangeEx::GetProperties, "PutColumnWidthWithPound", "add Field:12 -> 12"},
        {&NjShtRangeEx::GetProperties, "DataSmartSplitEx",
         "add DestRange:13 SeparatorArr:27 SpliteType:3 TextQualifier:3 KeepKeyWord:11 AfterKeyWord:11"},
        {&NjShtWorksheetEx::GetProperties, "InsertCamera", "add sourceRange:13 left:4 top:4 -> 13/8794"},
        {&NjShtWorksheetEx::GetProperties, "FindMergeCells",
         "add SourceRange:13/8441 IsExcludeContained:11 -> 13/8783"},
        {&NjShtWindowEx::GetProperties, "SetTabFontBold", "add (null):11?"},
        {&NjShtLinkedDataTypeEntitysEx::GetProperties, "Item", "add Index:3 -> 13/8788"},
    };
    for (const auto& [registrar, name, calls] : cases) {
        // Registration does not need an object, so null is enough here.
        EXPECT_EQ(ScriptObject(registrar, nullptr).Members()[name].calls, calls) << name;
    }
}

}  // namespace
