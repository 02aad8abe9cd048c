// The members of workbooks, charts and shapes that are not plain calls.
#include <gmock/gmock.h>

#include "runtime/interface_ids.h"
#include "runtime/json_value.h"
#include "tests/support/script_object.h"

namespace {

using testing::ElementsAre;

// "key=value" for each out value, in key order.
std::vector<std::string> OutValues(const Outcome& outcome, size_t count) {
    // GetEntries writes keys and values at matching positions, so both arrays need room for count
    // entries. The result must hold an object, which the callers assert before they come here.
    std::vector<NJSVariant> keys(count);
    std::vector<NJSVariant> values(count);
    Query<IJSONValue>(outcome.result.punkVal)->GetEntries(static_cast<uint32_t>(count), keys.data(), values.data());
    std::vector<std::string> shown;
    // An entry with the key RHS and the integer 2 becomes "RHS=i4 2".
    for (size_t i = 0; i < count; ++i) shown.push_back(Narrow(keys[i].bstrVal) + '=' + Show(values[i]));
    return shown;
}

class WorkbookAndSheet : public testing::Test {
protected:
    FakeObject object;
    FakeObject other;
    std::vector<std::string> seen;
};

TEST_F(WorkbookAndSheet, XmlImportsTakeTheMapsAddressBetweenTheirInputs) {
    // The address of the map stands second, right after the source, while the address of the
    // integer result stands last. A wrong order would hand an input to the stub as an address.
    const auto import = [&](BSTR source, IUnknown** map, VARIANT overwrite, VARIANT destination, int32_t* result) {
        seen = {Narrow(source), Show(overwrite), Show(destination)};
        *map = other.HandOut();
        *result = 2;
        return S_OK;
    };
    // Both import entries have the same signature, so one stub serves them.
    object.Serve<203>(import).Serve<210>(import);
    const auto workbook = ScriptObject::Of<NjShtWorkbook>(object);

    for (const char* name : {"XmlImport", "XmlImportXml"}) {
        const Outcome outcome = workbook.Call(name, {String(u"source"), Boolean(true)});
        // Taking the list out empties it, so the second import cannot pass on what the first one
        // left. The omitted destination arrives as a missing argument, not as an empty one.
        EXPECT_THAT(std::exchange(seen, {}), ElementsAre("source", "bool -1", "missing"));
        ASSERT_EQ(Show(outcome.result), "unknown");
        // The entries come in key order, ImportMap before RHS, whereas the declaration below names
        // RHS first.
        EXPECT_THAT(OutValues(outcome, 2), ElementsAre("ImportMap=object", "RHS=i4 2"));
    }
    EXPECT_EQ(workbook.Members()["XmlImport"].calls,
              "add Url:8 Overwrite:12? Destination:12? out RHS:3/8773 out ImportMap:13/8777");
}

TEST_F(WorkbookAndSheet, GetChartElementAnswersOnlyItsOutValuesAndZeroForAnUnwrittenOne) {
    // The last address is left unwritten on purpose: Arg2 must then read as 0, which holds only if
    // the caller clears its outputs before the call.
    object.Serve<154>([](int32_t x, int32_t y, int32_t* element, int32_t* first, int32_t*) {
        *element = x;
        *first = y;
        return S_OK;
    });
    const auto chart = ScriptObject::Of<NjShtChart>(object);

    const Outcome outcome = chart.Call("GetChartElement", {I4(3), I4(4)});
    ASSERT_EQ(Show(outcome.result), "unknown");
    // The inputs 3 and 4 come back under different keys, so exchanged outputs would be noticed.
    EXPECT_THAT(OutValues(outcome, 3), ElementsAre("Arg1=i4 4", "Arg2=i4 0", "ElementID=i4 3"));
    EXPECT_EQ(chart.Members()["GetChartElement"].calls, "add x:3 y:3 out ElementID:3 out Arg1:3 out Arg2:3");
}

TEST_F(WorkbookAndSheet, HasAxisTakesTheLocaleBetweenItsIndexesAndItsValue) {
    // Entry 85 reads and entry 86 writes. Both take the locale third, and it is followed by the
    // result's address in one and by the new value in the other.
    object.Serve<85>([&](VARIANT type, VARIANT group, LCID locale, VARIANT* result) {
        seen = {Show(type), Show(group), std::to_string(locale)};
        *result = IntegerVariant(1);
        return S_OK;
    });
    object.Serve<86>([&](VARIANT type, VARIANT group, LCID locale, VARIANT value) {
        seen = {Show(type), Show(group), std::to_string(locale), Show(value)};
        return S_OK;
    });
    const auto chart = ScriptObject::Of<NjShtChart>(object);

    // Two arguments make this a read, and the locale of 0 is added without the script giving it.
    EXPECT_EQ(Show(chart.Call("HasAxis", {I4(1), I4(2)}).result), "i4 1");
    EXPECT_THAT(seen, ElementsAre("i4 1", "i4 2", "0"));
    // The third argument makes this a write even though it is empty: the count decides, not the
    // content. The null given for the first index reaches the entry as a missing argument.
    EXPECT_EQ(Show(chart.Call("HasAxis", {Tagged(VT_NULL), I4(2), {}}).result), "empty");
    EXPECT_THAT(seen, ElementsAre("missing", "i4 2", "0", "empty"));
}

TEST_F(WorkbookAndSheet, AnAdjustmentIsReadAndWrittenAsAFloatInBothModels) {
    // Stands in for the adjustments of both models; an index that was never written reads as 0.
    std::map<int32_t, float> values;
    // The comma operator stores the value first and then returns S_OK.
    object.Serve<11>([&](int32_t index, float* value) { return *value = values[index], S_OK; });
    object.Serve<12>([&](int32_t index, float value) { return values[index] = value, S_OK; });

    // Both classes use entries 11 and 12 with the same signatures, so one object can serve them in
    // turn.
    for (const auto& adjustments :
         {ScriptObject::Of<NjShtAdjustments>(object), ScriptObject::Of<NjCmnAdjustments>(object)}) {
        // The value 0.25 is exact in a float, so it comes back as the double 0.25 without a
        // rounding error.
        EXPECT_EQ(Show(adjustments.Call("Item", {I4(1), R4(0.25F)}).result), "empty");
        EXPECT_EQ(Show(adjustments.Call("Item", {I4(1)}).result), "r8 0.25");
        // An empty value still counts as a second argument, so this writes 0 over the 0.25 from
        // before instead of reading.
        EXPECT_EQ(adjustments.Call("Item", {I4(1), {}}).status, S_OK);
        EXPECT_EQ(values[1], 0.0F);
        EXPECT_EQ(adjustments.Members()["Item"].calls, "add Index:22 Val:4?");
    }
}

TEST_F(WorkbookAndSheet, AChildNodeWithoutAnIndexIsAddedAtMinusOne) {
    object.Serve<11>([&](VARIANT index, int32_t type, IUnknown**) {
        // The node's address is left unwritten, as the test looks at the inputs alone. With no
        // arguments the index becomes the integer -1, not a missing value, and the type becomes 1.
        seen = {Show(index), std::to_string(type)};
        return S_OK;
    });
    ScriptObject::Of<NjShtDiagramNodeChildren>(object).Call("AddNode");
    EXPECT_THAT(seen, ElementsAre("i4 -1", "1"));
}

TEST_F(WorkbookAndSheet, ADiagramNodeOfTheOtherModelIsPassedAsNull) {
    object.Serve<13>([&](IUnknown* target, VARIANT_BOOL swapChildren) {
        seen = {target ? "node" : "null", std::to_string(swapChildren)};
        return S_OK;
    });
    const auto node = ScriptObject::Of<NjShtDiagramNode>(object);

    // The object answers the interface of the other model alone, so the query for this model's
    // interface fails and the entry gets null. The omitted flag arrives as VARIANT_TRUE, which is
    // -1.
    node.Call("SwapNode", {Dispatch(other.Answers(kInterfaceId<NjCmnDiagramNode>))});
    EXPECT_THAT(seen, ElementsAre("null", "-1"));
    // Now that the object answers this model's interface, it gets through, and the explicit false
    // replaces the default.
    node.Call("SwapNode", {Dispatch(other.Answers(kInterfaceId<NjShtDiagramNode>)), Boolean(false)});
    EXPECT_THAT(seen, ElementsAre("node", "0"));
}

}  // namespace
