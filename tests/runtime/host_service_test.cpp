/*
 * Checks the host service against fakes: what it forwards and what it answers once detached, how
 * code names are listed, matched and filled in, and in which order a core mode switch makes its
 * calls. `CodeNames` builds a workbook with five sheet positions. `CoreModes` collects traced
 * calls in `trace`, which `Run` returns together with the status and empties for the next switch.
 */
#include <gmock/gmock.h>

#include "runtime/host_access.h"
#include "tests/support/fake_host.h"
#include "tests/support/script_object.h"

namespace {

using testing::ElementsAre;

TEST(HostService, KeepsTheLastHostUntilItIsDetached) {
    FakeHost host;
    // A null host does not replace the attached one: the same service comes back and still reaches
    // the runtime.
    EXPECT_EQ(InitJsApiHostService(nullptr), host.service);
    EXPECT_EQ(GetJsApiRuntime(), host.runtime.As<IJSApiRuntime>());
    // S_FALSE tells a forwarded answer from the S_OK that the detached service gives further down.
    host.application.Serve(IApplication::Quit, [] { return S_FALSE; });
    host.hostApp.Serve(IJSHostApp::Forward, [](intptr_t value) { return value + 1; });
    EXPECT_EQ(host.service->QuitApplication(), S_FALSE);
    EXPECT_EQ(host.service->ForwardToHostApp(4), 5);

    // The service pointer stays usable afterwards, and each method has its own fallback: S_OK for
    // quitting, 0 for host app values and E_FAIL for the core. The destructor of FakeHost detaches
    // once more, so a second Detach must be harmless.
    host.service->Detach();
    EXPECT_EQ(GetJsApiRuntime(), nullptr);
    EXPECT_EQ(host.service->QuitApplication(), S_OK);
    EXPECT_EQ(host.service->ForwardToHostApp(4), 0);
    EXPECT_EQ(host.service->QueryHostApp(), 0);
    EXPECT_EQ(host.service->SwitchCoreMode1(), E_FAIL);
    EXPECT_EQ(host.service->ForwardToCoreService(1), E_FAIL);
}

// A book or a sheet: the object, its core and its automation object.
struct CodeNamed {
    explicit CodeNamed(const char16_t* initial) : name(initial) {
        core.Serve(INCodeNamed::GetCodeName, [this](const char16_t** text, intptr_t) { return *text = name, S_OK; });
        // Keeps the pointer and not a copy, so a later look at `name` needs text that outlives the
        // call. S_FALSE marks that the setter was reached.
        core.Serve(INCodeNamed::SetCodeName, [this](const char16_t* text, int32_t) { return name = text, S_FALSE; });
        object.Answers(INSheetCore::kIid)
            .Link(INSheetCore::Sheet, core)
            .Link(INSheetObject::AutomationObject, automation);
        automation.Answers(IDispatch::kIid);
    }

    const char16_t* name;
    FakeObject core;
    FakeObject automation;
    FakeObject object;
};

class CodeNames : public testing::Test {
protected:
    CodeNames() {
        book.object.Answers(INWorkbookCore::kIid).Link(INWorkbookCore::Book, book.core);
        book.object.Serve(INWorkbookCore::Sheets, [this](INSheetCollection** out) {
            return *out = collection.HandOut<INSheetCollection>(), S_OK;
        });
        collection.Serve(INSheetCollection::Count, [](int32_t* count) { return *count = 5, S_OK; });
        collection.Serve(INSheetCollection::Item, [this](VARIANT index, INSheetObject** sheet) {
            // Items count from 1. The first one fails, so a walk has to go on past it; 2 to 5 map
            // to sheets[0] to sheets[3].
            if (index.lVal == 1) return E_FAIL;
            *sheet = sheets[index.lVal - 2].object.HandOut<INSheetObject>();
            return S_OK;
        });
    }

