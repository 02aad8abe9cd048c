/*
 * Calls the script members of the IDE object classes over linked fake objects and compares their
 * answers and the native calls they make. IdeObjects links service, project, components and
 * component, so that Into can walk from one outcome to the next object; IdeWindows adds a window
 * with a second interface inside it. Handlers read shared members such as record, answer, kind and
 * isVisible when they are called, so a test steers them by assignment. CallLog writes a recorded
 * call as its entry number and arguments. Numbers count per interface, so 25 can mean different
 * entries in different tests.
 */
#include <QStringList>

#include "extended/ideobjects/ide_status.h"
#include "platform/script_projects.h"
#include "runtime/qt_text.h"
#include "tests/extended/call_log.h"

namespace {

// The object that a member handed out, as the class that it was typed as.
ScriptObject Into(const Outcome& outcome) {
    // EXPECT does not stop the test, so after a mismatch the object below is still built from
    // whatever the outcome holds.
    EXPECT_EQ(Shown(outcome), "unknown");
    return {outcome.type.registrar, outcome.result.punkVal};
}

class IdeObjects : public testing::Test {
protected:
    IdeObjects() {
        service.Link(IJdeService::ActiveProject, project).Link(IJdeService::Projects, projects);
        // The lambda reads record at the time of the call, so a test can later take the record
        // away by setting it to null.
        project.Serve(IJdeProject::Record, [this] { return record; })
            .Link(IJdeProject::Components, components)
            .Link(IJdeProject::SelectedComponent, component);
        // The out-of-range test relies on this count: index 4 has to end up at the third
        // component, At(2).
        components.Serve(IJdeComponents::Count, [] { return 3; });
        // Remove needs an object that answers to this interface. The project is not given it and
        // is therefore refused there.
        component.Answers(IJdeComponent::kIid);
    }

