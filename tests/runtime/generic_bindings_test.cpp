/*
 * Drives the dispatch and enumerator bindings through ScriptObject against fakes whose entries are
 * served by number. In the dispatch fixture the invoke entry writes what it received into `seen`,
 * and `answer` sets the status it returns for ids other than -1. The enumerator test counts the
 * remaining elements itself, so it can tell which calls reached the fake.
 */
#include <gmock/gmock.h>

#include "tests/support/script_object.h"

namespace {

using testing::ElementsAre;

class DispatchObject : public testing::Test {
protected:
    DispatchObject() {
        // Only `pointer` answers IDispatch. `dispatch` itself answers just IUnknown, so tests can
        // also wrap it as an object that lacks the interface.
        pointer.Answers(IDispatch::kIid, dispatch);
        // IDispatch puts two type information entries after the three of IUnknown, which makes 5
        // GetIDsOfNames and 6 Invoke.
        dispatch.Serve<5>([](const IID&, char16_t** names, uint32_t, LCID locale, DISPID* id) {
            EXPECT_EQ(locale, LOCALE_SYSTEM_DEFAULT);
            // Fails, as objects may, without writing any id.
            if (names[0] == std::u16string_view(u"Silent")) return DISP_E_UNKNOWNNAME;
            *id = names[0] == std::u16string_view(u"Known") ? 12 : DISPID_UNKNOWN;
            return *id == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK;
        });
        dispatch.Serve<6>([this](DISPID id, const IID&, LCID, uint16_t flags, DISPPARAMS* parameters, VARIANT* result,
                                 EXCEPINFO* exception, uint32_t*) {
            // Each invocation replaces the record, so `seen` describes the latest one only.
            seen = {"id " + std::to_string(id), "flags " + std::to_string(flags)};
            for (uint32_t i = 0; i < parameters->cArgs; ++i) seen.push_back(Show(parameters->rgvarg[i]));
            if (parameters->cNamedArgs != 0) seen.push_back("named " + std::to_string(*parameters->rgdispidNamedArgs));
            const HRESULT status = id == DISPID_UNKNOWN ? DISP_E_MEMBERNOTFOUND : answer;
            // The caller of Invoke owns the exception strings, so each failure hands over one to
            // be freed.
            if (Failed(status)) exception->bstrDescription = SysAllocString(u"must be freed");
            // The result is written even on failure, so that the tests can see the binding drop
            // it.
            Dispatch(pointer).DetachToVariant(result);
            return status;
        });
    }

