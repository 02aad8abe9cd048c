// The members of the data classes that are not plain calls of one entry.
#include <gmock/gmock.h>

#include "runtime/json_value.h"
#include "runtime/qt_text.h"
#include "tests/support/script_object.h"

namespace {

using testing::ElementsAre;

TEST(PivotField, SubtotalsIsWrittenByASecondArgumentEvenANullOne) {
    std::vector<std::string> calls;
    FakeObject object;
    // The read entry gets only the index, and one that the script leaves out arrives as missing.
    object.Serve<39>([&](VARIANT index, VARIANT* value) {
        calls.push_back("get " + Show(index));
        *value = IntegerVariant(7);
        return S_OK;
    });
    object.Serve<40>([&](VARIANT index, VARIANT value) {
        calls.push_back("put " + Show(index) + ", " + Show(value));
        return S_OK;
    });
    const auto field = ScriptObject::Of<NjShtPivotField>(object);

    EXPECT_EQ(Show(field.Call("Subtotals").result), "i4 7");
    // Both arguments are null, but they are treated differently: the index turns into missing,
    // while the second argument selects the write by its presence and is passed on as null. A
    // write leaves the result empty.
    EXPECT_EQ(Show(field.Call("Subtotals", {Tagged(VT_NULL), Tagged(VT_NULL)}).result), "empty");
    EXPECT_THAT(calls, ElementsAre("get missing", "put missing, null"));
}

TEST(XmlMap, ExportXmlRegistersItsOwnResultFirstAndPassesItLast) {
    FakeObject object;
    // The native entry takes the data first and its result last, the reverse of the order in which
    // the two are registered.
    object.Serve<34>([](BSTR* data, int32_t* result) {
        *data = SysAllocString(u"<a/>");
        *result = 1;
        return S_OK;
    });
    const auto map = ScriptObject::Of<NjShtXmlMap>(object);
    EXPECT_EQ(map.Members()["ExportXml"].calls, "add out RHS:3/8772 out Data:8");

    const Outcome outcome = map.Call("ExportXml");
    ASSERT_EQ(Show(outcome.result), "unknown");
    // Two outputs cannot share one plain result, so they come back as one object and are read by
    // their registered names.
    const auto exported = Query<IJSONValue>(outcome.result.punkVal);
    EXPECT_EQ(exported->GetString(ToQString(u"Data"), {}).toStdString(), "<a/>");
    EXPECT_EQ(exported->GetInt32(ToQString(u"RHS"), 0), 1);
}

}  // namespace
