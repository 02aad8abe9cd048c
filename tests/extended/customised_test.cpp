/*
 * Checks the members that the customised classes add to the plain ones, with fakes in place of the
 * host, the core objects and the extension interfaces. A test sets what the fakes answer, uses a
 * member by name through a ScriptObject, and compares the status, the result and the type id. The
 * gate before the core objects starts closed, so a test that needs them must call OpenTheGate
 * first. Many fakes answer from local variables captured by reference, so a test can change an
 * answer between two uses without serving the entry again.
 */
#include <gmock/gmock.h>

#include "extended/classes.h"
#include "extended/core_runtime.h"
#include "platform/extension_interfaces.h"
#include "platform/nrt.h"
#include "platform/script_projects.h"
#include "platform/web_extension.h"
#include "platform/workbooks.h"
#include "tests/support/fake_host.h"
#include "tests/support/script_object.h"

namespace {

using testing::ElementsAreArray;

// The second number needs more than 32 bits. AddWebShape takes it as an int32_t and so gets its
// low half: 0x1'0000'0009 arrives as 9.
constexpr JSContextEnv kAddIn{7, 0x1'0000'0009};

// Makes the kind the type id and the access pointer the result, and fails.
HRESULT CreateFakeCoreObject(CoreObjectKind kind, NJSVariant* result, void* access, JSApiObject* type) {
    // The pointer travels as a 64-bit integer, which shares its place in the union with punkVal,
    // so ExpectObject can compare it like an interface pointer.
    result->SetInt64As(reinterpret_cast<intptr_t>(access), VT_I8);
    type->typeId = static_cast<JSApiTypeId>(kind);
    // The failure is there to be ignored: members that use this entry must still succeed, and a
    // direct call to the loader shows by this status that it got here.
    return E_UNEXPECTED;
}

// Holds the fakes that the tests share. The host is declared first and so is destroyed last, after
// the fakes that it may lead to.
class Customised : public testing::Test {
protected:
    // This link alone opens nothing, because the runtime leads to the context only after
    // OpenTheGate.
    Customised() { addInContext.Link(IJSAddInContext::AddIn, addIn); }

    // Until then the host finds no module and knows no add-in.
    void OpenTheGate() {
        // Each look-up is noted as "module entry", so a test can tell what was looked for and how
        // often.
        host.hostApp.Serve(IJSHostApp::FindModuleEntry, [this](const char16_t* module, const char* entry) {
            lookUps.push_back(Narrow(module) + ' ' + entry);
            return reinterpret_cast<void*>(&CreateFakeCoreObject);
        });
        // The second half of the gate: without this link the caller's context leads to no add-in,
        // even if the module is found.
        host.runtime.Link(IJSApiRuntime::AddInContext, addInContext);
    }

    template <class Class>
    Outcome Use(const char* member, std::vector<NJSVariant> arguments = {}) {
        // The caller is the add-in, so the members marked + in the lists below can be used by
        // name.
        return Use(ScriptObject::Of<Class>(object, kAddIn), member, std::move(arguments));
    }
    // The registered kind decides between a call and a read, so one table of cases can mix methods
    // and properties. The arguments are dropped for a property.
    static Outcome Use(const ScriptObject& script, const char* member, std::vector<NJSVariant> arguments = {}) {
        const bool isMethod = script.Members()[member].kind == MemberKind::Method;
        return isMethod ? script.Call(member, std::move(arguments)) : script.Get(member);
    }

    // A type id of -1 shows that the type was left alone as well as the result. The status is
    // checked apart, since some members write nothing and still succeed.
    static void ExpectNothing(const Outcome& outcome, HRESULT status) {
        EXPECT_EQ(outcome.status, status);
        EXPECT_EQ(Show(outcome.result), "empty");
        EXPECT_EQ(outcome.type.typeId, -1);
    }
    // The pointer is read as punkVal whatever the kind, which also works for VT_DISPATCH and for
    // the VT_I8 of the core objects, as they share the union.
    static void ExpectObject(const Outcome& outcome, FakeObject& expected, VARTYPE kind, JSApiTypeId typeId) {
        EXPECT_EQ(outcome.status, S_OK);
        EXPECT_EQ(outcome.result.vt, kind);
        EXPECT_EQ(outcome.result.punkVal, expected.As());
        EXPECT_EQ(outcome.type.typeId, typeId);
    }