    FakeObject dispatch;
    FakeObject pointer;  // what the host holds need not be the IDispatch interface itself
    // Declared after both fakes and so destroyed before them, which returns any references it
    // holds before their destructors check the balance.
    ScriptObject script = ScriptObject::Of<NjCmnIDispatchObject>(pointer);
    std::vector<std::string> seen;
    HRESULT answer = S_OK;
};

TEST_F(DispatchObject, FindsIdsByNameOrTakesThemAsNumbers) {
    // Text is looked up as a name even when it reads like a number: "5" ends as -1, while the
    // numbers 5 and 2.0 are taken as ids directly.
    const std::pair<NJSVariant, const char*> cases[] = {{String(u"Known"), "i4 12"},
                                                        {String(u"5"), "i4 -1"},
                                                        {I4(5), "i4 5"},
                                                        {R8(2), "i4 2"},
                                                        {Tagged(VT_NULL), "i4 0"},
                                                        {Tagged(kKindBorrowedText), "i4 -1"},
                                                        {Tagged(kKindOwnedText), "i4 0"}};
    for (const auto& [member, id] : cases) EXPECT_EQ(Show(script.Call("GetIDsOfNames", {member}).result), id);
    EXPECT_EQ(script.Members()["Invoke"].calls, "add (null):12??");

    // An id needs nothing of the object, not even its dispatch interface.
    EXPECT_EQ(Show(ScriptObject::Of<NjCmnIDispatchObject>(dispatch).Call("GetIDsOfNames", {I4(5)}).result), "i4 5");
}

TEST_F(DispatchObject, InvokesWithTheArgumentsReversedAndTypesTheResult) {
    const Outcome outcome = script.Call("Invoke", {String(u"Known"), I4(1), String(u"b")});
    // The name is used up by the lookup that gives 12. The remaining arguments 1, "b" arrive last
    // to first, and flag 1 marks a method call.
    EXPECT_THAT(seen, ElementsAre("id 12", "flags 1", "text b", "i4 1"));
    EXPECT_EQ(outcome.type.typeId, kTypeId<NjCmnIDispatchObject>);

    script.Call("Invoke_Get", {I4(3)});
    EXPECT_THAT(seen, ElementsAre("id 3", "flags 2"));
    script.Call("Invoke_Set", {I4(3), I4(1), I4(10)});
    // The new value 10 is the last script argument and so comes first, ahead of the index 1. A
    // property put has to name it with DISPID_PROPERTYPUT, which is -3.
    EXPECT_THAT(seen, ElementsAre("id 3", "flags 4", "i4 10", "i4 1", "named -3"));
}

TEST_F(DispatchObject, CallsTheObjectWithTheIdOfWhatItCouldNotFind) {
    // The object itself answers for a name that it does not know.
    const Outcome unknown = script.Call("Invoke", {String(u"Unknown"), I4(1)});
    // The status is the object's answer to id -1, not the DISP_E_UNKNOWNNAME of the lookup.
    EXPECT_EQ(unknown.status, DISP_E_MEMBERNOTFOUND);
    EXPECT_THAT(seen, ElementsAre("id -1", "flags 1", "i4 1"));
    EXPECT_EQ(Show(unknown.result), "empty");

    // What is no name and converts to no number stands for the default member.
    for (const NJSVariant& member : {Tagged(VT_NULL), Dispatch(pointer)}) {
        // Without this, a call that never reached the object could pass on the record of the one
        // before.
        seen.clear();
        EXPECT_EQ(Show(script.Call("Invoke_Get", {member}).result), "object");
        EXPECT_THAT(seen, ElementsAre("id 0", "flags 2"));
    }
    script.Call("Invoke_Set", {Tagged(VT_NULL), I4(10)});
    EXPECT_THAT(seen, ElementsAre("id 0", "flags 4", "i4 10", "named -3"));
}

TEST_F(DispatchObject, ReportsFailuresAndNeverFallsBackToMemberZeroForANameWithoutAnId) {
    EXPECT_EQ(script.Call("GetIDsOfNames").status, DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(script.Call("Invoke").status, DISP_E_BADPARAMCOUNT);
    // A put needs a member and a value, so the member alone is too few.
    EXPECT_EQ(script.Call("Invoke_Set", {I4(3)}).status, DISP_E_BADPARAMCOUNT);
    for (const char* member : {"Invoke", "Invoke_Set", "Invoke_Get"}) {
        EXPECT_EQ(script.Call(member, {String(u"Silent"), I4(1)}).status, DISP_E_UNKNOWNNAME) << member;
    }
    EXPECT_EQ(ScriptObject::Of<NjCmnIDispatchObject>(dispatch).Call("Invoke", {I4(3)}).status, E_NOINTERFACE);
    // The wrong counts, the silent lookups and the missing interface all ended before Invoke was
    // reached.
    EXPECT_THAT(seen, ElementsAre());

    answer = DISP_E_EXCEPTION;
    const Outcome failed = script.Call("Invoke", {I4(3)});
    EXPECT_EQ(failed.status, DISP_E_EXCEPTION);
    EXPECT_EQ(Show(failed.result), "empty");
}

TEST(Enumerator, FetchesOneElementAtATimeAndPassesTheEndOn) {
    FakeObject enumerator;
    uint32_t left = 1;
    // After IUnknown come Next, Skip and Reset as entries 3 to 5. Next hands out one element per
    // call and answers S_FALSE once `left` is 0.
    enumerator.Answers(IEnumVARIANT::kIid).Serve<3>([&](uint32_t, VARIANT* element, uint32_t*) {
        if (left == 0) return S_FALSE;
        --left;
        return String(u"element").DetachToVariant(element);
    });
    enumerator.Serve<4>([&](uint32_t count) { return left -= count, S_FALSE; }).Serve<5>([&] {
        return left = 3, S_OK;
    });
    const ScriptObject script = ScriptObject::Of<NjCmnIEnumVARIANT>(enumerator);

    // Had either count reached the enumerator, its only element would be gone and the next check
    // would fail.
    for (const int count : {2, -1}) EXPECT_EQ(script.Call("Next", {I4(count)}).status, E_INVALIDARG);
    EXPECT_EQ(Show(script.Call("Next", {I4(1)}).result), "text element");
    EXPECT_EQ(script.Call("next").status, S_FALSE);
    script.Call("Reset");
    EXPECT_EQ(script.Call("Skip", {R8(2)}).status, S_FALSE);
    // Reset made it 3 and the double 2 was converted to a count, which leaves 1.
    EXPECT_EQ(left, 1U);
}

}  // namespace