    CallLog log;
    JdeProjectRecord ownRecord;
    JdeProjectRecord* record = &ownRecord;
    FakeObject service, projects, project, components, component;
    // Initialised from component and so declared after it. The script objects below depend on the
    // fakes in the same way.
    IJdeComponent* const theComponent = component.As<IJdeComponent>();
    // Tests change this after they have handed it to Record, and the recorded entries have to
    // answer with the value it has at the time of the call.
    int32_t answer = 0;
    ScriptObject environment = ScriptObject::Of<NjCmnJSIDE>(service);
    ScriptObject collection = ScriptObject::Of<NjCmnJSComponents>(components);
    // The component's own fake also serves the code module, so calls of the module appear as
    // entries of the component.
    ScriptObject code = ScriptObject::Of<NjCmnJSCodeModule>(component);
};

TEST_F(IdeObjects, RegistersWhatTheObjectModelsDoNot) {
    EXPECT_EQ(ScriptObject::Of<NjCmnJSProject>(project).Members()["Name"].calls, "add name:8 -> 8");
    EXPECT_EQ(ScriptObject::Of<NjCmnJSProjects>(projects).Members()["Item"].calls, "add Index:3 -> 12/4568");
    EXPECT_EQ(collection.Members()["Remove"].calls, "add JSComponent:13");
    EXPECT_EQ(code.Members()["DeleteLines"].calls, "add Start:3 Count:3");
    // 8192 is VT_ARRAY without an element kind. The value itself comes as 8200, which adds VT_BSTR
    // (8).
    EXPECT_EQ(code.Members()["FuncsOfLine"].calls, "add Line:3 -> 8192");
    EXPECT_THAT(code.Members()["Find"].calls, testing::EndsWith("MatchCase:11? PatternSearch:11? -> 11"));
    const RegisteredMember type = ScriptObject::Of<NjCmnJSViewWindow>(service).Members()["Type"];
    EXPECT_EQ(std::pair(type.kind, type.calls), std::pair(MemberKind::ReadWrite, std::string("add -> 3")));
}

TEST_F(IdeObjects, AddsAComponentAndEditsItsLines) {
    log.Record(components, IJdeComponents::Add, theComponent);
    // The text of the fake component, indexed from 0, while the script counts lines from 1.
    QStringList lines;
    component
        .Serve(IJdeComponent::InsertLines,
               [&](int32_t line, const QString& text) {
                   lines.insert(line, text);
                   return 0;
               })
        .Serve(IJdeComponent::DeleteLines,
               [&](int32_t line, int32_t) {
                   // A nonzero answer tells the caller that nothing was deleted. The fake removes
                   // a single line whatever count is asked for.
                   if (line >= lines.size()) return 1;
                   lines.removeAt(line);
                   return 0;
               })
        .Serve(IJdeComponent::GetLines,
               [&](QString* text, int32_t line, int32_t count) { *text = lines.mid(line, count).join('|'); });

    const ScriptObject all = Into(Into(environment.Get("ActiveJSProject")).Get("JSComponents"));
    // Kind 3 is refused before the entry is reached, so the log below holds only the call for kind
    // 1.
    EXPECT_EQ(all.Call("Add", {I4(3)}).status, E_FAIL);
    const ScriptObject module = Into(Into(all.Call("Add", {I4(1)})).Get("CodeModule"));
    EXPECT_EQ(log.Take(), "30(1, 1)");
    module.Call("InsertLines", {I4(1), String(u"b")});
    module.Call("InsertLines", {I4(1), String(u"a")});
    EXPECT_EQ(module.Call("ReplaceLine", {I4(2), String(u"c")}).status, S_OK);
    EXPECT_EQ(module.Call("ReplaceLine", {I4(3), String(u"never")}).status, E_FAIL);
    EXPECT_EQ(Shown(module.Call("Lines", {I4(1), I4(9)})), "text a|c");
}

TEST_F(IdeObjects, CodeModuleTranslatesArgumentsAndAnswers) {
    using C = IJdeComponent;
    // The slots differ in type, so they are kept in a tuple and recorded by a fold. They all
    // answer with the one variable that the loop below sets for each row.
    std::apply([this](auto... slots) { (log.Record(component, slots, answer), ...); },
               std::tuple(C::AddFromFile, C::AddFromString, C::DeleteLines, C::Find, C::FunctionBodyLine,
                          C::FunctionStartLine, C::FunctionLineCount, C::CreateEventMacro));
    const NJSVariant f = String(u"f");
    const NJSVariant yes = Boolean(true);
    // The entry gets the numbers in another order than the script gives them: the first and third
    // come first, less one, then the other two unchanged. So 1, 2, 4, 5 becomes 0, 3, 2, 5.
    const auto find = [&](std::vector<NJSVariant> options) {
        options.insert(options.begin(), {f, I4(1), I4(2), I4(4), I4(5)});
        return options;
    };
    const struct {
        const char* member;
        std::vector<NJSVariant> arguments;
        int32_t answer;
        const char* calls;
        const char* shown;
    } cases[] = {
        {"AddFromFile", {f}, 1, "49(f)", "empty"},
        {"AddFromFile", {f}, 2, "49(f)", "status FFF40005"},
        {"AddFromFile", {f}, 3, "49(f)", "status FFF50006"},
        {"AddFromString", {f}, 1, "50(f)", "status 80004005"},
        {"DeleteLines", {I4(INT32_MIN)}, 0, "52(-2147483648, 0)", "empty"},
        {"DeleteLines", {I4(2), Tagged(VT_UI1, 3)}, 1, "52(1, 3)", "status 80004005"},
        {"DeleteLines", {I4(2), R8(3)}, 0, "", "status FFF50005"},
        {"DeleteLines", {}, 0, "", "status 8002000E"},
        {"Find", find({}), 1, "53(0, 3, 2, 5, f, 0)", "bool 1"},
        {"Find", find({yes, yes}), 0, "53(0, 3, 2, 5, f, 3)", "bool 0"},
        {"Find", find({yes, Tagged(VT_NULL), yes}), 0, "53(0, 3, 2, 5, f, 6)", "bool 0"},
        {"Find", find({{}, yes, yes}), 0, "", "status FFF50005"},
        {"Find", find({I4(1)}), 0, "", "status FFF50005"},
        {"FuncBodyLine", {f}, 4, "56(f)", "i4 5"},
        {"FuncStartLine", {f}, -1, "58(f)", "status FFF50008"},
        {"FuncCountLine", {f}, 4, "55(f)", "i4 4"},
        {"CreateEventMacro", {f, String(u"o")}, E_FAIL, "59(f, o)", "status FFF50009"},
    };
    for (const auto& test : cases) {
        answer = test.answer;
        EXPECT_EQ(Shown(code.Call(test.member, test.arguments)), test.shown) << test.member;
        // Take also empties the log, so that each row sees only its own call.
        EXPECT_EQ(log.Take(), test.calls) << test.member;
    }

    component.Serve(C::GetFunctionsOfLine, [](auto* names, int32_t line) {
        if (line == 0) *names = {u"outer", u"inner"};
    });
    EXPECT_EQ(Shown(code.Call("FuncsOfLine", {I4(1)})), "kind 8200");
    EXPECT_EQ(ShowArray(code.Call("FuncsOfLine", {I4(1)}).result), "1: outer, inner");
    EXPECT_EQ(ShowArray(code.Call("FuncsOfLine", {I4(2)}).result), "1:");
}

TEST_F(IdeObjects, LockedProjectHidesItselfAndItsSelectedComponent) {
    const ScriptObject script = ScriptObject::Of<NjCmnJSProject>(project);
    const auto expectOpen = [&](bool isOpen) {
        const HRESULT expected = isOpen ? S_OK : E_FAIL;
        EXPECT_EQ(script.Get("JSComponents").status, expected);
        EXPECT_EQ(script.Set("Description", String(isOpen ? u"open" : u"locked")).status, expected);
        EXPECT_EQ(environment.Get("SelectedJSComponent").status, expected);
        EXPECT_EQ(script.Call(0).status, S_OK);
    };
    // The flag alone leaves the project open. Together with a lock text it is locked, and
    // lockState 2 opens it again, though Protection still reads as true. A null record counts as
    // locked.
    ownRecord.isProtected = 1;
    expectOpen(true);
    ownRecord.lockText = "x";
    expectOpen(false);
    // Written by the first, open pass. The refused write of "locked" must not have changed it.
    EXPECT_EQ(ownRecord.description, "open");
    ownRecord.lockState = 2;
    expectOpen(true);
    EXPECT_EQ(Shown(script.Get("Protection")), "bool 1");
    record = nullptr;
    expectOpen(false);
}

TEST_F(IdeObjects, ItemsOutOfRangeGiveTheLastOne) {
    log.Record(components, IJdeComponents::At, theComponent);
    components.Serve(IJdeComponents::Named, [this](const char16_t* name) {
        return name == std::u16string_view(u"0") || name == std::u16string_view(u"Main") ? theComponent : nullptr;
    });
    // The index is looked up as a name first, numbers included: 0 is found under the name "0" and
    // "Main" under its own, so neither shows up in the log. The others go on as positions less
    // one, where 4 and -1 both end at At(2), the last of three.
    for (const NJSVariant& index : {I4(1), String(u"2"), I4(4), I4(-1), I4(0), String(u"Main")}) {
        EXPECT_EQ(collection.Call("Item", {index}).type.typeId, kTypeId<NjCmnJSComponent>);
    }
    EXPECT_EQ(log.Take(), "27(0) 27(1) 27(2) 27(2)");
    EXPECT_EQ(collection.Call("Item", {String(u"Other")}).status, kIdeInvalidCall);
    EXPECT_EQ(collection.Call("Item", {Tagged(VT_NULL)}).status, kIdeInvalidCall);

    // Typed, so that the recorded answer has the pointer type that At returns.
    IJdeProject* const none = nullptr;
    answer = 2;
    log.Record(projects, IJdeProjects::Count, answer);
    log.Record(projects, IJdeProjects::At, none);
    const ScriptObject all = Into(environment.Get("JSProjects"));
    // 0 goes on as At(-1), while 5 is cut down to the count of 2 and asks for At(1). The null
    // project that comes back has to turn into kIdeInvalidCall.
    for (const int32_t number : {0, 5}) EXPECT_EQ(all.Call("Item", {I4(number)}).status, kIdeInvalidCall);
    EXPECT_EQ(log.Take(), "26(-1) 25() 26(1)");
}

TEST_F(IdeObjects, ComponentsAreImportedExportedAndRemoved) {
    const NJSVariant path = String(u"p");
    components.Link(IJdeComponents::Project, project).Serve(IJdeComponents::Named, [this](const char16_t* name) {
        return ToQString(name) == "Imported" ? theComponent : nullptr;
    });
    // Import only reports a name and a status. The collection then finds the new component through
    // Named, which knows just this name.
    project.Serve(IJdeProject::Import, [this](BSTR, QString* name) {
        *name = "Imported";
        return static_cast<JdeFileStatus>(answer);
    });
    component.Link(IJdeComponent::Project, project);
    log.Record(project, IJdeProject::Export, answer);
    log.Record(component, IJdeComponent::Remove, answer);

    const ScriptObject imported = Into(collection.Call("Import", {path}));
    EXPECT_EQ(Shown(imported.Call("Export", {path})), "bool 1");
    // From here on the entries answer 1. Import then gives an empty result and Export fails, but
    // Remove still reports true. Removing the project fails before the entry, so the log holds a
    // single 30().
    answer = 1;
    EXPECT_EQ(Shown(collection.Call("Import", {path})), "empty");
    EXPECT_EQ(imported.Call("Export", {path}).status, E_FAIL);
    EXPECT_EQ(Shown(collection.Call("Remove", {Dispatch(component)})), "bool 1");
    EXPECT_EQ(collection.Call("Remove", {Dispatch(project)}).status, E_FAIL);
    EXPECT_EQ(log.Take(), "54(p, *) 54(p, *) 30()");
}

class IdeWindows : public IdeObjects {
protected:
    IdeWindows() {
        view.Serve(IJdeView::IsVisible, [this] { return isVisible; });
        // The address of byte 32 in the window serves as the interface pointer. The first word
        // there is its entry table and the next one, at byte 40, is the fake that does the work,
        // which holds only with 8-byte pointers.
        window.Field(32) = viewTable.data();
        window.Field(40) = &view;
        PassOn(IJdeView::SetLeft);
        PassOn(IJdeView::GetWidth);
        PassOn(IJdeView::IsVisible);
        PassOn(IJdeView::SetVisible);
        window.Link(IJdeObject::Application, application).Link(IJdeModuleWindow::Component, component);
        // A window reaches the service by way of its application. PrepareViews, recorded below, is
        // the 25() in the logs of these tests.
        application.Link(INApplicationCore::ScriptEnvironment, service);
        log.Record(service, IJdeService::PrepareViews);
        component.Serve(IJdeComponent::Kind, [this] { return kind; });
    }

