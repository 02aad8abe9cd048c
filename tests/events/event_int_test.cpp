// The event whose listeners may change an integer of the application's.
#include <optional>

#include "runtime/extension_object.h"
#include "tests/events/bridge_fixture.h"

namespace {

// The script object that a host makes of the last two items.
class IntObject {
public:
    explicit IntObject(const JSEventArguments& arguments) {
        NJSVariant made;
        // Item 3 is the address of a creator function and item 2 the address of the integer it
        // wraps, so this fits an event whose firing ends in such a pair.
        EXPECT_EQ(reinterpret_cast<JSApiCreator>(arguments.at(3).llVal)(made, nullptr, arguments.at(2).llVal), S_OK);
        object_ = Query<IJSExtentionObject>(made.punkVal);
    }

    Outcome Get(int index = 0) const {
        Outcome outcome;
        outcome.status = object_->GetProperty({}, index, &outcome.type, outcome.result, outcome.error);
        return outcome;
    }
    // The result is what has become of the value.
    Outcome Set(NJSVariant value, int index = 0) const {
        Outcome outcome;
        // The value goes in and comes out through the same variant, so a conversion shows:
        // Boolean(true) comes back as the integer -1.
        outcome.result = std::move(value);
        outcome.status = object_->SetProperty({}, index, outcome.result, outcome.error);
        return outcome;
    }
    IJSExtentionObject* operator->() const { return object_.Get(); }

private:
    ComPtr<IJSExtentionObject> object_;
};

struct EventInt : Bridge {
    EventInt() { Connect(); }

    // Raises the event, which the given function is to hear.
    void Raise(int32_t& integer, const std::function<void(JSEventArguments&)>& hear) {
        // Compared with "greater than" below, because a listener that raises another event adds
        // more than one firing.
        const size_t before = fired.size();
        // Holds hear by reference, so it serves this one call; the next Raise puts its own
        // listener in place. The decision is 0.
        listener = [&hear](JSEventArguments& arguments) { return hear(arguments), 0; };
        EXPECT_EQ(extendedEvents.Raise(kDocumentRightsInfo, {VARIANT{}, ByReference(integer)}), S_OK);
        EXPECT_GT(fired.size(), before);
    }
};

TEST_F(EventInt, TheApplicationGetsTheManagersIntegerAlsoFromANestedEvent) {
    managerInt = 3;
    int32_t outer = 7;
    int32_t inner = 20;
    const std::function hearInner = [&](JSEventArguments& arguments) {
        // During an event the manager holds that event's integer, here 20, and the increment
        // leaves 21 there.
        EXPECT_EQ(managerInt++, 20);
        // Writes 99 straight into the application's integer, but the manager's 21 is copied over
        // it when the event ends.
        IntObject(arguments).Set(I4(99));
    };
    const auto first = [&](JSEventArguments& arguments) {
        const IntObject object(arguments);
        EXPECT_EQ(managerInt++, 7);
        Raise(inner, hearInner);
        // The manager already holds 8, yet the object still reads 7, since the copy back happens
        // after the listeners are done.
        EXPECT_EQ(Show(object.Get().result), "i4 7");
    };
    Raise(outer, first);
    EXPECT_EQ(inner, 21);
    // The inner event put the 8 back into the manager when it ended; otherwise the outer integer
    // would get a value of the inner one.
    EXPECT_EQ(outer, 8);
    EXPECT_EQ(managerInt, 3);
}

TEST_F(EventInt, TheManagersIntegerIsRestoredAfterAnException) {
    managerInt = 3;
    int32_t integer = 7;
    Raise(integer, [](JSEventArguments&) { throw std::runtime_error("from a listener"); });
    // The 3 from before the event must come back on the way out of a throwing listener too, or
    // later events would start from a leftover.
    EXPECT_EQ(managerInt, 3);
    EXPECT_EQ(integer, 7);
}

TEST_F(EventInt, TheManagersIntegerIsLeftAloneWithoutAnIntegerOrListeners) {
    // Replaces the fixture's stub, so that a single call of SetEventInt fails the test.
    manager.Serve(IJSEventManager::SetEventInt, [](int32_t) { ADD_FAILURE(); });
    // Without an integer the event still fires, with an empty object and a bare address.
    extendedEvents.Raise(kDocumentRightsInfo, {VARIANT{}, VARIANT{}});
    hasListeners = false;
    int32_t integer = 7;
    extendedEvents.Raise(kDocumentRightsInfo, {VARIANT{}, ByReference(integer)});
    EXPECT_EQ(integer, 7);
    // One firing for two raises: without listeners the second one does not get as far as the
    // manager.
    EXPECT_THAT(fired, testing::ElementsAre(testing::MatchesRegex(".*\\(null object, bare [0-9]+\\) with integer")));
}

TEST_F(EventInt, ValueReadsAndWritesTheWholeInteger) {
    int32_t integer = -5;
    Raise(integer, [&](JSEventArguments& arguments) {
        const IntObject object(arguments);
        MemberList members;
        object->GetProperties({}, &members);
        EXPECT_EQ(members["Value"].calls, "add (null):22");
        EXPECT_EQ(members["Value"].kind, MemberKind::ReadWrite);
        EXPECT_EQ(Show(object.Get().result), "i4 -5");

        // The number 70000 needs more than 16 bits, true becomes -1 as in VARIANT_TRUE, and the
        // text is parsed as a number.
        const std::pair<NJSVariant, int32_t> cases[] = {{I4(70000), 70000}, {Boolean(true), -1}, {String(u"12"), 12}};
        for (const auto& [value, expected] : cases) {
            EXPECT_EQ(Show(object.Set(value).result), Show(I4(expected)));
            EXPECT_EQ(integer, expected);
        }
        EXPECT_EQ(object.Set(String(u"abc")).status, DISP_E_TYPEMISMATCH);
        // 1e10 is beyond the largest 32-bit integer, 2147483647. Neither failure changes the
        // integer, which is still 12 at the end.
        EXPECT_EQ(object.Set(R8(1e10)).status, DISP_E_OVERFLOW);
        // Another index than 0 is accepted but has no effect: nothing is written, and reading it
        // gives an empty value.
        EXPECT_EQ(object.Set(I4(1), 1).status, S_OK);
        EXPECT_EQ(Show(object.Get(1).result), "empty");
        EXPECT_EQ(integer, 12);
    });
}

TEST_F(EventInt, AKeptObjectReachesNothingNotEvenDuringALaterEventAtTheSameAddress) {
    int32_t integer = 7;
    std::optional<IntObject> kept;
    // The object is made while the event runs and is kept beyond its end, when the address it was
    // made from is no longer its to use.
    Raise(integer, [&](JSEventArguments& arguments) { kept.emplace(arguments); });

    const auto expectRefusal = [&] {
        for (const Outcome& outcome : {kept->Get(), kept->Set(I4(1))}) {
            EXPECT_EQ(outcome.status, kObjectRequired);
            EXPECT_EQ(Show(outcome.error), "text CoreObject is null.");
        }
        EXPECT_EQ(integer, 7);
    };
    expectRefusal();
    // The same address is live again here, so an object that merely looked up its address among
    // the running events would wrongly work.
    Raise(integer, [&](JSEventArguments&) { expectRefusal(); });
}

}  // namespace
