// The members of the user interface classes that are not plain calls of one entry.
#include <gmock/gmock.h>

#include "platform/command_bars.h"
#include "runtime/interface_ids.h"
#include "runtime/json_value.h"
#include "runtime/qt_text.h"
#include "tests/support/script_object.h"

namespace {

using testing::ElementsAre;

class UserInterface : public testing::Test {
protected:
    // A control that reports this class code is typed as NjCmnCommandBarButton, which two of the
    // tests below rely on.
    static constexpr uint32_t kButtonCode = 0x80000007;

    FakeObject object;
    FakeObject other;
    // What a served entry received, as text. Each stub that fills it replaces the whole list, so
    // it shows the last call alone.
    std::vector<std::string> seen;
};

TEST_F(UserInterface, SetEnabledMsoAnswersWhetherItSucceededAlsoBesideAFailure) {
    HRESULT answer = S_FALSE;
    // The stub returns answer by reference, so changing the variable between the calls changes the
    // status that the next call gets.
    object.Serve(ICommandBars::SetEnabledMso, [&](BSTR controlId, VARIANT_BOOL enabled) {
        seen = {Narrow(controlId), std::to_string(enabled)};
        return answer;
    });
    const auto bars = ScriptObject::Of<NjCmnCommandBars>(object);
    // The number after a parameter's name is its VARTYPE: 8 is VT_BSTR and 11 is VT_BOOL. Members
    // below also mark an optional parameter with a question mark.
    EXPECT_EQ(bars.Members()["SetEnabledMso"].calls, "add idMso:8 Enabled:11");

    const Outcome done = bars.Call("SetEnabledMso", {String(u"Copy"), Boolean(false)});
    EXPECT_THAT(seen, ElementsAre("Copy", "0"));
    EXPECT_EQ(done.status, S_OK);
    // The entry has no output of its own, so the result is made from its status: S_OK becomes
    // VARIANT_TRUE, which is -1.
    EXPECT_EQ(Show(done.result), "bool -1");

    answer = E_INVALIDARG;
    const Outcome failed = bars.Call("SetEnabledMso", {String(u"Paste"), Boolean(true)});
    EXPECT_THAT(seen, ElementsAre("Paste", "-1"));
    EXPECT_EQ(failed.status, E_INVALIDARG);
    // A failure is reported twice, as the status and as a false result, so a script that looks at
    // the value alone still sees it.
    EXPECT_EQ(Show(failed.result), "bool 0");
}

TEST_F(UserInterface, APopUpServesTheMethodsOfEveryBaseAndTypesAControlByItsKind) {
    // The stub for Copy hands out a bare object, and the class code it reports is what turns the
    // result into a button.
    other.HasClassCode(kButtonCode);
    object.Serve<36>([&](VARIANT /*bar*/, VARIANT /*before*/, IUnknown** copy) {
        *copy = other.HandOut();
        return S_OK;
    });
    // An unusual status shows that the inherited accDoDefaultAction really reached entry 25 of the
    // same object.
    object.Serve<25>([](VARIANT /*child*/) { return E_NOTIMPL; });
    const auto popUp = ScriptObject::Of<NjCmnCommandBarPopup>(object);

    EXPECT_EQ(popUp.Members()["Copy"].calls, "add Bar:12? Before:12? -> 13/4129");
    EXPECT_EQ(popUp.Call("Copy").type.typeId, kTypeId<NjCmnCommandBarButton>);
    EXPECT_EQ(popUp.Call("accDoDefaultAction").status, E_NOTIMPL);
}

TEST_F(UserInterface, AccLocationPassesItsFourAddressesBeforeTheChild) {
    object.Serve<22>([&](int32_t* left, int32_t* top, int32_t* width, int32_t* height, VARIANT child) {
        // Four different numbers, so that two swapped addresses would show up in the comparison
        // below.
        std::tie(*left, *top, *width, *height) = std::tuple(1, 2, 30, 40);
        seen = {Show(child)};
        return S_OK;
    });
    // The script passes the child alone; the four addresses are supplied on the way to the entry,
    // and their values come back as one object.
    const Outcome outcome = ScriptObject::Of<NjCmnAccessible>(object).Call("accLocation", {I4(5)});
    EXPECT_THAT(seen, ElementsAre("i4 5"));

    // This has to stop the test on a mismatch, because the next line takes punkVal as a pointer.
    ASSERT_EQ(Show(outcome.result), "unknown");
    const auto location = Query<IJSONValue>(outcome.result.punkVal);
    // A missing key reads as 0, which none of the expected values is, so it cannot pass unnoticed.
    const auto read = [&](const char16_t* key) { return location->GetInt32(ToQString(key), 0); };
    EXPECT_EQ(location->Count(), 4U);
    EXPECT_EQ(std::tuple(read(u"pxLeft"), read(u"pyTop"), read(u"pcxWidth"), read(u"pcyHeight")),
              std::tuple(1, 2, 30, 40));
}

TEST_F(UserInterface, AComboBoxItemIsReadOrWrittenByTheArgumentCount) {
    object.Serve<89>([](int32_t index, BSTR* item) {
        *item = SysAllocString(index == 2 ? u"second" : u"another");
        return S_OK;
    });
    object.Serve<90>([&](int32_t index, BSTR item) {
        seen = {std::to_string(index), Narrow(item)};
        return S_OK;
    });
    const auto comboBox = ScriptObject::Of<NjCmnCommandBarComboBox>(object);

    EXPECT_EQ(comboBox.Members()["List"].calls, "add Index:22 pbstrItem:8?");
    EXPECT_EQ(Show(comboBox.Call("List", {I4(2)}).result), "text second");
    // The second argument sends the same member to entry 90 instead of 89, and a write has an
    // empty result.
    EXPECT_EQ(Show(comboBox.Call("List", {I4(3), String(u"third")}).result), "empty");
    EXPECT_THAT(seen, ElementsAre("3", "third"));
}

TEST_F(UserInterface, AButtonPictureIsDeclaredAsAnyObjectAndAskedForThePictureInterface) {
    FakeObject picture;
    std::vector<IUnknown*> passed;
    object.Serve<98>([&](IUnknown* value) {
        passed.push_back(value);
        return S_OK;
    });
    const auto button = ScriptObject::Of<NjCmnCommandBarButton>(object);
    EXPECT_EQ(button.Members()["Picture"].calls, "add ppdispPicture:13/4563");

    // The object does not answer IID_IPictureDisp yet, so the entry is called with null instead of
    // the object itself.
    button.Set("Picture", Dispatch(other));
    // From here on the query succeeds, and gives picture rather than other, so the second pointer
    // shows that the queried interface is passed.
    other.Answers(IID_IPictureDisp, picture);
    button.Set("Picture", Dispatch(other));
    EXPECT_THAT(passed, ElementsAre(nullptr, picture.As()));
}

TEST_F(UserInterface, InitWithIsWriteOnly) {
    IUnknown* passed = nullptr;
    object.Serve<88>([&](IUnknown* value) {
        passed = value;
        return S_OK;
    });
    const auto control = ScriptObject::Of<NjCmnCommandBarActiveX>(object);

    // Reading is no error: it gives S_OK and an empty value, although the object serves nothing
    // but the write entry 88.
    const Outcome read = control.Get("InitWith");
    EXPECT_EQ(read.status, S_OK);
    EXPECT_EQ(Show(read.result), "empty");
    control.Set("InitWith", Dispatch(other));
    EXPECT_EQ(passed, other.As());
}

TEST_F(UserInterface, AQueriedControlInterfaceIsHeldAsUnknown) {
    other.HasClassCode(kButtonCode);
    object.Serve<85>([&](BSTR /*interfaceId*/, IUnknown** queried) {
        *queried = other.HandOut();
        return S_OK;
    });
    const Outcome outcome =
        ScriptObject::Of<NjCmnCommandBarActiveX>(object).Call("QueryControlInterface", {String(u"id")});
    // The value stays VT_UNKNOWN, which Show writes as "unknown" and not as "object", while its
    // type still follows the class code.
    EXPECT_EQ(Show(outcome.result), "unknown");
    EXPECT_EQ(outcome.type.typeId, kTypeId<NjCmnCommandBarButton>);
}

TEST_F(UserInterface, FoundFilesPassAZeroBetweenTheIndexAndTheOutput) {
    object.Serve<9>([](int32_t index, LCID locale, BSTR* name) {
        // The script gives the index alone, so the locale has to be filled in as 0 before the
        // address of the name.
        EXPECT_EQ(std::pair(index, locale), std::pair(1, 0U));
        *name = SysAllocString(u"report");
        return S_OK;
    });
    EXPECT_EQ(Show(ScriptObject::Of<NjCmnFoundFiles>(object).Call("Item", {I4(1)}).result), "text report");
}

}  // namespace
