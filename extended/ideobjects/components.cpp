// The components of a project.
#include "extended/ideobjects/ide_members.h"

using namespace table;
using namespace ide_objects;

namespace {

HRESULT GetParent(const MemberCall& call) {
    // The queried reference is a temporary that lives until the end of this statement, long enough
    // for ReturnBorrowed to share it.
    return ReturnBorrowed(call, Query<IJdeProject>(Ask(call, IJdeComponents::Parent)).Get());
}

HRESULT Add(const MemberCall& call) {
    const int32_t kind = call.Argument<int32_t>(0);
    // Other kinds are turned away before the collection is asked to create anything.
    if (kind != IJdeComponent::kCodeModuleKind && kind != IJdeComponent::kFormKind) return E_FAIL;
    return ReturnBorrowed(call, Ask(call, IJdeComponents::Add, kind, 1));
}

HRESULT Import(const MemberCall& call) {
    // The reference is held in a local so that the project stays alive through the import.
    const auto project = ComPtr<IJdeProject>::Share(Ask(call, IJdeComponents::Project));
    if (!project) return E_FAIL;
    QString name;
    const JdeFileStatus status = IJdeProject::Import(project.Get(), call.Argument<BSTR>(0), &name);
    // Only Done leads to a lookup. Another status becomes a failure code, or S_OK with no result
    // set if it has no code.
    if (status != JdeFileStatus::Done) return StatusOf(status);
    // The import reports the name it gave the component, and the collection is searched for that
    // name to get the object.
    return ReturnBorrowed(call, Ask(call, IJdeComponents::Named, Bstr(WideView(name)).Get()));
}

// Whatever converts to a number other than 0 is one, and gives the last component when it is out of range. All else is
// a name, "0" included.
IJdeComponent* FindComponent(const MemberCall& call, NJSVariant index) {
    if (const int32_t number = VariantToInt32(index); number != 0) {
        const int32_t count = Ask(call, IJdeComponents::Count);
        // With four components, 2 asks for index 1, while 9 and -1 both fall back to the count and
        // ask for index 3.
        return Ask(call, IJdeComponents::At, ZeroBased(number > 0 && number <= count ? number : count));
    }
    // A value that yields no text gives a null component, which GetItem reports as
    // kIdeInvalidCall.
    const char16_t* name = AsBstr(index);
    return name ? Ask(call, IJdeComponents::Named, name) : nullptr;
}

HRESULT GetItem(const MemberCall& call) {
    return ReturnBorrowed(call, FindComponent(call, call.arguments.items[0]), kIdeInvalidCall);
}

HRESULT Remove(const MemberCall& call) {
    // The parameter admits objects of other classes, so the query sorts out those that are no
    // component, and they end in E_FAIL.
    const auto component = Query<IJdeComponent>(call.Argument<IUnknown*>(0));
    return component ? ReturnBool(call, static_cast<VARIANT_BOOL>(IJdeComponent::Remove(component.Get()))) : E_FAIL;
}

HRESULT Activate(const MemberCall& call) {
    // A failure keeps the component's own status, and the result is set only on success.
    const HRESULT status = Ask(call, IJdeComponent::Activate);
    return Failed(status) ? status : ReturnBool(call, OneOrZero(true));
}

HRESULT Export(const MemberCall& call) {
    IJdeProject* project = Ask(call, IJdeComponent::Project);
    // The project does the exporting and is handed this component; an answer of 0 means success. A
    // component without a project fails before anything is exported.
    if (!project || IJdeProject::Export(project, call.Argument<BSTR>(0), call.Self<IJdeComponent>()) != 0)
        return E_FAIL;
    return ReturnBool(call, OneOrZero(true));
}

}  // namespace

// Item declares its Index without a type, since FindComponent has to tell numbers from names
// itself.
constexpr Row kComponents[] = {
    ReadOnly(0, u"Count", Body{GetNumber<IJdeComponents::Count>}, Int32),
    ReadOnly(1, u"JSIDE", Body{GetEnvironment}, IdeObject<NjCmnJSIDE>),
    ReadOnly(2, u"Parent", Body{GetParent}, IdeObject<NjCmnJSProject>),
    Method(3, u"Add", Body{Add}, In(u"JSComponent", Int32), Returns(IdeObject<NjCmnJSComponent>)),
    Method(4, u"Import", Body{Import}, In(u"FilePath", Text), Returns(IdeObject<NjCmnJSComponent>)),
    Method(5, u"Item", Body{GetItem}, In(u"Index"), Returns(IdeObject<NjCmnJSComponent>)),
    Method(6, u"Remove", Body{Remove}, In(u"JSComponent", AnyObject.RegisteredAs(VT_UNKNOWN))),
};
DEFINE_BINDING(NjCmnJSComponents, kComponents);

// CodeModule returns this same object as the other class, the counterpart of Parent there. Name is
// read by a body, but its setter is only an entry number that the engine calls directly.
constexpr Row kComponent[] = {
    ReadOnly(0, u"CodeModule", Body{GetSelf}, IdeObject<NjCmnJSCodeModule>),
    ReadOnly(3, u"JSIDE", Body{GetEnvironment}, IdeObject<NjCmnJSIDE>),
    ReadOnly(1, u"ModuleWindows", Body{GetObject<IJdeComponent::Windows>}, IdeObject<NjCmnJSModuleWindows>),
    Property(2, u"Name", Entry{GetText<IJdeComponent::Name>, NumberOf(IJdeComponent::SetName)}, u"name", Text),
    ReadOnly(4, u"Type", Body{GetNumber<IJdeComponent::Kind>}, Int32),
    Method(5, u"Activate", Body{Activate}).Described(),
    Method(6, u"Export", Body{Export}, In(u"filePath", Text), Returns(Bool)),
};
DEFINE_BINDING(NjCmnJSComponent, kComponent, .layout = Layout::Free);
