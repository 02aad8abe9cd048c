/*
 * Checks how enumerations and their namespaces appear to a script. An enumeration registers its
 * constants by index and a get answers the number, while a namespace answers a type object that
 * leads on to an enumeration's registrar. No native object is needed for either, so the scripts
 * here are bound to null.
 */
#include <gmock/gmock.h>

#include "bindings/enums/namespaces.h"
#include "tests/support/script_object.h"

namespace {

using testing::ElementsAre;

template <class Class>
ScriptObject WithoutObject() {
    return {&Class::GetProperties, nullptr};
}

TEST(Enumeration, RegistersItsConstantsInListOrderFromIndexOne) {
    const ScriptObject script = WithoutObject<NjShtXlApplyNamesOrder>();
    EXPECT_THAT(script.Members().Names(), ElementsAre("xlColumnThenRow", "xlRowThenColumn"));
    const RegisteredMember& first = script.Members()["xlColumnThenRow"];
    EXPECT_EQ(std::tuple(first.index, first.kind, first.calls), std::tuple(1, MemberKind::ReadOnly, "add -> 3"));
    EXPECT_EQ(Show(script.Get("xlColumnThenRow").result), "i4 2");
}

TEST(Enumeration, GoesOnWhenTheRegistryRefusesAConstant) {
    MemberList list;
    // The list answers null to each registration, yet all five constants must still be offered to
    // it.
    list.answersNull = true;
    RegisterMembers(&NjCmnMsoTriState::GetProperties, nullptr, {}, &list);
    EXPECT_EQ(list.members.size(), 5U);
}

TEST(Enumeration, AnswersNothingBeyondItsConstantsAndCannotBeWritten) {
    const ScriptObject script = WithoutObject<NjCmnMsoMixedType>();
    EXPECT_EQ(Show(script.Get(2).result), "i4 -2147483648");
    // The constants end at index 2, so 0, 3 and the two extreme indexes have nothing to answer.
    // Writing or calling the valid index 1 also does nothing, and none of these cases reports an
    // error.
    for (const Outcome& outcome :
         {script.Get(0), script.Get(3), script.Get(-1), script.Get(INT32_MAX), script.Set(1, I4(7)), script.Call(1)}) {
        EXPECT_EQ(outcome.status, S_OK);
        EXPECT_EQ(Show(outcome.result), "empty");
        EXPECT_EQ(Show(outcome.error), "empty");
    }
}

TEST(Enumeration, MathTypesCountFromIndexZero) {
    const ScriptObject script = WithoutObject<NjCmnCommonMathType>();
    // This class starts at 0, not at 1 as the others here do, so index 0 already answers a
    // constant and 9 is past the end.
    EXPECT_EQ(script.Members()["CommonMathCircleArea"].index, 0);
    EXPECT_EQ(Show(script.Get(0).result), "i4 1");
    EXPECT_EQ(Show(script.Get(9).result), "empty");
}

TEST(EnumerationNamespace, EveryEntryIsATypeObjectOfTheClassOfItsName) {
    const ScriptObject script = WithoutObject<NjShtEnum>();
    ASSERT_EQ(script.Members().members.size(), 459U);
    for (const RegisteredMember& entry : script.Members().members) {
        const Outcome outcome = script.Get(entry.index);
        JSApiHint hint;
        // The hint found by type id supplies the class name, which must equal the name of the
        // entry; this catches an entry wired to the wrong class.
        ASSERT_EQ(JSApiGetHint(outcome.type.typeId, &hint), 1) << entry.name;
        EXPECT_EQ(std::tuple(entry.name, entry.calls), std::tuple(Narrow(hint.name), "simple"));
        // The result carries the pointer kind with a zero payload: the entry stands for a type,
        // not for an instance.
        EXPECT_EQ(std::tuple(outcome.status, outcome.result.vt, outcome.result.llVal),
                  std::tuple(S_OK, kKindPointer, 0));
    }

    // The registrar from the answer is enough to build a working enumeration, again without an
    // object.
    const ScriptObject borders(script.Get("XlBordersIndex").type.registrar, nullptr);
    EXPECT_EQ(Show(borders.Get("xlEdgeTop").result), "i4 8");
}

TEST(EnumerationNamespace, ANameOfBothModelsHasAnEntryForEach) {
    const ScriptObject script = WithoutObject<NjShtEnum>();
    // Lookup by name could not tell these two apart, so the indexes are used.
    EXPECT_EQ(script.Get(202).type.typeId, kTypeId<NjCmnXlChartType>);
    EXPECT_EQ(script.Get(262).type.typeId, kTypeId<NjShtXlChartType>);
}

TEST(EnumerationNamespace, AnswersFalseBeyondItsEntriesAndForAnEmptySlot) {
    const ScriptObject common = WithoutObject<NjCmnEnum>();
    const ScriptObject both = WithoutObject<NjShtEnum>();
    EXPECT_EQ(common.Get(230).type.typeId, kTypeId<NjCmnXlVAlign>);

    JSApiTypeResolver& slot = ResolverSlot(kTypeId<NjShtConstants>);
    // The slot is shared state, so it is emptied for a single get and put back before the checks
    // that may fail.
    const JSApiTypeResolver resolver = std::exchange(slot, nullptr);
    const Outcome unresolved = both.Get("Constants");
    slot = resolver;

    // Of 459 entries the last index is 458, so 459 is the first beyond. Unlike an enumeration, a
    // namespace answers S_FALSE here.
    for (const Outcome& outcome : {common.Get(231), common.Get(-1), both.Get(459), unresolved}) {
        EXPECT_EQ(outcome.status, S_FALSE);
        EXPECT_EQ(Show(outcome.result), "empty");
        EXPECT_EQ(outcome.type.registrar, nullptr);
    }
}

}  // namespace
