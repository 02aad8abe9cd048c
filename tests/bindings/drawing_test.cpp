/*
 * Checks three drawing members that differ from a plain property or method: one that can only be
 * written, one that gathers eight outputs in a single value, and one that replaces a missing
 * index. Each test serves one entry of a fake and calls it through a script object.
 */
#include <gtest/gtest.h>

#include <QString>

#include "runtime/json_value.h"
#include "tests/support/script_object.h"

namespace {

TEST(CommonShape, RichTextIsOnlyWritten) {
    FakeObject shape;
    std::u16string written;
    shape.Serve<79>([&](BSTR text) {
        written = BstrView(text);
        return S_OK;
    });
    const ScriptObject script = ScriptObject::Of<NjCmnShape>(shape);
    script.Set("RTF", String(u"{\\rtf1}"));
    EXPECT_EQ(written, u"{\\rtf1}");
    // Reading succeeds with an empty result, so a script gets no error from it.
    const Outcome read = script.Get("RTF");
    EXPECT_EQ(std::tuple(read.status, Show(read.result)), std::tuple(S_OK, "empty"));
}

TEST(CommonTextRange, RotatedBoundsAnswersItsCornersInOneValue) {
    FakeObject range;
    range.Serve<44>([](float* x1, float* y1, float* x2, float* y2, float* x3, float* y3, float* x4, float* y4) {
        float next = 0.5F;
        // The corners receive 0.5, 1.5 and so on up to 7.5, so a swapped pair would show. Y4 is
        // the eighth and gets 7.5.
        for (float* coordinate : {x1, y1, x2, y2, x3, y3, x4, y4}) *coordinate = next++;
        return S_OK;
    });
    const Outcome outcome = ScriptObject::Of<NjCmnTextRange2>(range).Call("RotatedBounds");
    ASSERT_EQ(Show(outcome.result), "unknown");
    const auto corners = Query<IJSONValue>(outcome.result.punkVal);
    EXPECT_EQ(corners->Count(), 8U);
    EXPECT_EQ(corners->GetDouble("X1", 0), 0.5);
    EXPECT_EQ(corners->GetDouble("y4", 0), 7.5);
    // Keys are case-sensitive, and the names mix cases: X1 is found in upper case, y4 only in
    // lower case.
    EXPECT_FALSE(corners->HasKey("Y4"));
}

TEST(CommonDiagramNodeChildren, ALeftOutIndexIsMinusOne) {
    FakeObject children;
    children.Serve<11>([](VARIANT index, int32_t type, IUnknown**) {
        EXPECT_EQ(std::tuple(Show(index), type), std::tuple("i4 -1", 1));
        return S_OK;
    });
    // The entry succeeds without writing its output, which must then read as a null object.
    EXPECT_EQ(Show(ScriptObject::Of<NjCmnDiagramNodeChildren>(children).Call("AddNode").result), "null object");
}

}  // namespace