    // The second interface lies inside the window. Its entries go on to the fake whose address follows it there.
    template <size_t Entry, class Result, class... Parameters>
    void PassOn(InterfaceSlot<IJdeView, Entry, Result(Parameters...)> /*slot*/) {
        // The plus turns the lambda into a plain function pointer, which is possible only without
        // captures. That is why the fake is reached through self[1], and it is also passed on as
        // the object of the call.
        viewTable[Entry] = reinterpret_cast<void*>(+[](void** self, Parameters... arguments) {
            return EntryOf<Result, Parameters...>(self[1], Entry)(self[1], arguments...);
        });
    }

    // Entries without a PassOn stay null, so a view member that a new test uses has to be passed
    // on in the constructor first.
    std::array<void*, 16> viewTable{};
    FakeObject application, window, view;
    // Neither 1 nor -1, so the expected "bool 1" shows that Visible turns a nonzero answer into a
    // proper boolean.
    int32_t isVisible = 5;
    int32_t kind = 1;
    ScriptObject script = ScriptObject::Of<NjCmnJSModuleWindow>(window);
};

TEST_F(IdeWindows, EveryCallNotifiesTheEnvironmentFirst) {
    log.RecordAll(view, IJdeView::SetLeft, IJdeView::SetVisible);
    log.RecordAll(window, IJdeModuleWindow::SetTopLine, IJdeModuleWindow::SetSelection);
    log.Record(window, IJdeModuleWindow::Close, S_FALSE);
    view.Serve(IJdeView::GetWidth, [](int32_t* width) { *width = 40; });
    window.Serve(IJdeModuleWindow::GetTopLine, [](int32_t* line) { *line = 6; });

    script.Set("Left", I4(12));
    script.Set("Visible", Boolean(true));
    script.Set("TopLine", I4(7));
    script.Call("SetSelection", {I4(1), I4(2), I4(4), I4(5)});
    EXPECT_EQ(script.Call("Close").status, S_FALSE);
    script.Get(12);
    // Each of the six calls leaves 25() ahead of its own entry, and Get(12) leaves nothing else.
    // Left arrives unchanged, TopLine 7 becomes 6, and the selection 1, 2, 4, 5 becomes 0, 2, 3,
    // 5.
    EXPECT_EQ(log.Take(), "25() 3(&12) 25() 15(-1) 25() 38(&6) 25() 44(0, 2, 3, 5) 25() 46() 25()");
    EXPECT_EQ(Shown(script.Get("Width")), "i4 40");
    EXPECT_EQ(Shown(script.Get("Visible")), "bool 1");
    EXPECT_EQ(Shown(script.Get("TopLine")), "i4 7");
    EXPECT_EQ(script.Get("JSIDE").result.punkVal, service.As());

    // Drops what the reads above have logged, so that the last check sees only the two calls on
    // the other class, which together notify once.
    log.Take();
    const ScriptObject other = ScriptObject::Of<NjCmnJSViewWindow>(window);
    EXPECT_EQ(other.Set("Type", I4(1)).status, S_OK);
    other.Call(0);
    EXPECT_EQ(log.Take(), "25()");
}

TEST_F(IdeWindows, SomeMembersNeedACodeModule) {
    const auto expectAll = [&](HRESULT status) {
        for (const char* member : {"CountOfVisibleLines", "TopLine", "CodeModule"}) {
            EXPECT_EQ(script.Get(member).status, status) << member;
        }
        EXPECT_EQ(script.Set("TopLine", I4(1)).status, status);
        EXPECT_EQ(script.Call("SetSelection", std::vector(4, I4(1))).status, status);
    };
    // The settings pile up: kind stays 2 when the component goes missing, so the missing component
    // has to be noticed before the kind, and the missing window before both.
    kind = 2;
    expectAll(kIdeNoCodeModule);
    window.Serve(IJdeModuleWindow::Component, [] { return nullptr; });
    expectAll(E_FAIL);
    script.Rebind(nullptr);
    expectAll(kObjectRequired);
}

TEST_F(IdeWindows, AHiddenOnlyWindowIsNotCounted) {
    FakeObject windows;
    // With a count of 1 the visibility of the window decides: once it is hidden, Count gives 0 and
    // Item is refused. With a count of 2 the number is returned as it is, though the window is
    // still hidden.
    answer = 1;
    log.Record(windows, IJdeModuleWindows::Count, answer);
    windows.Link(IJdeModuleWindows::At, window);
    const ScriptObject all = ScriptObject::Of<NjCmnJSModuleWindows>(windows);
    EXPECT_EQ(Shown(all.Get("Count")), "i4 1");
    EXPECT_EQ(all.Call("Item", {I4(1)}).type.typeId, kTypeId<NjCmnJSModuleWindow>);
    isVisible = 0;
    EXPECT_EQ(Shown(all.Get("Count")), "i4 0");
    EXPECT_EQ(all.Call("Item", {I4(1)}).status, kIdeInvalidCall);
    answer = 2;
    EXPECT_EQ(Shown(all.Get("Count")), "i4 2");
}

}  // namespace
