// The life of the connections, the calls that they take, and the listeners' decision.
#include "tests/events/bridge_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LifeCycle = Bridge;

TEST_F(LifeCycle, ConnectsOnceAndDisconnectsAtShutdown) {
    Connect();
    // The second call must add nothing: the log below has each advise once.
    Connect();
    // A code other than shutdown is also answered with 1, and leaves no trace in the log.
    EXPECT_EQ(Notify(3), 1);
    EXPECT_THAT(std::exchange(log, {}),
                ElementsAre("advise application", "advise extended", "advise auxiliary", "register filter"));

    EXPECT_EQ(Notify(kNotifyShutdown), 1);
    // A repeated shutdown unregisters the filter again, but finds no connection left to unadvise.
    EXPECT_EQ(Notify(kNotifyShutdown), 1);
    EXPECT_THAT(log, ElementsAre("unadvise application 1", "unadvise extended 3", "unadvise auxiliary 2",
                                 "unregister filter", "unregister filter"));
}

TEST_F(LifeCycle, TakesWhatTheApplicationOffers) {
    // The container compares this iid when it is asked, so the extended point is no longer found,
    // and is neither advised nor unadvised.
    extendedEvents.iid = IID_NULL;
    // This Advise fails without writing a cookie or the log. The expected log shows that the point
    // is unadvised all the same, with the cookie fefefefe.
    applicationEvents.point.Serve(IConnectionPoint::Advise, [](IUnknown*, uint32_t*) { return E_FAIL; });
    Connect();
    Notify(kNotifyShutdown);
    EXPECT_THAT(log, ElementsAre("advise auxiliary", "register filter", "unadvise application fefefefe",
                                 "unadvise auxiliary 2", "unregister filter"));
}

TEST_F(LifeCycle, TheServicesDeletingDestructorDisconnects) {
    Connect();
    log.clear();
    // Unlike a shutdown notification, this leaves the filter out of the log.
    host.service->Destroy(kFreeMemory);
    EXPECT_THAT(log, ElementsAre("unadvise application 1", "unadvise extended 3", "unadvise auxiliary 2"));
}

TEST_F(LifeCycle, AConnectionThatCouldNotBeUnadvisedStaysValidAndSilent) {
    Connect();
    // Kept to play an application that still holds the old sink after the bridge has let go of it.
    IDispatch* const stale = applicationEvents.sink;
    host.service->Detach();
    EXPECT_EQ(applicationEvents.Raise(kAfterCalculate), S_OK);
    Notify(kNotifyShutdown);

    InitJsApiHostService(host.host.As<IJSApiHost>());
    Connect();
    EXPECT_EQ(applicationEvents.Raise(kAfterCalculate), S_OK);
    // Three raises are answered with S_OK but just one fires: the stale sink takes the first and
    // the third, the new connection the second.
    applicationEvents.sink = stale;
    EXPECT_EQ(applicationEvents.Raise(kAfterCalculate), S_OK);
    EXPECT_THAT(fired, ElementsAre("AfterCalculate()"));
}

TEST_F(LifeCycle, AListenerMayShutTheBridgeDown) {
    Connect();
    // The connection is closed while its own event is still running, and the decision must still
    // reach the flag afterwards.
    listener = [this](JSEventArguments&) { return Notify(kNotifyShutdown), IJSEventManager::kCancel; };
    VARIANT_BOOL cancel = VARIANT_FALSE;
    // The second pass raises on the sink that was kept after the shutdown: it answers S_OK and
    // fires nothing, so one firing remains.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(extendedEvents.Raise(kDocumentBeforeOpen, {String(u"a"), ByReference(cancel)}), S_OK);
    }
    EXPECT_EQ(cancel, VARIANT_TRUE);
    EXPECT_EQ(fired.size(), 1U);
}