    FakeHost host;
    FakeObject addIn;
    FakeObject addInContext;
    // The object behind the script objects that Use makes. It answers no extension interface until
    // a test says so; other mostly serves as the thing handed out.
    FakeObject object;
    FakeObject other;
    std::vector<std::string> lookUps;
};

// Members

struct MemberLists {
    JSApiTypeId id;
    JSApiRegistrar custom;
    // The added names start at this index of the full list, so a new plain member moves it.
    size_t plainCount;
    // Those marked + are only for an add-in, and those marked * only behind the gate.
    std::vector<std::string> own;
};

// Keeps the order and strips the marks. With the marks "+", the list "RangeEx", "+Office",
// "*RANGE" becomes "RangeEx", "Office"; with no marks only "RangeEx" is left.
std::vector<std::string> Shown(const std::vector<std::string>& members, std::string_view marks) {
    std::vector<std::string> shown;
    for (const std::string& member : members) {
        if (std::isalpha(member[0])) shown.push_back(member);
        if (marks.find(member[0]) != marks.npos) shown.push_back(member.substr(1));
    }
    return shown;
}

TEST_F(Customised, EachSlotGivesThePlainMembersAndThenThoseThatTheCallerMaySee) {
    const MemberLists classes[] = {
        {8202,
         &NjShtCustomApplication::GetProperties,
         320,
         {"GetApplicationEx", "+WebShape", "+Office", "+NewEnum", "+ShtApplication", "*INShtApplication",
          "+TaskPanesEx", "JSIDE", "IsLastIOBroken"}},
        {8441, &NjShtCustomRange::GetProperties, 191, {"GetRangeEx", "RangeEx", "*RANGE"}},
        {8459, &NjShtCustomShape::GetProperties, 89, {"+WebShape", "*INShape"}},
        {8463, &NjShtCustomShapes::GetProperties, 27, {"AddWebShapeEx", "AddWebShape", "AddMath"}},
        {8512, &NjShtCustomTextFrame2::GetProperties, 22, {"OMaths"}},
        {8538, &NjShtCustomWindow::GetProperties, 70, {"GetWindowEx", "*INShtWindow"}},
        {8540,
         &NjShtCustomWorkbook::GetProperties,
         208,
         {"GetWorkbookEx", "InvalidateRightsInfo", "JSProject", "SaveAsUrl", "SaveAsBinaryString", "*INShtWorkbook"}},
        {8542, &NjShtCustomWorkbooks::GetProperties, 18, {"GetWorkbooksEx", "OpenFromUrl", "OpenFromBinaryString"}},
        {8543, &NjShtCustomWorksheet::GetProperties, 122, {"*INShtWorksheet", "WorksheetEx"}},
    };
    // Goes the way a host does: the slot of the id fills in the type, and its registrar then lists
    // the members for the given caller.
    const auto expectLists = [&](JSContextEnv context, std::string_view marks) {
        for (const MemberLists& lists : classes) {
            JSApiObject type;
            ResolverSlot(lists.id)(true, &type);
            EXPECT_EQ(type.typeId, lists.id);
            // A wrong registrar ends only this call of the lambda, as its list would mean nothing;
            // the calls after it still run.
            ASSERT_EQ(type.registrar, lists.custom);
            const auto names = ScriptObject(type.registrar, nullptr, context).Members().Names();
            EXPECT_THAT(std::span(names).subspan(lists.plainCount), ElementsAreArray(Shown(lists.own, marks)));
        }
    };
    // The closed gate has to be tried first, since nothing here closes it again. The add-in then
    // sees the members marked + but none marked *.
    expectLists(kAddIn, "+");
    OpenTheGate();
    // An open gate is not enough: a caller without an add-in sees neither kind of marked member.
    expectLists({}, "");
    expectLists(kAddIn, "+*");
}

TEST_F(Customised, RegistersWhatHostsExpectAlsoWhereTheCallDiffers) {
    // The text gives the registration call, then each parameter as name:type with ? if it is
    // optional, then the result after the arrow. Types are VARTYPE numbers, so 21 is the VT_UI8
    // that ObjSheet gives, and 13/8459 is a VT_UNKNOWN with the type id of a shape.
    const std::tuple<JSApiRegistrar, const char*, const char*> cases[] = {
        {&NjShtCustomApplication::GetProperties, "NewEnum", "add -> 13/Enum"},
        {&NjShtCustomApplication::GetProperties, "TaskPanesEx", "add"},
        {&NjShtCustomShapes::GetProperties, "AddWebShape",
         "replace (null):8 Left:12? Top:12? Width:12? Height:12? (null):12? -> 13/8459"},
        {&NjShtCustomWorkbooks::GetProperties, "GetWorkbooksEx", "add"},
        {&NjShtCustomWorkbooks::GetProperties, "OpenFromUrl", "add (null):8 (null):12? (null):12? (null):22?"},
        {&NjShtCustomWorkbooks::GetProperties, "OpenFromBinaryString", "add (null):8 (null):32770"},
        {&NjShtCustomWorksheet::GetProperties, "WorksheetEx", "add -> 13/4457"},
        {&NjShtCustomWorksheetEx::GetProperties, "ObjSheet", "add -> 21"},
    };
    for (const auto& [registrar, name, calls] : cases) {
        // Registration does not touch the object, so a null one will do.
        EXPECT_EQ(ScriptObject(registrar, nullptr, kAddIn).Members()[name].calls, calls) << name;
    }
}

TEST_F(Customised, AMemberWhoseInterfaceIsAbsentWritesNothing) {
    // Without the open gate the members marked * would not be listed, and so could not be looked
    // up.
    OpenTheGate();
    // The status depends on the member: the methods that fetch an extension interface give
    // S_FALSE, those that go to the core mostly E_FAIL. WorksheetEx is not here because it does
    // write something, a null object with its type.
    const std::tuple<JSApiRegistrar, std::vector<const char*>, HRESULT> cases[] = {
        {&NjShtCustomApplication::GetProperties, {"GetApplicationEx"}, S_FALSE},
        {&NjShtCustomApplication::GetProperties, {"INShtApplication", "JSIDE", "IsLastIOBroken"}, E_FAIL},
        {&NjShtCustomRange::GetProperties, {"GetRangeEx", "RangeEx", "RANGE"}, S_FALSE},
        {&NjShtCustomShape::GetProperties, {"WebShape", "INShape"}, E_FAIL},
        {&NjShtCustomShapes::GetProperties, {"AddMath"}, E_FAIL},
        {&NjShtCustomTextFrame2::GetProperties, {"OMaths"}, E_FAIL},
        {&NjShtCustomWindow::GetProperties, {"GetWindowEx"}, S_FALSE},
        {&NjShtCustomWindow::GetProperties, {"INShtWindow"}, E_FAIL},
        {&NjShtCustomWorkbook::GetProperties, {"GetWorkbookEx", "InvalidateRightsInfo"}, S_FALSE},
        {&NjShtCustomWorkbook::GetProperties, {"JSProject", "SaveAsBinaryString", "INShtWorkbook"}, E_FAIL},
        {&NjShtCustomWorkbooks::GetProperties, {"GetWorkbooksEx"}, S_FALSE},
        {&NjShtCustomWorkbooks::GetProperties, {"OpenFromBinaryString"}, E_FAIL},
        {&NjShtCustomWorksheet::GetProperties, {"INShtWorksheet"}, E_FAIL},
    };
    for (const auto& [registrar, members, status] : cases) {
        for (const char* member : members) {
            SCOPED_TRACE(member);
            // An object that lacks the interface and no object at all must look the same to the
            // caller. The two numbers serve the methods that need arguments.
            ExpectNothing(Use(ScriptObject(registrar, &object, kAddIn), member, {I4(1), I4(1)}), status);
            ExpectNothing(Use(ScriptObject(registrar, nullptr, kAddIn), member, {I4(1), I4(1)}), status);
        }
    }
}

TEST_F(Customised, ANullObjectIsRefusedByThePlainMembers) {
    const ScriptObject range(&NjShtCustomRange::GetProperties, nullptr);
    EXPECT_EQ(Show(range.Call("Sort").error), "text CoreObject is null.");
    EXPECT_EQ(range.Set("Value2", I4(1)).status, kObjectRequired);
    EXPECT_EQ(ScriptObject(&NjShtCustomShapes::GetProperties, nullptr).Call("AddWebShape").status, kObjectRequired);
    EXPECT_EQ(ScriptObject(&NjShtCustomWorksheetEx::GetProperties, nullptr).Get("ObjSheet").status, kObjectRequired);

    const ScriptObject frame(&NjShtCustomTextFrame2::GetProperties, nullptr);
    // Reading from a null text frame gives E_FAIL, while writing to it gives the same status as
    // the other classes.
    EXPECT_EQ(frame.Get("WordWrap").status, E_FAIL);
    EXPECT_EQ(frame.Set("WordWrap", I4(1)).status, kObjectRequired);
}

TEST_F(Customised, HandsOutTheExtensionInterfaces) {
    // This runs before any interface is set up. The result is a typed null object and not empty,
    // unlike the other members.
    const Outcome absent = Use<NjShtCustomWorksheet>("WorksheetEx");
    EXPECT_EQ(Show(absent.result), "null object");
    EXPECT_EQ(absent.type.typeId, 8793);

    for (const IID& iid :
         {IApplicationEx::kIid, IRangeEx::kIid, IWorkbookEx::kIid, IWorkbooksEx::kIid, IWorksheetEx::kIid}) {
        object.Answers(iid, other);
    }
    // The window's interface is asked of its core and not of the object itself, and it comes back
    // as VT_UNKNOWN where the others give VT_DISPATCH.
    object.Core().Answers(IWindowEx::kIid, other);
    ExpectObject(Use<NjShtCustomApplication>("GetApplicationEx"), other, VT_DISPATCH, 8784);
    ExpectObject(Use<NjShtCustomRange>("GetRangeEx"), other, VT_DISPATCH, 8783);
    ExpectObject(Use<NjShtCustomRange>("RangeEx"), other, VT_DISPATCH, 8783);
    ExpectObject(Use<NjShtCustomWorkbook>("GetWorkbookEx"), other, VT_DISPATCH, 8786);
    ExpectObject(Use<NjShtCustomWorkbooks>("GetWorkbooksEx"), other, VT_DISPATCH, 8785);
    ExpectObject(Use<NjShtCustomWorksheet>("WorksheetEx"), other, VT_DISPATCH, 8793);
    ExpectObject(Use<NjShtCustomWindow>("GetWindowEx"), other, VT_UNKNOWN, 8790);
    // This one hands back the very object it was called on, with the type id of the application.
    ExpectObject(Use<NjShtCustomApplication>("ShtApplication"), object, VT_DISPATCH, 8202);
}

// The core runtime

TEST_F(Customised, TheLoaderLooksForItsEntryUntilItIsFound) {
    NJSCoreRunTimeLoader loader;
    Outcome outcome;
    // The host knows no module yet, so this look finds nothing, and creating an object then gives
    // E_NOTIMPL and leaves the outcome untouched.
    loader.Load(u"module", "entry");
    outcome.status = loader.CreateCoreObject(CoreObjectKind::Shape, &outcome.result, &object, &outcome.type);
    ExpectNothing(outcome, E_NOTIMPL);

    OpenTheGate();
    // The host could answer by now, but this loader has not looked again, so the gate stays shut.
    EXPECT_FALSE(IsCoreIntfExposedToAddon(loader, kAddIn));
    // The first of these two calls finds the entry and the second does not ask the host any more,
    // hence a single look-up below.
    loader.Load(u"module", "entry");
    loader.Load(u"module", "entry");
    EXPECT_THAT(lookUps, ElementsAreArray({"module entry"}));
    // E_UNEXPECTED comes from the fake entry, which proves that the call was passed on to it.
    EXPECT_EQ(loader.CreateCoreObject(CoreObjectKind::Shape, &outcome.result, &object, &outcome.type), E_UNEXPECTED);
}

TEST_F(Customised, ARestrictedAddInPassesTheGateOnlyWithTheSetting) {
    OpenTheGate();
    const NJSCoreRunTimeLoader& loader = GetJSCoreRunTimeLoader();
    // Each also holds for an empty list, so this does not require that a look-up was made during
    // this test.
    EXPECT_THAT(lookUps, testing::Each("jsshtapiex CreateJSAPIObject"));
    EXPECT_TRUE(IsCoreIntfExposedToAddon(loader, kAddIn));
    // From here on the add-in counts as restricted, which closes the gate although module and
    // context are still there.
    addIn.Answers(IID_IJSRestrictedAddIn);
    EXPECT_FALSE(IsCoreIntfExposedToAddon(loader, kAddIn));

    // These settings are stored for the user and would outlast the test, so the key must be
    // removed at the end or later tests would run with it.
    nrt::NCommonSettings settings(QSettings::UserScope);
    settings.setValue("CoreIntfExposedToAddon", true);
    EXPECT_TRUE(IsCoreIntfExposedToAddon(loader, kAddIn));
    // The setting lifts only the restriction. A caller without an add-in is still refused, and so
    // is one whose context gives a null add-in.
    EXPECT_FALSE(IsCoreIntfExposedToAddon(loader, {}));
    addInContext.Serve(IJSAddInContext::AddIn, [] { return nullptr; });
    EXPECT_FALSE(IsCoreIntfExposedToAddon(loader, kAddIn));
    settings.remove("CoreIntfExposedToAddon");
}

TEST_F(Customised, TheCoreRuntimeMakesTheCoreObjectsWhateverItAnswers) {
    OpenTheGate();
    object.Core();
    // The fake entry fails each time, yet the member succeeds with what was written. The type id
    // is the kind that the member asked for, here 0, up to 4 for the worksheet.
    ExpectObject(Use<NjShtCustomApplication>("INShtApplication"), object, VT_I8, 0);
    ExpectObject(Use<NjShtCustomShape>("INShape"), object, VT_I8, 1);
    ExpectObject(Use<NjShtCustomWorkbook>("INShtWorkbook"), object, VT_I8, 2);
    ExpectObject(Use<NjShtCustomWindow>("INShtWindow"), object, VT_I8, 3);
    ExpectObject(Use<NjShtCustomWorksheet>("INShtWorksheet"), object, VT_I8, 4);
}

TEST_F(Customised, TheCoreRangeIsThatOfTheFirstArea) {
    OpenTheGate();
    FakeObject areas;
    uint32_t areaCount = 2;
    // The range gives a collection of areas, from which the member takes one. The fake has an area
    // only at index 0, so asking for another index would give null.
    object.Answers(INRangeCore::kIid).Serve(INRangeCore::GetAreas, [&](INRangeAreas** out, intptr_t) {
        *out = areas.HandOut<INRangeAreas>();
        return S_OK;
    });
    // The comma writes the count first and then returns S_OK.
    areas.Serve(INRangeAreas::Count, [&](uint32_t* count) { return *count = areaCount, S_OK; });
    areas.Serve(INRangeAreas::Item,
                [&](uint32_t index, int32_t*, void** area) { return *area = index == 0 ? &other : nullptr, S_OK; });

    ExpectObject(Use<NjShtCustomRange>("RANGE"), other, VT_I8, 5);
    // With no areas there is no first one, and the member reports S_FALSE without writing.
    areaCount = 0;
    ExpectNothing(Use<NjShtCustomRange>("RANGE"), S_FALSE);
}

// The application

IJSExtentionObject* ExtensionIn(const Outcome& outcome) {
    // The pointer is borrowed from the outcome and adds no reference, so it may be used only while
    // that outcome lives. The cast holds only for results that are extension objects.
    return static_cast<IJSExtentionObject*>(outcome.result.punkVal);
}

TEST_F(Customised, TheApplicationHandsOutExtensionObjects) {
    // Each row has the core value and one member name that tells the object apart. Only WebShape
    // carries the id of the add-in; the other two carry 0.
    const std::tuple<const char*, intptr_t, const char*> cases[] = {
        {"WebShape", kAddIn.addInId, "PageReady"}, {"Office", 0, "saveAs"}, {"NewEnum", 0, "XlReferenceStyle"}};
    for (const auto& [member, coreValue, oneOfItsMembers] : cases) {
        const Outcome outcome = Use<NjShtCustomApplication>(member);
        // This must stop the test on a wrong result, because the next lines call through the
        // pointer.
        ASSERT_EQ(Show(outcome.result), "unknown") << member;
        EXPECT_EQ(reinterpret_cast<intptr_t>(ExtensionIn(outcome)->GetCoreObject()), coreValue);
        MemberList members;
        ExtensionIn(outcome)->GetProperties(kAddIn, &members);
        EXPECT_TRUE(members.Find(oneOfItsMembers)) << member;
    }

    // Without a runtime there is nothing to wrap the objects with; the members then succeed but
    // leave the result empty.
    host.hostApp.Serve(IJSHostApp::Runtime, [] { return nullptr; });
    for (const char* member : {"WebShape", "Office", "NewEnum", "TaskPanesEx"}) {
        ExpectNothing(Use<NjShtCustomApplication>(member), S_OK);
    }
}

TEST_F(Customised, TheOneTaskPaneCollectionIsWrappedFirstWithoutAndThenWithAType) {
    std::vector<bool> hadType;
    // Notes for each wrapping whether a place for the type was passed. A single use of the member
    // wraps twice, first without and then with one.
    host.extensionRegistry.Serve(IJSExtentionRegistry::WrapObject,
                                 [&](IJSExtentionObject* extension, NJSVariant* result, int64_t, JSApiObject* type) {
                                     hadType.push_back(type != nullptr);
                                     result->AttachUnknown(extension);
                                     return S_OK;
                                 });
    const Outcome first = Use<NjShtCustomApplication>("TaskPanesEx");
    EXPECT_THAT(hadType, ElementsAreArray({false, true}));
    uint32_t flags = 0;
    ExtensionIn(first)->GetObjectFlags(&flags);
    EXPECT_EQ(flags, 3U);

    // AddRef gives the count with this extra reference. The second use returns the same object in
    // a temporary, which drops its own reference at the end of the statement, so Release must land
    // on exactly one less. A leaked reference would show here.
    const uint32_t references = ExtensionIn(first)->AddRef();
    EXPECT_EQ(ExtensionIn(Use<NjShtCustomApplication>("TaskPanesEx")), ExtensionIn(first));
    EXPECT_EQ(ExtensionIn(first)->Release(), references - 1);
}

TEST_F(Customised, TheScriptEnvironmentMayRefuseBothWaysIntoIt) {
    FakeObject application, service, projects, project;
    int32_t isOpen = 1;
    object.Core().Answers(INApplicationCore::kIid, application).Answers(INWorkbookCore::kIid, other);
    other.Link(INWorkbookCore::Application, application);
    // The service is given only when asked with 1, so a member that passes anything else would
    // fail.
    application.Serve(INApplicationCore::ScriptEnvironment,
                      [&](int32_t startsIt) { return startsIt == 1 ? service.As<IJdeService>() : nullptr; });
    service.Link(IJdeService::Projects, projects).Serve(IJdeService::IsOpenToScripts, [&] { return isOpen; });
    // Only other has a project, which proves that the member passes the core workbook it found
    // from the object.
    projects.Serve(IJdeProjects::ProjectOf, [&](INWorkbookCore* workbook) {
        return workbook == other.As() ? project.As<IJdeProject>() : nullptr;
    });

    ExpectObject(Use<NjShtCustomApplication>("JSIDE"), service, VT_UNKNOWN, 4567);
    ExpectObject(Use<NjShtCustomWorkbook>("JSProject"), project, VT_UNKNOWN, 4568);
    service.Serve(IJdeService::Projects, [] { return nullptr; });
    ExpectNothing(Use<NjShtCustomWorkbook>("JSProject"), E_FAIL);
    // The projects are still null here, which gave E_FAIL just above. Now JSProject gives the
    // refusal instead, so the question whether scripts may enter comes before the look for
    // projects.
    isOpen = 0;
    ExpectNothing(Use<NjShtCustomApplication>("JSIDE"), StatusCode(0xFFF50005));
    ExpectNothing(Use<NjShtCustomWorkbook>("JSProject"), StatusCode(0xFFF50005));
}

TEST_F(Customised, TheServiceForwardsToTheCustomisedApplication) {
    FakeObject state;
    host.application.Core();
    host.application.Field(104) = &other;
    // Here other plays the core application; the member gets the state from it and asks that.
    other.Link(INApplicationCore::InputOutputState, state);
    state.Serve(INInputOutputState::IsLastBroken, [] { return uint8_t{1}; });
    MemberList members;
    // The service addresses members by index, and the list is where the tests get it from.
    host.service->GetApplicationProperties({}, &members);

    Outcome outcome;
    EXPECT_EQ(host.service->GetApplicationMember(true, {}, members["IsLastIOBroken"].index, outcome.result,
                                                 &outcome.type, outcome.error),
              S_OK);
    // The fake answers 1, but a true VARIANT_BOOL is -1, so the byte is converted and not copied.
    EXPECT_EQ(Show(outcome.result), "bool -1");
    JSApiArguments none;
    // The application does not answer IApplicationEx, so this is the S_FALSE of an absent
    // interface, passed on by the service.
    EXPECT_EQ(host.service->InvokeApplicationMember(true, {}, members["GetApplicationEx"].index, none, outcome.result,
                                                    &outcome.type, outcome.error),
              S_FALSE);
    // Once detached, the service has no application left and refuses like a member on a null
    // object.
    host.service->Detach();
    EXPECT_EQ(host.service->SetApplicationMember({}, members["Caption"].index, outcome.result, outcome.error),
              kObjectRequired);
}

TEST_F(Customised, TheServiceRestoresTheApplicationSlotAndHintsAtTheExtendedClasses) {
    // Puts the plain class in the slot first, so that the customised registrar found below can
    // only come from the call after it.
    ResolverSlot(8202) = &ResolveType<NjShtApplication>;
    host.service->InstallCustomApplicationResolver();
    JSApiObject type;
    host.service->GetApplicationObject(true, &type);
    EXPECT_EQ(type.registrar, &NjShtCustomApplication::GetProperties);

    JSApiHint hint;
    // 1 means that there is a hint and 0 that there is none. Not every class is hinted as
    // customised: 8441 leads to the plain range, and 8785, the type that GetWorkbooksEx gives, has
    // no hint.
    EXPECT_EQ(host.service->GetHint(8540, &hint), 1);
    EXPECT_EQ(hint.registrar, &NjShtCustomWorkbook::GetProperties);
    EXPECT_EQ(host.service->GetHint(8786, &hint), 1);
    EXPECT_EQ(Narrow(hint.name), "WorkbookEx");
    EXPECT_EQ(host.service->GetHint(8441, &hint), 1);
    EXPECT_EQ(hint.registrar, &NjShtRange::GetProperties);
    EXPECT_EQ(host.service->GetHint(8785, &hint), 0);
}

// Sheets and shapes

TEST_F(Customised, TheSheetHandleIsNeverZero) {
    ExpectNothing(Use<NjShtCustomWorksheetEx>("ObjSheet"), E_FAIL);
    // Beyond 32 bits, so a handle cut to an int would show as 0.
    uint64_t handle = 1ULL << 40;
    object.Core().Answers(IWorksheetEx::kIid).Serve(IWorksheetEx::SheetHandle, [&] { return handle; });
    const Outcome outcome = Use<NjShtCustomWorksheetEx>("ObjSheet");
    EXPECT_EQ(outcome.result.vt, VT_UI8);
    EXPECT_EQ(outcome.result.ullVal, handle);
    // The interface is there and answers, but a handle of zero counts as a failure and is not
    // handed to the script.
    handle = 0;
    ExpectNothing(Use<NjShtCustomWorksheetEx>("ObjSheet"), E_FAIL);
}

TEST_F(Customised, ATextFrameHandsOutItsEquations) {
    // Serves the entry anew and then reads the member. The inner lambda copies its values, because
    // the fake keeps it after this call has returned.
    const auto equationsAre = [this](FakeObject* equations, HRESULT status) {
        object.Core().Answers(INTextFrameCore::kIid).Serve(INTextFrameCore::GetEquations, [=](IUnknown** out) {
            *out = equations ? equations->HandOut() : nullptr;
            return status;
        });
        return Use<NjShtCustomTextFrame2>("OMaths");
    };
    ExpectObject(equationsAre(&other, S_OK), other, VT_UNKNOWN, 4560);
    // The fake sets the pointer even though it fails; the member must pass on the status and not
    // the object.
    ExpectNothing(equationsAre(&other, E_INVALIDARG), E_INVALIDARG);
    // Success without equations stays a success, with an empty result.
    ExpectNothing(equationsAre(nullptr, S_OK), S_OK);
}

TEST_F(Customised, AddWebShapePassesTheCallerAndNeverFailsWithTheApplication) {
    std::string call;
    HRESULT status = S_OK;
    object.Serve(IShapes::AddWebShape, [&](BSTR text, int32_t addInId, int32_t value, int32_t option, BSTR name,
                                           VARIANT left, VARIANT, VARIANT, VARIANT height, IUnknown** shape) {
        // Only the arguments that are converted or defaulted are noted, together with the first
        // and last of the four measures.
        call = testing::PrintToString(std::tuple(addInId, value, option)) + ' ' + Narrow(text) + ' ' + Narrow(name) +
               ' ' + Show(left) + ' ' + Show(height);
        *shape = other.HandOut();
        return status;
    });
    // The order is text, left, top, width, height, option and name; top and width stay empty.
    const auto add = [this](const char* member, NJSVariant option, NJSVariant name) {
        return Use<NjShtCustomShapes>(member, {String(u"t"), I4(1), {}, {}, R8(4), option, name});
    };

    // With the text alone, the option becomes 0, the name "webshape", and the measures arrive as
    // missing.
    ExpectObject(Use<NjShtCustomShapes>("AddWebShapeEx", {String(u"t")}), other, VT_DISPATCH, 8459);
    EXPECT_EQ(call, "(7, 9, 0) t webshape missing missing");
    // The double 3 is taken as the option 3, but the number 5 is no string, so the name falls back
    // to "webshape".
    add("AddWebShapeEx", R8(3), I4(5));
    EXPECT_EQ(call, "(7, 9, 3) t webshape i4 1 r8 4");
    status = E_FAIL;
    // The application fails here, yet the member gives S_OK with an empty result. Of the 64-bit
    // option only the low half arrives: 0x1'0000'0002 becomes 2.
    ExpectNothing(add("AddWebShape", Tagged(VT_I8, 0x1'0000'0002), String(u"n")), S_OK);
    EXPECT_EQ(call, "(7, 9, 2) t n i4 1 r8 4");
    // A missing text is the script's own mistake and does fail.
    EXPECT_EQ(Use<NjShtCustomShapes>("AddWebShape").status, DISP_E_BADPARAMCOUNT);
}

TEST_F(Customised, AShapeHandsOutItsWebShapeById) {
    FakeObject service;
    FakeObject* webShape = &other;
    object.Core().Answers(INCoreShape::kIid).Serve(INCoreShape::GetWebShape, [&](IWebShape** out) {
        *out = webShape ? webShape->As<IWebShape>() : nullptr;
        return S_OK;
    });
    // Gives -5 only for the right web shape. A negative id also shows that the sign survives on
    // the way into the core value.
    service.Serve(IWebExtensionService::IdOf, [&](IWebShape* shape) { return shape == other.As() ? -5 : 0; });
    // Without the service there is no id to be had, so the member fails even though the shape has
    // a web shape.
    host.hostApp.Serve(IJSHostApp::WebExtensionService, [] { return nullptr; });
    ExpectNothing(Use<NjShtCustomShape>("WebShape"), E_FAIL);

    host.hostApp.Link(IJSHostApp::WebExtensionService, service);
    EXPECT_EQ(reinterpret_cast<intptr_t>(ExtensionIn(Use<NjShtCustomShape>("WebShape"))->GetCoreObject()), -5);
    webShape = nullptr;
    ExpectNothing(Use<NjShtCustomShape>("WebShape"), E_FAIL);
}

TEST_F(Customised, AddMathNotifiesOnlyTheActiveSheet) {
    FakeObject ancestry, document, application, sheet, view, frame, receiver;
    std::vector<uint64_t> inserted;
    // From the shapes one path leads to their sheet, and another over the ancestry to the
    // document, its application and its frame. The member compares the first with the sheet in the
    // active view, and notifies the receiver behind the frame.
    object.Core().Answers(INShapesCore::kIid).Answers(INAncestry::kIid, ancestry).Link(INShapesCore::Sheet, sheet);
    ancestry.Serve(INAncestry::Find,
                   [&](const IID& iid, void** out) { return document.As()->QueryInterface(iid, out); });
    document.Answers(INDocumentCore::kIid)
        .Link(INDocumentCore::Application, application)
        .Link(INDocumentCore::Frame, frame);
    application.Link(INApplicationCore::ActiveDocument, document).Link(INApplicationCore::ActiveView, view);
    sheet.Answers(IID_INSheet);
    view.Answers(INSheetView::kIid).Link(INSheetView::Sheet, sheet);
    frame.Link(INDocumentFrame::Receiver, receiver);
    receiver.Serve(INNotifyReceiver::Notify, [&](cmnNotify* notification) {
        const auto& command = static_cast<CommandNotification&>(*notification);
        EXPECT_EQ(command.code, 2073);
        EXPECT_EQ(command.receiver, receiver.As<INNotifyReceiver>());
        EXPECT_EQ(Narrow(command.first), "EquationInsertEquation");
        inserted.push_back(command.second);
        // The receiver accepts type 1 only, so type 9 is sent but turned down.
        return command.second == 1;
    });
    const auto add = [this](int32_t type) {
        const Outcome outcome = Use<NjShtCustomShapes>("AddMath", {I4(type)});
        // Refusals by the member itself arrive as an error text with the status S_OK; "failed"
        // stands for any other status.
        return outcome.status == S_OK ? Show(outcome.error) : "failed";
    };

    EXPECT_EQ(add(1), "empty");
    // 9 is the last type in range: it reaches the receiver, whose refusal makes the member fail. 0
    // and 10 lie just outside and are stopped before.
    EXPECT_EQ(add(9), "failed");
    EXPECT_EQ(add(0), "text Parameter out of range");
    EXPECT_EQ(add(10), "text Parameter out of range");
    view.Link(INSheetView::Sheet, other);
    EXPECT_EQ(add(1), "text This interface can only be used for the active worksheet");
    // The view still shows the other sheet, but the text now names the document, so the document
    // is checked first.
    application.Link(INApplicationCore::ActiveDocument, other);
    EXPECT_EQ(add(1), "text This interface can only be used for the active document");
    // Of the six calls only the two with a valid type on the active sheet got through to the
    // receiver.
    EXPECT_THAT(inserted, ElementsAreArray({1, 9}));
}

TEST_F(Customised, InvalidateRightsInfoAnswersOneForEveryFailure) {
    // The failure of the call becomes S_FALSE, the same status that an absent interface gives, so
    // a script cannot tell the two apart.
    for (const auto& [answer, status] : {std::pair{S_OK, S_OK}, {E_FAIL, S_FALSE}}) {
        object.Answers(IWorkbookRights::kIid).Serve(IWorkbookRights::Invalidate, [answer] { return answer; });
        ExpectNothing(Use<NjShtCustomWorkbook>("InvalidateRightsInfo"), status);
    }
}

}  // namespace
