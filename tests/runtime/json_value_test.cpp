/*
 * Stores values under text keys and reads them back as key lists, as parallel arrays of names and
 * values, converted to a type with a fallback, and as variants or objects that the caller owns.
 * Each test starts with an empty value, and the fake object's reference count shows whether stored
 * objects are released.
 */
#include "runtime/json_value.h"

#include <gmock/gmock.h>

#include <QString>

#include "tests/support/script_object.h"

namespace {

class JsonValue : public testing::Test {
protected:
    FakeObject object;
    // Declared after `object`, so any reference it still stores is returned before the fake checks
    // its balance.
    ComPtr<IJSONValue> json = CreateJSONValue();
};

TEST_F(JsonValue, ListsItsKeysInCodeUnitOrderAndReplacesValues) {
    json->SetInt32("b", 1);
    json->SetString("a", "first");
    json->SetBool("Z", true);
    json->SetDouble("b", 2.5);
    std::vector<QString> keys{"kept"};
    json->GetKeys(keys);
    // New keys are appended to what the vector held. "Z" (0x5A) sorts before "a" (0x61), and "b"
    // appears once although it was set twice.
    EXPECT_THAT(keys, testing::ElementsAre("kept", "Z", "a", "b"));

    NJSVariant names[4] = {String(u"old"), {}, {}, I4(9)};
    NJSVariant values[4];
    json->GetEntries(4, names, values);
    // Three entries fill three of the four places: the old text is overwritten, and the 9 beyond
    // the last entry stays.
    EXPECT_EQ(Show(names[0]) + ", " + Show(values[2]) + ", " + Show(names[3]), "text Z, r8 2.5, i4 9");

    json->SetValue("c", Dispatch(object));
    json->Clear();
    EXPECT_EQ(json->Count(), 0U);
    EXPECT_EQ(object.References(), 1U);
}

TEST_F(JsonValue, TheFallbackIsForAbsentValuesNotForUnconvertibleOnes) {
    json->SetValue("null", Tagged(VT_NULL));
    json->SetString("word", "abc");
    json->SetDouble("half", 2.5);
    json->SetValue("opaque", Tagged(0x8001, 1));

    EXPECT_EQ(json->GetInt32("absent", 7), 7);
    // A stored null counts as absent, so the fallback applies.
    EXPECT_EQ(json->GetInt64("null", 7), 7);
    EXPECT_EQ(json->GetString("null", "fallback"), "fallback");
    // A value that is present but cannot be converted gives zero, false or empty text instead of
    // the fallback.
    EXPECT_EQ(json->GetDouble("word", 7), 0);
    EXPECT_FALSE(json->GetBool("word", true));
    EXPECT_EQ(json->GetString("opaque", "fallback"), "");
    // The conversion rounds halves to the even number, so 2.5 becomes 2.
    EXPECT_EQ(json->GetInt32("half", 7), 2);
    EXPECT_EQ(json->GetString("half", ""), "2.5");
    EXPECT_EQ(json->GetDouble("half", 0), 2.5) << "reading converts a copy";
}

TEST_F(JsonValue, HandsOutValuesThatTheCallerOwns) {
    json->SetVariant("text", String(u"abc"));
    nwf::NComVariant out;
    EXPECT_EQ(json->GetVariant("text", &out), S_OK);
    json->Clear();
    EXPECT_EQ(Show(out), "text abc");

    NJSVariant value = I4(1);
    // The key is gone after Clear, and a failed read also empties what the caller passed in.
    EXPECT_EQ(json->GetVariant("text", &out), E_FAIL);
    EXPECT_EQ(json->GetValue("text", value), E_FAIL);
    EXPECT_EQ(Show(out) + Show(value), "emptyempty");
}

TEST_F(JsonValue, GetObjectGivesOnlyAnotherJsonValue) {
    const ComPtr<IJSONValue> inner = CreateJSONValue();
    json->SetObject("inner", NJSVariant().SetObject(inner, VT_UNKNOWN));
    json->SetObject("other", Dispatch(object));

    ComPtr<IJSONValue> found;
    EXPECT_EQ(json->GetObject("other", found.Receive()), E_FAIL);
    EXPECT_EQ(json->GetObject("absent", found.Receive()), E_FAIL);
    EXPECT_EQ(json->GetObject("inner", nullptr), E_FAIL);
    EXPECT_EQ(json->GetObject("inner", found.Receive()), S_OK);
    EXPECT_EQ(found.Get(), inner.Get());
    EXPECT_TRUE(Query<IUnknown>(inner.Get(), Guid("75C124DE-6967-11EE-B1AE-AF8368917F33")));
    EXPECT_FALSE(Query<IDispatch>(inner.Get()));
}

}  // namespace
