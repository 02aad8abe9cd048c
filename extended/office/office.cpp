/*
 * Defines the members of the script object that opens, saves and transfers documents. Each row of
 * the table ties a name and its parameters to an operation wrapped in Local or Remote. Remote asks
 * the host first and then goes through Local, which refuses the call when the Office context has
 * no application; after that the operation reads its own arguments. The switches for copy and cut
 * are carried out here, through a command bars object that is fetched on first use and kept in the
 * context.
 */
#include "extended/office/office.h"

#include "extended/office/office_call.h"
#include "extended/office/office_context.h"
#include "extended/office/office_members.h"
#include "platform/command_bars.h"
#include "runtime/host_access.h"
#include "runtime/table.h"

using namespace table;

namespace {

// Even the members without effect reach this through Local, so they too refuse the call when there
// is no application.
HRESULT DoNothing(const MemberCall& /*call*/) {
    return S_OK;
}

HRESULT EnableCommand(const MemberCall& call, std::u16string_view command) {
    OfficeContext& context = GetOfficeContext();
    // The fetch comes before the count of arguments, so its failure is reported by status even for
    // a call with the wrong count.
    if (!context.commandBars) {
        ComPtr<ICommandBars> fetched;
        const HRESULT status = IApplication::CommandBars(context.application, fetched.Receive());
        if (Failed(status)) return status;
        // Detaching hands the reference to the context, which keeps it for later calls. Otherwise
        // the ComPtr would release the object at the end of this block.
        context.commandBars = fetched.Detach();
    }
    // The fetch can succeed and still bring null, so the pointer is tested again.
    if (call.arguments.count != 1 || !context.commandBars) return S_FALSE;
    // A flag goes to the application as it stands, whatever its value.
    const NJSVariant& flag = call.arguments.items[0];
    // A VT_BOOL that holds 1 is passed on as 1 and does not become VARIANT_TRUE, which is -1.
    // Other types are converted first.
    const VARIANT_BOOL isEnabled = flag.vt == VT_BOOL ? flag.boolVal : ToVariantBool(FlagArgument(call, 0));
    return AnswerFlag(call, ICommandBars::SetEnabledMso(context.commandBars, Bstr(command).Get(), isEnabled) == S_OK);
}

HRESULT OfficeEnableCopy(const MemberCall& call) {
    return EnableCommand(call, u"Copy");
}

HRESULT OfficeEnableCut(const MemberCall& call) {
    return EnableCommand(call, u"Cut");
}

// The Application object stands in for the core object that the Office object does not have.
template <engine::Handler Operation>
HRESULT Local(const MemberCall& call) {
    // With the test made here, the operations can use the context's application without one of
    // their own.
    return GetOfficeContext().application ? Operation(call) : call.RefuseNullObject();
}

// Does nothing, and reports nothing, unless the host allows it.
template <engine::Handler Operation>
HRESULT Remote(const MemberCall& call) {
    IJSHostApp* host = GetJsHostApp();
    // A missing host counts as a refusal. The host comes before the application, so a call that it
    // refuses never reaches RefuseNullObject.
    return host && IJSHostApp::AllowsRemoteMembers(host) ? Local<Operation>(call) : S_OK;
}

// The operations count their arguments themselves.
consteval Row Member(int index, const char16_t* name, Body body, const auto&... items) {
    return Method(index, name, body, items...).RawArguments();
}

// Scripts may call it, to no effect.
consteval Row Inert(int index, const char16_t* name, const auto&... parameters) {
    return Member(index, name, Body{Local<DoNothing>}, parameters...).RegisteringEmptyResult();
}

}  // namespace

// The two members that move files by a local path are wrapped in Local, and RunFileTransfer tests
// their switch itself.
constexpr Row kOffice[] = {
    Inert(0, u"init", In(u"tagID", Text), In(u"width", Text), In(u"height", Text)),
    Inert(1, u"getPluginVersion", In(u"tagID", Text), In(u"width", Text), In(u"height", Text)),
    Member(2, u"openDocument", Body{Local<OfficeOpenDocument>}, In(u"fileName", Text), In(u"readOnly", Bool),
           Optional(u"passwordDocument", Text), Returns(Bool)),
    Member(3, u"openDocumentRemote", Body{Remote<OfficeOpenDocumentRemote>}, In(u"strURL", Text), In(u"readOnly", Bool),
           Returns(Bool)),
    Member(4, u"saveAs", Body{Local<OfficeSaveAs>}, Optional(u"fileName", Text), Optional(u"strDefaultName", Text),
           Returns(Bool)),
    Member(5, u"saveURL", Body{Remote<OfficeSaveURL>}, In(u"strURL", Text), In(u"fileName", Text),
           Optional(u"UserPassword", Text), Optional(u"MasterPassword", Text), Optional(u"IsOfdEmbedFont", Text),
           Returns(Bool)),
    Inert(6, u"setToolbarAllVisible", In(u"bVisible", Bool)),
    Member(7, u"enableCopy", Body{Local<OfficeEnableCopy>}, In(u"bEnable", Bool), Returns(Bool)),
    Member(8, u"enableCut", Body{Local<OfficeEnableCut>}, In(u"bEnable", Bool), Returns(Bool)),
    Member(9, u"OpenDocumentFromServer", Body{Remote<OfficeOpenDocumentFromServer>}, In(u"strURL", Text),
           Optional(u"jsonData", Text), Returns(Text)),
    Member(10, u"SaveDocumentToServer", Body{Local<OfficeSaveDocumentToServer>}, In(u"strURL", Text),
           Optional(u"jsonData", Text), Returns(Text)),
    Member(11, u"UploadFileToServer", Body{Local<OfficeUploadFileToServer>}, In(u"url", Text), In(u"localPath", Text),
           Optional(nullptr, Text), Returns(Text)),
    Member(12, u"DownloadFileFromServer", Body{Local<OfficeDownloadFileFromServer>}, In(u"url", Text),
           In(u"localPath", Text), Optional(nullptr, Text), Returns(Text)),
    Member(13, u"setTmpFilepath", Body{Remote<OfficeSetTmpFilepath>}, In(u"path", Text), Returns(Bool)),
};
// The missing core object is left to the handlers, where Local checks the application in its
// place.
DEFINE_BINDING(NJSShtOffice, kOffice, .nullObject = NullObject::LeaveToBodies);
