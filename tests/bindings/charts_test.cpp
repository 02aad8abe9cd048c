/*
 * Calls chart and axis title members through a script object that stands on a fake native object.
 * Each test serves one or more numbered or named entries of the fake with a lambda, makes the
 * script call, and compares what the entry received with what came back. The fixture shares the
 * fakes and the list that the lambdas fill, and its script is built from the chart fake, which
 * therefore has to be declared first.
 */
#include "platform/charts.h"

#include <gmock/gmock.h>

#include "tests/support/script_object.h"

namespace {

using testing::ElementsAre;

class CommonChart : public testing::Test {
protected:
    FakeObject chart, groups;
    ScriptObject script = ScriptObject::Of<NjCmnMsoChart>(chart);
    std::vector<std::string> received;
};

TEST_F(CommonChart, ChartGroupsMayOverwriteItsIndexWithoutHarmToTheScript) {
    chart.Serve(IMsoChart::ChartGroups, [&](VARIANT* index, VARIANT gallery, LCID locale, IUnknown** out) {
        received = {Show(*index), Show(gallery), std::to_string(locale)};
        // Clearing and replacing the index in place would destroy the caller's string if the
        // binding passed the script's own variant, so the name must still read "bars" afterwards.
        VariantClear(index);
        String(u"written back").DetachToVariant(index);
        *out = groups.HandOut();
        return S_OK;
    });
    const NJSVariant name = String(u"bars");
    EXPECT_EQ(script.Call("ChartGroups", {name}).result.punkVal, groups.As());
    EXPECT_THAT(received, ElementsAre("text bars", "missing", "0"));
    EXPECT_EQ(Show(name), "text bars");

    script.Call("ChartGroups", {{}, I4(3)});
    EXPECT_THAT(received, ElementsAre("missing", "i4 3", "0"));
}

TEST_F(CommonChart, ChartGroupsPassesAFailureOn) {
    // The entry hands out an object and still fails; the script must see the status and an empty
    // result, not the object.
    chart.Serve(IMsoChart::ChartGroups, [&](VARIANT*, VARIANT, LCID, IUnknown** out) {
        *out = groups.HandOut();
        return E_INVALIDARG;
    });
    const Outcome outcome = script.Call("ChartGroups", {I4(9)});
    EXPECT_EQ(std::tuple(outcome.status, Show(outcome.result)), std::tuple(E_INVALIDARG, "empty"));
}

TEST_F(CommonChart, CopyPictureEndsWithAHiddenLocale) {
    chart.Serve<74>([](int32_t appearance, int32_t format, int32_t size, LCID locale) {
        // The script passes nothing, so 1, -4147 and 2 are the binding's defaults, and the locale
        // 0 follows them.
        EXPECT_EQ(std::tuple(appearance, format, size, locale), std::tuple(1, -4147, 2, 0U));
        return E_NOTIMPL;
    });
    EXPECT_EQ(script.Call("CopyPicture").status, E_NOTIMPL);
}

TEST_F(CommonChart, HasAxisWritesWithThreeArgumentsAndReadsWithFewer) {
    chart.Serve<61>([&](VARIANT type, VARIANT group, VARIANT value) {
        received = {Show(type), Show(group), Show(value)};
        return S_OK;
    });
    chart.Serve<62>([](VARIANT type, VARIANT, VARIANT* out) { return VariantCopy(out, &type); });
    EXPECT_EQ(script.Members()["HasAxis"].calls, "add axisType:12? AxisGroup:12? pval:12?");
    EXPECT_EQ(Show(script.Call("HasAxis", {I4(2), I4(1)}).result), "i4 2");
    // A third argument selects the write even when it is null, while the empty second one arrives
    // as missing.
    EXPECT_EQ(Show(script.Call("HasAxis", {I4(2), {}, Tagged(VT_NULL)}).result), "empty");
    EXPECT_THAT(received, ElementsAre("i4 2", "missing", "null"));
}

TEST(AxisTitle, IsServedByTheChartTitle) {
    FakeObject title;
    // The two statuses tell a caption that arrived intact from one that did not.
    title.Serve<7>([](BSTR caption) { return BstrView(caption) == u"Sales" ? E_NOTIMPL : E_FAIL; });
    EXPECT_EQ(ScriptObject::Of<NjCmnMsoAxisTitle>(title).Set("Caption", String(u"Sales")).status, E_NOTIMPL);
    EXPECT_EQ(ScriptObject(&NjCmnMsoAxisTitle::GetProperties, nullptr).Get("Caption").status, kObjectRequired);
}

}  // namespace