    IUnknown* Find(const char16_t* name) {
        Outcome outcome;
        const int32_t found =
            host.service->GetCodeNameObject(true, book.object.As(), name, outcome.result, nullptr, &outcome.type);
        // The service must answer 1 exactly when it also filled in a type.
        EXPECT_EQ(found, outcome.type.registrar ? 1 : 0);
        // `outcome` ends here together with what it holds, so the returned pointer serves for
        // comparison only.
        return ObjectIn(outcome.result);
    }

    FakeHost host;
    CodeNamed book{u"Book"};
    // A null name, an empty one, a duplicate of the workbook's and a unique one.
    CodeNamed sheets[4] = {CodeNamed(nullptr), CodeNamed(u""), CodeNamed(u"Book"), CodeNamed(u"Sheet")};
    FakeObject collection;
};

TEST_F(CodeNames, AreRegisteredUnlessEmpty) {
    MemberList list;
    host.service->AddCodeNameProperties(book.object.As(), &list);
    // The null and empty names are left out, but the duplicate is kept, with the workbook listed
    // first.
    EXPECT_THAT(list.Names(), ElementsAre("Book", "Book", "Sheet"));
    EXPECT_EQ(std::tuple(list["Sheet"].calls, list["Sheet"].kind, list["Sheet"].index),
              std::tuple("simple", MemberKind::ReadOnly, -1));
}

TEST_F(CodeNames, AreMatchedExactlyAndTheWorkbookFirst) {
    // sheets[2] has the same name, so this shows that the workbook is asked before its sheets.
    EXPECT_EQ(Find(u"Book"), book.automation.As());
    EXPECT_EQ(Find(u"Sheet"), sheets[3].automation.As());
    // A null search text matches the empty name of sheets[1]; sheets[0], whose name is null, is
    // passed over.
    EXPECT_EQ(Find(nullptr), sheets[1].automation.As());
    EXPECT_EQ(Find(u"sheet"), nullptr);
    NJSVariant result;
    EXPECT_EQ(host.service->GetCodeNameObject(true, nullptr, u"Book", result, nullptr, nullptr), 0);
}

TEST_F(CodeNames, AWorkbookWithoutOneGetsTheDefault) {
    // The book has a name, so the setter is not reached; it would have answered S_FALSE.
    EXPECT_EQ(host.service->EnsureThisWorkbookCodeName(book.object.As()), S_OK);
    book.name = u"";
    EXPECT_EQ(host.service->EnsureThisWorkbookCodeName(book.object.As()), S_FALSE);
    EXPECT_EQ(Narrow(book.name), "ThisWorkbook");
    EXPECT_EQ(host.service->EnsureThisWorkbookCodeName(collection.As()), E_FAIL);
}

// The trace is in entry numbers, as the application sees the calls. One fake stands for all of the core's parts.
class CoreModes : public testing::Test {
protected:
    CoreModes() {
        host.host.Answers(INAppCore::kIid, core);
        core.Link(INAppCore::ModeOwner, part).Link(INAppCore::ModeLock, part).Link(INAppCore::ModeState, part);
        core.Link(INAppCore::Service, part).Link(INAppCore::ModeObserver, observer);
        // Read at the time of the call, so a test can lock the mode later by setting `isLocked`.
        part.Link(INCoreModeOwner::Target, target).Serve(INCoreModeLock::IsLocked, [this] { return isLocked; });
        part.Serve(INCoreModeState::IsSettled, [] { return 0; });
        Trace(core, "core", INAppCore::Synchronize);
        Trace(part, "", INCoreModeState::SettleInMode0, INCoreModeState::SettleOutsideMode0, INCoreModeState::BeginStep,
              INCoreModeState::EndStep, INCoreService::Submit, INCoreService::Flush);
        Trace(target, "target", INCoreModeTarget::EnterMode0, INCoreModeTarget::EnterMode1,
              INCoreModeTarget::EnterMode2);
        Trace(observer, "observer", INCoreModeObserver::OnMode1, INCoreModeObserver::OnMode2);
        Trace(host.host, "host", IJSApiHost::PrepareModeSwitch);
        host.host.Serve(IJSApiHost::GetModeFlag,
                        [this](int32_t* flag) { return trace += "host500 ", *flag = 0, S_OK; });
        host.host.Serve(IJSApiHost::SetModeFlag, [this](int32_t) { return trace += "host501 ", S_FALSE; });
        // The 42 reappears as the status of the switch to mode 2, which shows that the commit's
        // answer is passed on.
        host.host.Serve(IJSApiHost::CommitModeSwitch, [this](int32_t) { return trace += "host442 ", 42; });
    }

