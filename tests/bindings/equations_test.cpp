/*
 * Checks how an equation finds its text range and how the collection of equations answers. The
 * range get walks from the equation to its owner, on to the owner's text, and from there to a
 * range whose model object is queried for the text range interface. The fixture serves that whole
 * chain on fakes, and single tests then replace one link to see how the get reacts.
 */
#include "platform/equations.h"

#include <gtest/gtest.h>

#include "runtime/interface_ids.h"
#include "tests/support/script_object.h"

namespace {

// The constructor sets up a chain that works up to the model object, which answers no text range
// until a test adds it.
class EquationRange : public testing::Test {
protected:
    EquationRange() {
        equation.Serve(INEquation::Owner, HandsOut<INEquationOwner>(owner, S_OK));
        owner.Serve(INEquationOwner::Text, HandsOut<INEquationText>(text, S_OK));
        Covers(10, 25, S_OK);
        // Records start and length, so that tests can check how the two positions were converted.
        text.Serve(INEquationText::Range, [this](int32_t start, int32_t length, INEquationRange** out) {
            asked = {start, length};
            *out = range.HandOut<INEquationRange>();
            return E_NOTIMPL;  // which does not matter beside a range
        });
        range.Serve(INEquationRange::ModelObject, [this](int32_t selector) {
            EXPECT_EQ(selector, 0);
            return modelObject.As();
        });
    }

    template <class Interface>
    static std::function<HRESULT(Interface**)> HandsOut(FakeObject& object, HRESULT status) {
        // The fake is captured by reference because the lambda runs later, so it must outlive the
        // one that serves it; the fixture's members do. The object is handed out whatever the
        // status, which gives the tests a failure with an object beside it.
        return [&object, status](Interface** out) {
            *out = object.HandOut<Interface>();
            return status;
        };
    }

    void Covers(int32_t first, int32_t last, HRESULT status) {
        // The positions are captured by value, since the handler runs after this call has
        // returned.
        equation.Serve(INEquation::Positions, [=](int32_t* start, int32_t* end) {
            *start = first;
            *end = last;
            return status;
        });
    }

    void ExpectPlainFailure(const char* why) {
        const Outcome outcome = script.Get("Range");
        EXPECT_EQ(std::tuple(outcome.status, Show(outcome.result)), std::tuple(E_FAIL, "empty")) << why;
    }

    FakeObject equation, owner, text, range, modelObject, textRange;
    ScriptObject script = ScriptObject::Of<NjCmnOMath>(equation);
    std::pair<int32_t, int32_t> asked;
};

TEST_F(EquationRange, IsTheTextRangeBetweenItsPositions) {
    modelObject.Answers(kInterfaceId<NjCmnTextRange2>, textRange);
    const Outcome outcome = script.Get("Range");
    // Positions 10 and 25 give start 10 and length 25 - 10 = 15.
    EXPECT_EQ(asked, std::pair(10, 15));
    EXPECT_EQ(std::tuple(outcome.status, outcome.result.vt), std::tuple(S_OK, VT_DISPATCH));
    EXPECT_EQ(outcome.result.punkVal, textRange.As());
    EXPECT_EQ(outcome.type.typeId, kTypeId<NjCmnTextRange2>);

    Covers(INT32_MIN, INT32_MAX, S_OK);
    script.Get("Range");
    // The full span is 4294967295, which does not fit 32 signed bits and wraps to -1. The get must
    // pass it on without a trap.
    EXPECT_EQ(asked, std::pair(INT32_MIN, -1));
}

TEST_F(EquationRange, IsNullWhenTheTextIsNoTextRange) {
    const Outcome outcome = script.Get("Range");
    // A missing text range is no error: the status is S_OK, the result a null object and the type
    // is left unset.
    EXPECT_EQ(std::tuple(outcome.status, Show(outcome.result)), std::tuple(S_OK, "null object"));
    EXPECT_EQ(outcome.type.registrar, nullptr);
}

// The way is broken from its end, so each break is the first that the get meets.
TEST_F(EquationRange, EveryBreakOnTheWayIsAPlainFailure) {
    // Success without a range is a failure, just as a failing status with a range is not.
    text.Serve(INEquationText::Range, [](int32_t, int32_t, INEquationRange**) { return S_OK; });
    ExpectPlainFailure("no range");
    // From here on an earlier link is broken, so reaching this entry means that the get ignored
    // the break.
    text.Serve(INEquationText::Range, [](int32_t, int32_t, INEquationRange**) {
        ADD_FAILURE() << "the get went on";
        return S_OK;
    });
    Covers(1, 2, E_INVALIDARG);
    ExpectPlainFailure("positions refused");
    Covers(1, 2, S_OK);
    // The text is handed out together with a failing status. Here the status decides, unlike at
    // the range.
    owner.Serve(INEquationOwner::Text, HandsOut<INEquationText>(text, E_INVALIDARG));
    ExpectPlainFailure("text refused");
    owner.Serve(INEquationOwner::Text, [](INEquationText**) { return S_OK; });
    ExpectPlainFailure("no text");
    equation.Serve(INEquation::Owner, HandsOut<INEquationOwner>(owner, E_INVALIDARG));
    ExpectPlainFailure("owner refused");
    equation.Serve(INEquation::Owner, [](INEquationOwner**) { return S_OK; });
    ExpectPlainFailure("no owner");
}

TEST(Equations, ItemIsStoredAsUnknown) {
    FakeObject equations, equation;
    equations.Serve<26>([&](int32_t index, IUnknown** out) {
        EXPECT_EQ(index, 2);
        *out = equation.HandOut();
        return S_OK;
    });
    const Outcome outcome = ScriptObject::Of<NjCmnOMaths>(equations).Call(5, {I4(2)});
    // The item is stored as VT_UNKNOWN although its type is known, whereas the text range above
    // comes as VT_DISPATCH.
    EXPECT_EQ(Show(outcome.result), "unknown");
    EXPECT_EQ(outcome.type.typeId, kTypeId<NjCmnOMath>);
}

TEST(Equations, ANullObjectFailsWithoutAText) {
    const ScriptObject equations(&NjCmnOMaths::GetProperties, nullptr);
    const ScriptObject equation(&NjCmnOMath::GetProperties, nullptr);
    // A property, a method called by index and the range get all fail alike, with E_FAIL and no
    // error text.
    for (const Outcome& outcome : {equations.Get("Count"), equations.Call(0), equation.Get("Range")}) {
        EXPECT_EQ(std::tuple(outcome.status, Show(outcome.error)), std::tuple(E_FAIL, "empty"));
    }
}

}  // namespace
