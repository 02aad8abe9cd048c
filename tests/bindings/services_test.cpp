// The irregular members of the application's services, the worksheet functions and the drawing objects.
#include <gmock/gmock.h>

#include "tests/support/script_object.h"

namespace {

using testing::ElementsAre;

TEST(DebugTools, DisableMsgBoxCanOnlyBeWritten) {
    FakeObject tools;
    VARIANT_BOOL written = 0;
    tools.Serve<15>([&](VARIANT_BOOL value) {
        written = value;
        return S_OK;
    });
    const auto script = ScriptObject::Of<NjShtDebugTools>(tools);

    EXPECT_EQ(script.Set("DisableMsgBox", Boolean(true)).status, S_OK);
    // A true VARIANT_BOOL has all its bits set, so the entry sees -1 and not 1.
    EXPECT_EQ(written, -1);
    const Outcome read = script.Get("DisableMsgBox");
    EXPECT_EQ(read.status, S_OK);
    // The read succeeds with an empty result, although the value was just written.
    EXPECT_EQ(Show(read.result), "empty");
}

TEST(WorksheetFunction, DoublesAFlagAndVariantsKeepTheirPlaces) {
    FakeObject functions;
    functions.Serve<333>(
        [](double x, double alpha, double beta, VARIANT_BOOL cumulative, VARIANT lower, VARIANT upper, double* result) {
            // The integer 8 arrives as the double 8.0 and the flag as -1, so the binding converts
            // each argument to the type its place calls for.
            EXPECT_EQ(std::tuple(x, alpha, beta, cumulative), std::tuple(2.5, 8.0, 10.0, -1));
            // The lower bound left out still occupies its place as missing; otherwise the upper
            // bound 3 would move into it.
            EXPECT_THAT((std::array{Show(lower), Show(upper)}), ElementsAre("missing", "i4 3"));
            *result = 0.5;
            return S_OK;
        });

    const Outcome outcome = ScriptObject::Of<NjShtWorksheetFunction>(functions).Call(
        "Beta_Dist", {R8(2.5), I4(8), R8(10), Boolean(true), {}, I4(3)});
    EXPECT_EQ(Show(outcome.result), "r8 0.5");
}

TEST(WorksheetFunction, RangesAreReleasedFromTheLastToTheFirst) {
    std::array<FakeObject, 2> arguments;
    std::array<FakeObject, 2> ranges;
    std::vector<size_t> released;
    for (size_t i = 0; i < ranges.size(); ++i) {
        // Entry 0 is QueryInterface, and each argument answers with a range object of its own. The
        // index is captured by value because the handlers run after the loop has ended.
        arguments[i].Serve<0>([&, i](const IID&, void** range) {
            *range = ranges[i].As();
            return S_OK;
        });
        // Entry 2 is Release. Replacing it records the order in which the binding gives its ranges
        // back.
        ranges[i].Serve<2>([&, i] {
            released.push_back(i);
            return 1U;
        });
    }
    // Only the failure matters here, so the entry leaves its arguments unread.
    FakeObject functions;
    functions.Serve<290>([] { return E_FAIL; });

    const auto script = ScriptObject::Of<NjShtWorksheetFunction>(functions);
    EXPECT_EQ(script.Call("SumIfs", {Dispatch(arguments[0]), Dispatch(arguments[1]), I4(1)}).status, E_FAIL);
    // Two entries mean one release for each range even though the function failed, with the second
    // argument's range given back first.
    EXPECT_THAT(released, ElementsAre(1, 0));
}

TEST(ListBox, ListReadsWithOneArgumentAndWritesWithTwo) {
    FakeObject listBox;
    std::vector<std::string> seen;
    listBox.Serve<53>([&](VARIANT index, VARIANT* item) {
        seen = {Show(index)};
        String(u"first").DetachToVariant(item);
        return S_OK;
    });
    listBox.Serve<54>([&](VARIANT index, VARIANT item) {
        seen = {Show(index), Show(item)};
        return S_OK;
    });
    const auto script = ScriptObject::Of<NjShtListBox>(listBox);

    EXPECT_EQ(Show(script.Call("List", {I4(1)}).result), "text first");
    EXPECT_THAT(seen, ElementsAre("i4 1"));
    // Two arguments make it a write even when both are empty. The index then arrives as missing,
    // but the item stays empty, because an empty item is a value to store.
    EXPECT_EQ(Show(script.Call("List", {{}, {}}).result), "empty");
    EXPECT_THAT(seen, ElementsAre("missing", "empty"));
}

TEST(SheetCollections, TheLocaleFollowsArgumentsButPrecedesAValue) {
    for (const JSApiRegistrar registrar : {&NjShtCharts::GetProperties, &NjShtDialogSheets::GetProperties}) {
        FakeObject sheets;
        std::vector<std::string> seen;
        // In the method the locale comes last, after both optional arguments.
        sheets.Serve<11>([&](VARIANT before, VARIANT after, LCID locale) {
            seen = {Show(before), Show(after), std::to_string(locale)};
            return S_OK;
        });
        // In the property's write the locale comes first and the value last. Mixing up the two
        // orders would hand the entry a variant where it expects a number.
        sheets.Serve<24>([&](LCID locale, VARIANT visible) {
            seen = {std::to_string(locale), Show(visible)};
            return S_OK;
        });
        const ScriptObject script(registrar, &sheets);

        script.Call("Copy", {{}, I4(2)});
        EXPECT_THAT(seen, ElementsAre("missing", "i4 2", "0"));
        script.Set("Visible", Boolean(true));
        EXPECT_THAT(seen, ElementsAre("0", "bool -1"));
    }
}

}  // namespace
