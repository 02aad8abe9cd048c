/*
 * Checks that sorting a range goes through the object's dispatch entry with named arguments. The
 * fixture serves that entry, turns each argument into "position=value" and keeps the list, while a
 * test sets the status to answer before it calls the script.
 */
#include <gmock/gmock.h>

#include "tests/support/script_object.h"

namespace {

using testing::ElementsAre;

class RangeSort : public testing::Test {
protected:
    RangeSort() {
        range.Serve<6>([this](DISPID member, const IID&, LCID locale, uint16_t flags, DISPPARAMS* parameters,
                              VARIANT* result, EXCEPINFO*, uint32_t*) {
            EXPECT_EQ(std::tuple(member, locale, flags), std::tuple(880, 1024U, DISPATCH_METHOD));
            EXPECT_EQ(parameters->cArgs, parameters->cNamedArgs);
            // An engaged but empty list means a call without arguments; a disengaged one means
            // that no call was made.
            sent.emplace();
            for (uint32_t i = 0; i < parameters->cArgs; ++i) {
                sent->push_back(std::to_string(parameters->rgdispidNamedArgs[i]) + '=' + Show(parameters->rgvarg[i]));
            }
            // The result is written even when the answer is a failure, so the failing test can
            // prove that it is dropped.
            String(u"sorted").DetachToVariant(result);
            return answer;
        });
    }

    FakeObject range;
    ScriptObject script = ScriptObject::Of<NjShtRange>(range);
    std::optional<std::vector<std::string>> sent;
    HRESULT answer = S_OK;
};

TEST_F(RangeSort, SendsOnlySuppliedArgumentsUnconvertedAndNamedByPosition) {
    const Outcome outcome = script.Call("Sort", {String(u"A1"), R8(2), {}, Tagged(VT_NULL), I4(1)});
    // The empty argument at 2 and the null at 3 are skipped without renumbering the rest, so the
    // last one keeps its position 4.
    EXPECT_THAT(sent.value(), ElementsAre("0=text A1", "1=r8 2", "4=i4 1"));
    EXPECT_EQ(Show(outcome.result), "text sorted");

    script.Call("Sort", std::vector(17, I4(1)));
    EXPECT_EQ(sent->back(), "16=i4 1");
}

TEST_F(RangeSort, FailureLeavesTheResultAlone) {
    answer = E_FAIL;
    const Outcome outcome = script.Call("Sort", {String(u"A1")});
    EXPECT_EQ(outcome.status, E_FAIL);
    EXPECT_EQ(Show(outcome.result), "empty");
}

TEST_F(RangeSort, DoesNotSortWhenAnArgumentCannotBeCopied) {
    // The second argument has a kind that cannot be copied. The call must stop there, before the
    // object is touched, even though the first argument was fine.
    EXPECT_EQ(script.Call("Sort", {String(u"A1"), Tagged(kKindPointer)}).status, DISP_E_BADVARTYPE);
    EXPECT_FALSE(sent);
}

}  // namespace