    template <class... Owners, size_t... Entries, class... Signatures>
    void Trace(FakeObject& object, const char* name, InterfaceSlot<Owners, Entries, Signatures>... slots) {
        (object.Serve(slots, [this, call = name + std::to_string(Entries) + ' '](auto...) { trace += call; }), ...);
    }

    std::string Run(HRESULT (INJSHostAppService::*entry)()) {
        const HRESULT answer = (host.service->*entry)();
        // The switch has to run before this line, because its calls fill the trace that is taken
        // here.
        return std::exchange(trace, {}) + (answer == E_FAIL ? "fails" : "= " + std::to_string(answer));
    }

    FakeObject core;
    FakeObject part;
    FakeObject target;
    FakeObject observer;
    // Declared after the core's fakes, so its destructor detaches the service while they still
    // exist.
    FakeHost host;
    std::string trace;
    int32_t isLocked = 0;
};

TEST_F(CoreModes, KeepTheOrderOfTheirCalls) {
    // A bare number is a call on `part`. Mode 1 synchronizes (core244) before it touches the flag,
    // mode 2 only after the commit (host442). In both, the target enters before the observer hears
    // of it, and settling with 15 comes last.
    EXPECT_EQ(Run(&INJSHostAppService::SwitchCoreMode0), "target0 14 = 0");
    EXPECT_EQ(Run(&INJSHostAppService::SwitchCoreMode1),
              "19 20 19 20 core244 host500 host501 target1 observer2 15 = 1");
    EXPECT_EQ(Run(&INJSHostAppService::SwitchCoreMode2),
              "host500 host501 host416 host442 core244 target2 observer1 15 = 42");
    isLocked = 1;
    // A locked mode skips the whole switch and only settles, which still counts as success.
    EXPECT_EQ(Run(&INJSHostAppService::SwitchCoreMode2), "15 = 0");
    EXPECT_EQ(host.service->ForwardToCoreService(1), S_OK);
    EXPECT_EQ(trace, "25 27 ");
}

TEST_F(CoreModes, SettleAlsoAfterAnExceptionAndNeverCallThroughNull) {
    // Serving the entry again replaces the traced lambda, so target0 is absent from the trace
    // while the settling 14 still comes.
    target.Serve(INCoreModeTarget::EnterMode0, [] { throw std::runtime_error("from the application"); });
    EXPECT_THROW(host.service->SwitchCoreMode0(), std::runtime_error);
    EXPECT_EQ(std::exchange(trace, {}), "14 ");

    // The links are cut one after another. Without a target the switch settles and fails, without
    // an owner it settles and gives 0, and without the state it fails before any traced call.
    part.Serve(INCoreModeOwner::Target, [] { return nullptr; });
    EXPECT_EQ(Run(&INJSHostAppService::SwitchCoreMode0), "14 fails");
    core.Serve(INAppCore::ModeOwner, [](intptr_t) { return nullptr; });
    EXPECT_EQ(Run(&INJSHostAppService::SwitchCoreMode0), "14 = 0");
    core.Serve(INAppCore::ModeState, [] { return nullptr; });
    EXPECT_EQ(Run(&INJSHostAppService::SwitchCoreMode1), "fails");
}

}  // namespace