TEST(LifeCycleDeathTest, ProcessExitCallsNoHostThatForgotToDetach) {
    // This style starts the test program anew for the child process, so the child does not inherit
    // the state of the running one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWithoutDetaching = [] {
        auto host = std::make_unique<FakeObject>();
        host->Serve(IJSApiHost::ApplicationObject, [](intptr_t) { return nullptr; });
        InitJsApiHostService(host->As<IJSApiHost>())->RegisterAppEvents(nullptr);
        // The host is gone before the exit, so a call to it from the service's cleanup would reach
        // freed memory and spoil the expected exit code.
        host.reset();
        // Runs the destructors of static objects, which is the moment under test.
        std::exit(EXIT_SUCCESS);
    };
    EXPECT_EXIT(exitWithoutDetaching(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

struct Connection : Bridge {
    // The base class has wired up the fakes by now, so connecting here is early enough for the
    // tests and late enough for the stubs.
    Connection() { Connect(); }
};

TEST_F(Connection, AnswersItsOwnInterfacesAndCountsNothing) {
    IDispatch* const sink = extendedEvents.sink;
    for (const IID& iid : {IUnknown::kIid, IDispatch::kIid}) EXPECT_EQ(Query<IDispatch>(sink, iid).Get(), sink);
    // The extended sink refuses the interface of the application's events, so each sink answers
    // for its own source alone.
    for (const IID& iid : {IID_NULL, DIID_AppEvents}) EXPECT_FALSE(Query<IUnknown>(sink, iid));
    EXPECT_EQ(sink->QueryInterface(IUnknown::kIid, nullptr), E_POINTER);
    // A constant 1 means that references do not keep the sink alive; its lifetime is up to the
    // bridge. The braces guarantee that the three calls run from left to right.
    EXPECT_THAT((std::array{sink->AddRef(), sink->AddRef(), sink->Release()}), testing::Each(1U));
    // IUnknown and IDispatch fill entries 0 to 6, so 7 is the first one past them.
    EXPECT_EQ(EntryOf<HRESULT>(sink, 7)(sink), E_NOTIMPL);
}

TEST_F(Connection, IgnoresTheEventsOfOtherInterfaces) {
    // Each id below is known to another interface than the one it is raised on, and such an event
    // is accepted and dropped, not refused.
    EXPECT_EQ(applicationEvents.Raise(kDocumentRightsInfo), S_OK);
    EXPECT_EQ(extendedEvents.Raise(kAfterCalculate), S_OK);
    EXPECT_EQ(auxiliaryEvents.Raise(kAfterCalculate), S_OK);
    EXPECT_EQ(auxiliaryEvents.Raise(kDocumentRightsInfo), S_OK);
    EXPECT_THAT(fired, IsEmpty());
}

TEST_F(Connection, TakesOnlyACallThatFillsEveryPlaceOnce) {
    VARIANT_BOOL cancel = VARIANT_FALSE;
    const NJSVariant path = String(u"a");
    const VARIANT flag = ByReference(cancel);
    const VARIANT empty{};
    // The values stand as in DISPPARAMS: the named ones first, in the order of their ids, then the
    // positional ones from last to first.
    struct Case {
        std::vector<VARIANT> values;
        std::vector<DISPID> named;
        HRESULT status;
    };
    // With {flag, path} and the name 1, flag takes place 1 and path is left for place 0. The
    // failing cases have too few or too many values, a place filled twice, a name outside 0 and 1,
    // or more names than values.
    const Case cases[] = {
        {{path, flag}, {0, 1}, S_OK},
        {{flag, path}, {1}, S_OK},
        {{}, {}, E_FAIL},
        {{flag}, {}, E_FAIL},
        {{flag, path, path}, {}, E_FAIL},
        {{empty, empty}, {0}, E_FAIL},
        {{empty, empty}, {1, 1}, E_FAIL},
        {{empty, empty}, {-1}, E_FAIL},
        {{empty, empty}, {2}, E_FAIL},
        {{empty, empty}, {0, 1, 0}, E_FAIL},
    };
    // Copies each case, because DISPPARAMS wants pointers to data that is not const.
    for (auto [values, named, status] : cases) {
        DISPPARAMS call{values.data(), named.data(), static_cast<uint32_t>(values.size()),
                        static_cast<uint32_t>(named.size())};
        EXPECT_EQ(extendedEvents.Invoke(kDocumentBeforeOpen, &call), status) << testing::PrintToString(named);
    }
    // Missing parameters fail for an event that needs values, but are fine for AfterCalculate
    // further down, which has none.
    EXPECT_EQ(extendedEvents.Invoke(kDocumentBeforeOpen, nullptr), E_FAIL);
    EXPECT_EQ(applicationEvents.Raise(kAfterCalculate, {empty}), E_FAIL);
    EXPECT_EQ(applicationEvents.Invoke(kAfterCalculate, nullptr), S_OK);
    EXPECT_THAT(fired, ElementsAre("DocumentBeforeOpen(text a) cancellable", "DocumentBeforeOpen(text a) cancellable",
                                   "AfterCalculate()"));
}

TEST_F(Connection, FollowsOnlyAPointerOfTheDeclaredKind) {
    int32_t integer = 0;
    VARIANT_BOOL flag = VARIANT_FALSE;
    // The payload 99 is no valid address, so following it in spite of the null kind would crash
    // the test.
    const NJSVariant null = Tagged(VT_NULL, 99);
    EXPECT_EQ(extendedEvents.Raise(kDocumentBeforeOpen, {I4(99), null}), E_FAIL);
    // A flag must come by reference; a plain boolean has no address to write to. The next two
    // calls swap the pointed-to kinds, where writing would touch the wrong number of bytes.
    EXPECT_EQ(extendedEvents.Raise(kDocumentBeforeOpen, {null, Boolean(true)}), E_FAIL);
    EXPECT_EQ(extendedEvents.Raise(kDocumentBeforeOpen, {null, ByReference(integer)}), E_FAIL);
    EXPECT_EQ(extendedEvents.Raise(kDocumentRightsInfo, {null, ByReference(flag)}), E_FAIL);
    EXPECT_EQ(extendedEvents.Raise(kDocumentRightsInfo, {String(u"a"), null}), E_FAIL);
    EXPECT_THAT(fired, IsEmpty());

    FakeObject workbook;
    const VARIANT unknown = IntegerVariant(reinterpret_cast<int64_t>(&workbook), VT_UNKNOWN);
    listener = [](JSEventArguments&) { return IJSEventManager::kCancel; };
    // A null in place of the flag is accepted. The event then fires without an address for the
    // decision, and the listener's cancel goes nowhere.
    EXPECT_EQ(extendedEvents.Raise(kDocumentBeforeOpen, {null, null}), S_OK);
    // The integer 0x10001 is read as a boolean through its low 16 bits, which gives 1. The object
    // may come as VT_UNKNOWN as well.
    EXPECT_EQ(applicationEvents.Raise(kWorkbookBeforeSave, {unknown, I4(0x10001), null}), S_OK);
    EXPECT_EQ(applicationEvents.Raise(kWorkbookBeforeSave, {null, Boolean(false), null}), S_OK);
    EXPECT_THAT(fired, ElementsAre("DocumentBeforeOpen(null text)", testing::MatchesRegex(".*\\(object, .*, bool 1\\)"),
                                   testing::HasSubstr("(null object, ")));
}

TEST_F(Connection, CutsATextAtItsFirstNul) {
    // The length is given explicitly so that the NUL and the c after it are part of the string
    // that is sent.
    extendedEvents.Raise(kDocumentBeforeOpen, {String({u"ab\0c", 4}), VARIANT{}});
    EXPECT_THAT(fired, ElementsAre("DocumentBeforeOpen(text ab)"));
}

TEST_F(Connection, KeepsAListenersExceptionFromTheApplication) {
    listener = [](JSEventArguments&) -> int32_t { throw std::runtime_error("from a listener"); };
    FakeObject workbook;
    // The application gets S_OK although the listener threw, since an exception must not cross a
    // COM call.
    EXPECT_EQ(applicationEvents.Raise(kWorkbookBeforeSave, {Dispatch(workbook), Boolean(true), VARIANT{}}), S_OK);
    EXPECT_EQ(fired.size(), 1U);
}

struct Cancelling : Connection {
    // The flag is a parameter by value, so the event writes to this copy, and the caller sees the
    // outcome through the return value alone.
    VARIANT_BOOL FlagAfter(VARIANT_BOOL flag, int32_t decision) {
        listener = [decision](JSEventArguments&) { return decision; };
        EXPECT_EQ(extendedEvents.Raise(kDocumentBeforeOpen, {String(u"a"), ByReference(flag)}), S_OK);
        return flag;
    }
};

TEST_F(Cancelling, WritesTheDecisionBack) {
    EXPECT_EQ(FlagAfter(VARIANT_FALSE, 2), VARIANT_TRUE);
    // Only 2 sets the flag; other decisions that are not 0 clear it, even negative ones.
    for (const int32_t decision : {1, 3, -1}) EXPECT_EQ(FlagAfter(VARIANT_TRUE, decision), VARIANT_FALSE);
    // A decision of 0 leaves the flag untouched, also the value 1, which is neither VARIANT_TRUE
    // nor VARIANT_FALSE and would change if it were rewritten.
    for (const VARIANT_BOOL flag : {-1, 0, 1}) EXPECT_EQ(FlagAfter(flag, 0), flag);
}

TEST_F(Cancelling, NeedsListenersAndAManager) {
    hasListeners = false;
    EXPECT_EQ(FlagAfter(VARIANT_FALSE, 2), VARIANT_FALSE);
    // Listeners are back, so the next result depends on the missing manager alone.
    hasListeners = true;
    host.runtime.Serve(IJSApiRuntime::EventManager, [] { return nullptr; });
    EXPECT_EQ(FlagAfter(VARIANT_FALSE, 2), VARIANT_FALSE);
    EXPECT_THAT(fired, IsEmpty());
}

}  // namespace
