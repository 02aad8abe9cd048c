/*
 * Checks how an object gets its type id: from the class code of its core if it is a model object,
 * otherwise from the interfaces it answers. The resolver tables are also walked slot by slot, with
 * common classes numbered from 4097 and sheet classes from 8193. The last test goes the opposite
 * way, from an id to a registrar and a class name.
 */
#include "runtime/type_registry.h"

#include <gtest/gtest.h>

#include "tests/support/fake_host.h"
#include "tests/support/script_object.h"

namespace {

class Typing : public testing::Test {
protected:
    JSApiTypeId TypeOf(IUnknown* unknown) const {
        JSApiObject type;
        const int isTyped = host.service->WrapObject(true, unknown, &type);
        // The wrapper answers 1 exactly when it set a registrar; an object without a type leaves
        // the id at -1.
        EXPECT_EQ(isTyped, type.registrar ? 1 : 0);
        return type.typeId;
    }

    FakeHost host;
    FakeObject object;
};

TEST_F(Typing, AClassCodeDecidesAlone) {
    // With both interfaces answered, falling back to them would give 4575, so each -1 below proves
    // that an unlisted code ends the search.
    object.Answers(IDispatch::kIid).Answers(IEnumVARIANT::kIid);
    const std::pair<uint32_t, JSApiTypeId> cases[] = {{0x80000000, 4097}, {0x800000F4, 4116}, {0x8000028C, 8199},
                                                      {0x800002A3, 8441}, {0x800003FC, 8266}, {0x80000506, 4123},
                                                      {0x80000526, 4434}, {0x80000053, -1},   {0x80000400, -1},
                                                      {0x80000527, -1},   {0x7FFFFFFF, -1},   {0, -1}};
    for (const auto& [code, id] : cases) EXPECT_EQ(TypeOf(object.HasClassCode(code).As()), id) << std::hex << code;

    // A model object without a core is not typed by its interfaces either.
    object.As<INModelObject>()->core = nullptr;
    EXPECT_EQ(TypeOf(object.As()), -1);
}

TEST_F(Typing, WithoutACodeAnEnumeratorComesBeforeADispatchObject) {
    EXPECT_EQ(TypeOf(nullptr), -1);
    EXPECT_EQ(TypeOf(object.As()), -1);
    EXPECT_EQ(TypeOf(object.Answers(IDispatch::kIid).As()), 4563);
    // The object still answers IDispatch from the line before, so the enumerator's id shows which
    // one is tried first.
    EXPECT_EQ(TypeOf(object.Answers(IEnumVARIANT::kIid).As()), 4575);
}

TEST_F(Typing, AVariantIsTypedByTheObjectThatItHoldsOrRefersTo) {
    NJSVariant held = Dispatch(object.Answers(IDispatch::kIid));
    const auto isTyped = [](VARTYPE kind, void* payload) {
        nwf::NComVariant value;
        value.vt = kind;
        value.byref = payload;
        JSApiObject type;
        return JSApiGetFunctionIDispatch(true, value, &type);
    };
    // The VT_UNKNOWN variant releases its object, so it needs the reference from HandOut. The
    // other payloads are not owned and bring none.
    EXPECT_EQ(isTyped(VT_UNKNOWN, object.HandOut()), 1);
    EXPECT_EQ(isTyped(VT_BYREF | VT_VARIANT, &held), 1);
    // A reference to a variant is followed, but a reference to an interface pointer is not.
    EXPECT_EQ(isTyped(VT_BYREF | VT_DISPATCH, &held.punkVal), 0);
    EXPECT_EQ(isTyped(VT_I8, object.As()), 0);
}

TEST_F(Typing, EveryClassIsInItsSlot) {
    const auto idIn = [](JSApiTypeResolver slot) {
        JSApiObject type;
        Resolve(slot, false, &type);
        return type.typeId;
    };
    for (int slot = 0; slot < 590; ++slot) EXPECT_EQ(idIn(ShtTypeResolverTable.at(slot)), 8193 + slot);
    for (int slot = 0; slot < 465; ++slot) {
        // Slots 89 to 91 have no class. From slot 360 on the ids are one higher: slot 359 gives
        // 4456 and slot 360 gives 4458, so 4457 belongs to none.
        const bool isEmpty = slot >= 89 && slot <= 91;
        EXPECT_EQ(idIn(CmnTypeResolverTable.at(slot)), isEmpty ? -1 : slot + (slot < 360 ? 4097 : 4098));
    }
}

TEST(Hints, NameThePlainClassOfAKnownIdAndLeaveTheRecordOtherwise) {
    const std::tuple<JSApiTypeId, JSApiRegistrar, const char*> known[] = {
        {4098, &NjCmnAdjustments::GetProperties, "Adjustments"},
        {8199, &NjShtAdjustments::GetProperties, "Adjustments"},
        {8202, &NjShtApplication::GetProperties, "Application"},
        {4563, nullptr, "IDispatch"},
        {4567, &NjCmnJSIDE::GetProperties, "JDE"},
        {4575, &NjCmnIEnumVARIANT::GetProperties, "IEnumVARIANT"}};
    for (const auto& [id, registrar, name] : known) {
        // Filled with another registrar beforehand, so the null expected for 4563 must have been
        // written.
        JSApiHint hint{&NjShtRange::GetProperties, u""};
        ASSERT_EQ(JSApiGetHint(id, &hint), 1);
        EXPECT_EQ(hint.registrar, registrar);
        EXPECT_EQ(Narrow(hint.name), name);
    }

    JSApiHint untouched;
    // Mostly the edges of the known ranges: 4186 is an empty slot, 4457 the skipped id, and 8783
    // one past the last sheet class, 8782.
    for (const JSApiTypeId id : {INT32_MIN, -1, 0, 4096, 4186, 4457, 4574, 4576, 8192, 8783, 24587, INT32_MAX}) {
        EXPECT_EQ(JSApiGetHint(id, &untouched), 0) << id;
    }
    EXPECT_EQ(untouched.name, nullptr);
}

}  // namespace
