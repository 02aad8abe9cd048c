// A workbook and the Workbooks collection as scripts see them.
#include "platform/workbooks.h"

#include "extended/customised/members.h"
#include "extended/customised/script_environment.h"
#include "extended/customised/workbook_sections.h"
#include "extended/gated_binding.h"
#include "extended/transfer/shm_buffer.h"
#include "runtime/host_access.h"
#include "runtime/qt_text.h"

using namespace table;

namespace {

// The members that save and open take raw arguments: any kind is read as text, and the host gets its values as the
// script gave them.

QString TextAt(const MemberCall& call, size_t position) {
    // There is no bounds check, so a body must compare the argument count with the position before
    // it calls this.
    return ToQString(call.arguments.items[position].AsString());
}

// A position past the end gives a default NJSVariant, so the bodies can read optional trailing
// arguments without a count test of their own.
NJSVariant ValueOrEmptyAt(const MemberCall& call, size_t position) {
    return position < call.arguments.count ? call.arguments.items[position] : NJSVariant();
}

// A workbook

HRESULT InvalidateRightsInfo(const MemberCall& call) {
    const auto rights = Query<IWorkbookRights>(call.Self());
    // A missing rights interface and an answer other than S_OK both become S_FALSE, so the script
    // never gets a failure code from this member.
    return rights && IWorkbookRights::Invalidate(rights.Get()) == S_OK ? S_OK : S_FALSE;
}

HRESULT ScriptProject(const MemberCall& call) {
    const auto workbook = QueryCore<INWorkbookCore>(call.Self());
    if (!workbook) return E_FAIL;
    IJdeService* service = nullptr;
    // The service pointer is used only after this succeeds. Its own failure status goes back
    // unchanged, while a missing project list or project ends in E_FAIL below.
    if (const HRESULT status = EnterScriptEnvironment(INWorkbookCore::Application(workbook.Get()), service);
        Failed(status)) {
        return status;
    }
    IJdeProjects* projects = IJdeService::Projects(service);
    IJdeProject* project = projects ? IJdeProjects::ProjectOf(projects, workbook.Get()) : nullptr;
    return project ? call.ReturnObject(ComPtr<IUnknown>::Share(project)) : E_FAIL;
}

// Unlike other members, this one has a result, false, when it fails.
HRESULT SaveAsUrl(const MemberCall& call) {
    // TextAt reads positions 0 to 2 below, hence the minimum of three. This return comes before
    // the result is touched, so here it is not set to false.
    if (call.arguments.count < 3) return DISP_E_BADPARAMCOUNT;
    ComPtr<INDocumentCore> document;
    Bstr sectionName;
    // Asking for the document core serves two ends: the save then puts the document's save state
    // back, and SendDocument needs the core afterwards.
    const HRESULT status = SaveWorkbookToShm(call.Self(), &document, sectionName);
    IJSHostApp* app = Failed(status) ? nullptr : GetJsHostApp();
    if (!app) {
        call.result->SetBool(false);
        // A null app stands for two cases, a failed save or no host application. The save's status
        // wins if it failed; otherwise there is only E_FAIL to report.
        return Failed(status) ? status : E_FAIL;
    }
    NJSVariant fourth = ValueOrEmptyAt(call, 3);
    NJSVariant fifth = ValueOrEmptyAt(call, 4);
    // The section name goes between the first and the second text of the script. The host's answer
    // becomes the boolean result, and the call returns S_OK whatever that answer is.
    call.result->SetBool(IJSHostApp::SendDocument(app, TextAt(call, 0), ToQString(sectionName.Get()), TextAt(call, 1),
                                                  TextAt(call, 2), call.context, fourth, fifth, document.Get()));
    return S_OK;
}

HRESULT SaveAsBinaryString(const MemberCall& call) {
    Bstr sectionName;
    // With no document asked for, the save state is neither read nor put back, and a workbook that
    // has no document core can still be saved.
    if (const HRESULT status = SaveWorkbookToShm(call.Self(), nullptr, sectionName); Failed(status)) return status;
    *call.result = MakeBinaryString(sectionName.Get());
    return S_OK;
}

// The collection

HRESULT OpenFromUrl(const MemberCall& call) {
    if (call.arguments.count < 1) return DISP_E_BADPARAMCOUNT;
    const QString url = TextAt(call, 0);
    NJSVariant second = ValueOrEmptyAt(call, 1);
    NJSVariant third = ValueOrEmptyAt(call, 2);
    const int32_t number = call.arguments.count > 3 ? VariantToInt32(call.arguments.items[3]) : 0;

    QString documentName;
    NShmBuffer buffer;
    // The fetch fills documentName and buffer. Without a host application both keep their initial
    // values and the open is still tried, so the status of the open decides the outcome.
    if (IJSHostApp* app = GetJsHostApp()) {
        IJSHostApp::FetchDocument(app, url, call.context, second, third, documentName, number, buffer);
    }
    const Bstr sectionName(WideView(buffer.name));
    return OpenWorkbookFromShm(call.flag, call.Self(), documentName, sectionName.Get(), *call.result, call.resultType);
}

// The host's own binary values keep a section's name where a binary string does.
BSTR SectionNameIn(const NJSVariant& value) {
    // Only these three kinds have byref read as a ShmSectionRef; a kind added here must point to
    // the same record. For other kinds or a null pointer the name is null and goes to the open
    // like that. The name still belongs to the value's record, so it must not be freed or kept
    // longer than the value.
    const bool isRecord = value.vt == kKindBinaryString || value.vt == kKindBuffer || value.vt == kKindOwnedData;
    return isRecord && value.byref ? static_cast<const ShmSectionRef*>(value.byref)->name.Get() : nullptr;
}

HRESULT OpenFromBinaryString(const MemberCall& call) {
    if (call.arguments.count < 2) return DISP_E_BADPARAMCOUNT;
    return OpenWorkbookFromShm(call.flag, call.Self(), TextAt(call, 0), SectionNameIn(call.arguments.items[1]),
                               *call.result, call.resultType);
}

bool IsApplicationQuitting(const JSContextEnv& context) {
    IJSHostApp* app = GetJsHostApp();
    // A missing host application or caller state counts as not quitting, so the gate then lets the
    // call go on.
    IJSCallerState* state = app ? IJSHostApp::CallerState(app, context.addInId) : nullptr;
    return state && IJSCallerState::IsApplicationQuitting(state) != 0;
}

// While the application quits, no method runs, not even one of the plain class. The refusal is narrow text.
HRESULT RefuseWhileQuitting(const PendingCall& pending) {
    // Gets and sets pass even while the application quits; only Execute is refused.
    if (!pending.IsExecute() || !IsApplicationQuitting(pending.call.context)) return pending.Proceed();
    // The refusal travels in the call's error value, not in the status, which is S_OK. The pointer
    // stays valid after the return because a string literal lives as long as the program.
    pending.call.error.SetInt64As(reinterpret_cast<intptr_t>("Application is quitting."), VT_LPSTR);
    return S_OK;
}

}  // namespace

