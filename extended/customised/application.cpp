// The root object of every script.
#include "bindings/enums/namespaces.h"
#include "extended/customised/members.h"
#include "extended/customised/script_environment.h"
#include "extended/office/office.h"
#include "extended/taskpanes/task_panes.h"
#include "extended/webshape/web_shape.h"
#include "platform/extension_interfaces.h"
#include "runtime/extension_object.h"

using namespace table;

namespace {

// Without the script runtime, this and the next two members hand out nothing, and that is no failure.
template <class Class>
HRESULT NewExtensionObject(const MemberCall& call) {
    NJCStaticExtendJsObj<Class>::CreateInstance(*call.result, call.resultType, 0);
    return S_OK;
}

// The id of an add-in is that of its own web shape.
HRESULT OwnWebShape(const MemberCall& call) {
    NJCStaticExtendJsObj<JSShtWebShape>::CreateInstance(*call.result, call.resultType, call.context.addInId);
    return S_OK;
}

// The collection is wrapped without a type, and then whatever the host has made of it is wrapped again with one.
HRESULT TaskPanes(const MemberCall& call) {
    NjCmnTaskPanesEx& collection = NjCmnTaskPanesEx::Instance();
    collection.SetObjectFlags(NjCmnTaskPanesEx::kObjectFlags);
    if (Failed(WrapExtensionObject(ComPtr<IJSExtentionObject>::Share(&collection), *call.result, 0, nullptr)))
        return S_OK;
    // Held until the host has done, as the result's own reference may go meanwhile.
    if (const auto wrapped = Query<IJSExtentionObject>(ObjectIn(*call.result))) {
        WrapExtensionObject(wrapped, *call.result, 0, call.resultType);
    }
    return S_OK;
}

HRESULT Itself(const MemberCall& call) {
    call.result->SetDispatch(call.Self<IDispatch>());
    Resolve(&ResolveType<NjShtCustomApplication, NjShtApplication>, call.flag, call.resultType);
    return S_OK;
}

HRESULT ScriptEnvironment(const MemberCall& call) {
    const auto core = QueryCore<INApplicationCore>(call.Self());
    IJdeService* service = nullptr;
    const HRESULT status = EnterScriptEnvironment(core.Get(), service);
    return Failed(status) ? status : call.ReturnObject(ComPtr<IUnknown>::Share(service));
}

HRESULT IsLastIOBroken(const MemberCall& call) {
    const auto application = Query<INApplicationObject>(call.Self());
    if (!application || !application->applicationCore) return E_FAIL;
    INInputOutputState* state = INApplicationCore::InputOutputState(application->applicationCore);
    if (!state) return E_FAIL;
    call.result->SetBool(INInputOutputState::IsLastBroken(state) != 0);
    return S_OK;
}

}  // namespace

constexpr Row kCustomApplication[] = {
    Method(321, u"GetApplicationEx", Body{ReturnExtension<IApplicationEx>}, Returns(Object<NjShtApplicationEx>)),
    ReadOnly(322, u"WebShape", Body{OwnWebShape}, AnyObject.Named(u"JSShtWebShape")).When(IsAddIn),
    ReadOnly(323, u"Office", Body{NewExtensionObject<NJSShtOffice>}, AnyObject.Named(u"NJSShtOffice")).When(IsAddIn),
    ReadOnly(324, u"NewEnum", Body{NewExtensionObject<NjShtEnum>}, AnyObject.Named(u"Enum")).When(IsAddIn),
    Method(325, u"ShtApplication", Body{Itself}, Returns(Object<NjShtApplication>)).When(IsAddIn),
    ReadOnly(326, u"INShtApplication", Body{ReturnCoreObject<CoreObjectKind::Application>},
             AnyObject.Named(u"ShtCore.NjShtINShtApplication"))
        .When(IsAddInThatSeesCoreObjects),
    ReadOnly(329, u"TaskPanesEx", Body{TaskPanes}).Described().When(IsAddIn),
    ReadOnly(327, u"JSIDE", Body{ScriptEnvironment}, Object<NjCmnJSIDE>.StoredAsUnknown()),
    ReadOnly(328, u"IsLastIOBroken", Body{IsLastIOBroken}, Bool),
};
DEFINE_CUSTOMISED_BINDING(NjShtCustomApplication, NjShtApplication, kCustomApplication);
