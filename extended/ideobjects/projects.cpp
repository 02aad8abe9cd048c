// The development environment and its projects.
#include "extended/ideobjects/ide_members.h"

using namespace table;
using namespace ide_objects;

namespace {

// A project without a record cannot show that it is open.
bool IsLocked(IJdeProject* project) {
    const JdeProjectRecord* record = IJdeProject::Record(project);
    // All three conditions must hold for a project with a record to count as locked. A protected
    // project whose lock text is empty is open, and so is one whose state is kUnlocked.
    return !record || (record->isProtected != 0 && !record->lockText.isEmpty() &&
                       record->lockState != JdeProjectRecord::kUnlocked);
}

// This gate runs ahead of the members of NjCmnJSProject and answers E_FAIL in their place while
// the project is locked. A call without a project is not judged here but goes on to Proceed.
HRESULT RefuseIfLocked(const PendingCall& pending) {
    auto* project = pending.call.Self<IJdeProject>();
    return project && IsLocked(project) ? E_FAIL : pending.Proceed();
}

// The row for this getter belongs to the environment, so RefuseIfLocked does not stand before it.
// The lock is therefore tested here, or a script could reach a component of a locked project by
// way of the selection.
HRESULT GetSelectedComponent(const MemberCall& call) {
    IJdeProject* project = Ask(call, IJdeService::ActiveProject);
    if (!project || IsLocked(project)) return E_FAIL;
    return ReturnBorrowed(call, IJdeProject::SelectedComponent(project));
}

// The lookup result is handed on together with kIdeInvalidCall, so this member has a refusal code
// of its own instead of the E_FAIL used elsewhere in these getters.
HRESULT GetProject(const MemberCall& call) {
    return ReturnBorrowed(call, ItemOrLast<IJdeProjects>(call), kIdeInvalidCall);
}

HRESULT GetDescription(const MemberCall& call) {
    const JdeProjectRecord* record = Ask(call, IJdeProject::Record);
    return record ? ReturnText(call, record->description) : E_FAIL;
}

HRESULT SetDescription(const MemberCall& call) {
    JdeProjectRecord* record = Ask(call, IJdeProject::Record);
    if (!record) return E_FAIL;
    // The description is written straight into the record, whereas Name goes through
    // IJdeProject::SetName.
    record->description = ToQString(call.Argument<BSTR>(0));
    return S_OK;
}

// This reports the isProtected flag alone, not the outcome of IsLocked. As the gate has already
// turned locked projects away, a true answer means a protected project that is unlocked or has an
// empty lock text.
HRESULT GetProtection(const MemberCall& call) {
    const JdeProjectRecord* record = Ask(call, IJdeProject::Record);
    return record ? ReturnBool(call, OneOrZero(record->isProtected != 0)) : E_FAIL;
}

// The sense is inverted: a running project answers 0 and one that is not running answers 1.
HRESULT GetMode(const MemberCall& call) {
    return ReturnNumber(call, Ask(call, IJdeProject::IsRunning) == 0 ? 1 : 0);
}

HRESULT GetSaved(const MemberCall& call) {
    return ReturnBool(call, OneOrZero(Ask(call, IJdeProject::IsModified) == 0));
}

}  // namespace

// The indexes start at 1 and leave out 2, so the table is bound with Layout::Free, unlike
// kProjects, whose rows run from 0 to 3 in order.
constexpr Row kEnvironment[] = {
    ReadOnly(1, u"ActiveJSProject", Body{GetObject<IJdeService::ActiveProject>}, IdeObject<NjCmnJSProject>),
    ReadOnly(3, u"SelectedJSComponent", Body{GetSelectedComponent}, IdeObject<NjCmnJSComponent>),
    ReadOnly(4, u"JSProjects", Body{GetObject<IJdeService::Projects>}, IdeObject<NjCmnJSProjects>),
    ReadOnly(5, u"Version", Body{GetText<IJdeService::Version>}, Text),
    ReadOnly(6, u"ViewWindows", Body{GetObject<IJdeService::ViewWindows>}, IdeObject<NjCmnJSViewWindows>),
};
DEFINE_BINDING(NjCmnJSIDE, kEnvironment, .layout = Layout::Free);

constexpr Row kProjects[] = {
    ReadOnly(0, u"Count", Body{GetNumber<IJdeProjects::Count>}, Int32),
    ReadOnly(1, u"Parent", Body{GetEnvironment}, IdeObject<NjCmnJSIDE>),
    ReadOnly(2, u"JSIDE", Body{GetEnvironment}, IdeObject<NjCmnJSIDE>),
    Method(3, u"Item", Body{GetProject}, In(u"Index", Int32), Returns(IdeVariant<NjCmnJSProject>)),
};
DEFINE_BINDING(NjCmnJSProjects, kProjects);

constexpr Row kProject[] = {
    ReadOnly(0, u"ActiveModuleWindow", Body{GetObject<IJdeProject::ActiveModuleWindow>},
             IdeObject<NjCmnJSModuleWindow>),
    Property(1, u"Description", Body{GetDescription, SetDescription}, u"description", Text),
    ReadOnly(2, u"Mode", Body{GetMode}, Int32),
    Property(3, u"Name", Entry{GetText<IJdeProject::Name>, NumberOf(IJdeProject::SetName)}, u"name", Text),
    ReadOnly(4, u"JSIDE", Body{GetEnvironment}, IdeObject<NjCmnJSIDE>),
    ReadOnly(5, u"JSComponents", Body{GetObject<IJdeProject::Components>}, IdeObject<NjCmnJSComponents>),
    ReadOnly(6, u"Protection", Body{GetProtection}, Bool),
    ReadOnly(7, u"Saved", Body{GetSaved}, Bool),
};
// The gate covers the whole table, so even JSIDE, Mode and Protection answer E_FAIL on a locked
// project.
DEFINE_GATED_BINDING(NjCmnJSProject, kProject, RefuseIfLocked);