// SaveAsUrl takes raw arguments and tests the count itself, so its three In entries and the 3 in
// its body have to change together.
constexpr Row kCustomWorkbook[] = {
    Method(209, u"GetWorkbookEx", Body{ReturnExtension<IWorkbookEx>}, Returns(Object<NjShtWorkbookEx>)),
    Method(210, u"InvalidateRightsInfo", Body{InvalidateRightsInfo}).Described(),
    ReadOnly(213, u"JSProject", Body{ScriptProject}, Object<NjCmnJSProject>.StoredAsUnknown()),
    Method(211, u"SaveAsUrl", Body{SaveAsUrl}, In(nullptr, Text), In(nullptr, Text), In(nullptr, Text),
           Optional(nullptr), Optional(nullptr))
        .RawArguments(),
    Method(212, u"SaveAsBinaryString", Body{SaveAsBinaryString}).Described(),
    ReadOnly(214, u"INShtWorkbook", Body{ReturnCoreObject<CoreObjectKind::Workbook>},
             AnyObject.Named(u"ShtCore.NjShtINShtWorkbook"))
        .When(SeesCoreObjects),
};
DEFINE_CUSTOMISED_BINDING(NjShtCustomWorkbook, NjShtWorkbook, kCustomWorkbook);

// The same tie holds here: OpenFromUrl tests for one argument and OpenFromBinaryString for two, as
// many as each has In entries.
constexpr Row kCustomWorkbooks[] = {
    Method(19, u"GetWorkbooksEx", Body{ReturnExtension<IWorkbooksEx>}, Returns(Object<NjShtWorkbooksEx>.Unregistered()))
        .Described(),
    Method(20, u"OpenFromUrl", Body{OpenFromUrl}, In(nullptr, Text), Optional(nullptr), Optional(nullptr),
           Optional(nullptr, MachineInt))
        .RawArguments(),
    Method(21, u"OpenFromBinaryString", Body{OpenFromBinaryString}, In(nullptr, Text),
           In(nullptr, Variant.RegisteredAs(kKindBinaryString)))
        .RawArguments(),
};
// Because this class has a base, gets and sets reach the gate too, although the table itself holds
// only methods.
DEFINE_GATED_DERIVED_BINDING(NjShtCustomWorkbooks, NjShtWorkbooks, kCustomWorkbooks, RefuseWhileQuitting,
                             .nullObject = NullObject::LeaveToBodies);
