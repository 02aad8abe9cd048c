// The shapes of a sheet, one shape and its text frame as scripts see them.
#include "extended/customised/members.h"
#include "extended/gated_binding.h"
#include "extended/webshape/web_shape.h"
#include "platform/extension_interfaces.h"
#include "platform/model_cores.h"
#include "platform/web_extension.h"
#include "runtime/extension_object.h"
#include "runtime/host_access.h"

using namespace table;

namespace {

// Web shapes

// The application takes the low 32 bits of a wider integer, whatever they are.
HRESULT ReadWebShapeOption(const JSApiArguments& arguments, size_t position, int32_t& option) {
    // An omitted option leaves the caller's value, which is 0 in AddWebShape.
    if (!arguments.Supplied(position)) return S_OK;
    const NJSVariant& argument = arguments.items[position];
    // A wide integer is converted to its own kind, which avoids the narrowing to VT_I4, and lVal
    // then reads its low half: 4294967298, which is 2^32 + 2, gives 2. Other kinds must convert to
    // VT_I4. The option is set even on failure, so the status has to be checked first.
    const bool isWideInteger = KindSet{VT_UI4, VT_UINT, VT_I8, VT_UI8}.Contains(argument.vt);
    NJSVariant number;
    const HRESULT status = engine::ConvertArgument(argument, isWideInteger ? argument.vt : VT_I4, number);
    option = number.lVal;
    return status;
}

// Scripts get no result, and no failure, when the application adds nothing.
HRESULT AddWebShape(const MemberCall& call) {
    int32_t option = 0;
    if (const HRESULT status = ReadWebShapeOption(call.arguments, 5, option); Failed(status)) return status;
    // This has to outlive the call below, which gets only its raw pointer.
    const Bstr defaultName(u"webshape");
    // The name is read straight from the arguments, after a check of the count, because
    // AddWebShape takes it without registering it. Anything but a string gets the default name.
    const bool isNamed = call.arguments.count > 6 && call.arguments.items[6].vt == VT_BSTR;

    ComPtr<IUnknown> shape;
    const HRESULT status = IShapes::AddWebShape(
        call.Self<IShapes>(), call.Argument<BSTR>(0), call.context.addInId, static_cast<int32_t>(call.context.value),
        option, isNamed ? call.arguments.items[6].bstrVal : defaultName.Get(), call.Argument<VARIANT>(1),
        call.Argument<VARIANT>(2), call.Argument<VARIANT>(3), call.Argument<VARIANT>(4), shape.Receive());
    return Succeeded(status) && shape ? call.ReturnObject(std::move(shape)) : S_OK;
}

// Both variants share the first six parameters, and the name follows as number 6, counted from 0.
// AddWebShape reads by these positions, so a parameter put in earlier would shift them all.
consteval Row AddingWebShape(int index, const char16_t* name, const auto&... further) {
    return Method(index, name, Body{AddWebShape}, In(nullptr, Text), Optional(u"Left"), Optional(u"Top"),
                  Optional(u"Width"), Optional(u"Height"), Optional(nullptr), further..., Returns(Object<NjShtShape>));
}

HRESULT WebShapeOf(const MemberCall& call) {
    const auto core = QueryCore<INCoreShape>(call.Self());
    if (!core) return E_FAIL;
    IWebShape* shape = nullptr;
    if (const HRESULT status = INCoreShape::GetWebShape(core.Get(), &shape); Failed(status)) return status;
    IJSHostApp* app = GetJsHostApp();
    IWebExtensionService* service = app ? IJSHostApp::WebExtensionService(app) : nullptr;
    // A shape that is no web shape may pass the status check with a null pointer; it fails here,
    // before its id is asked for.
    if (!service || !shape) return E_FAIL;
    NJCStaticExtendJsObj<JSShtWebShape>::CreateInstance(*call.result, call.resultType,
                                                        IWebExtensionService::IdOf(service, shape));
    return S_OK;
}

// Equations

ComPtr<INDocumentCore> DocumentOf(INShapesCore* shapes) {
    void* document = nullptr;
    if (const auto ancestry = Query<INAncestry>(shapes))
        INAncestry::Find(ancestry.Get(), INDocumentCore::kIid, &document);
    // Find hands over a reference along with the pointer, hence Adopt. The result is null when
    // there is no ancestry or no document in it.
    return ComPtr<INDocumentCore>::Adopt(static_cast<INDocumentCore*>(document));
}

bool IsAnotherSheetActive(INApplicationCore* application, INShapesCore* shapes) {
    // Sheets are compared by address, and one object may have a different address for each
    // interface. So the shapes' sheet is first asked for INSheet. When the sheet or the view is
    // missing the answer is false, and the equation is not held back.
    const auto sheet = Query<IUnknown>(INShapesCore::Sheet(shapes), IID_INSheet);
    const auto view = Query<INSheetView>(INApplicationCore::ActiveView(application));
    return sheet && view && INSheetView::Sheet(view.Get()) != sheet.Get();
}

HRESULT InsertEquation(INDocumentCore* document, int32_t type) {
    INDocumentFrame* frame = INDocumentCore::Frame(document);
    INNotifyReceiver* receiver = frame ? INDocumentFrame::Receiver(frame) : nullptr;
    if (!receiver) return E_FAIL;
    CommandNotification command(kNotifyRunCommand, receiver, u"EquationInsertEquation", static_cast<uint64_t>(type));
    // Notify answers with a number, not a status: anything but 0 counts as done.
    return INNotifyReceiver::Notify(receiver, &command) != 0 ? S_OK : E_FAIL;
}

// The application inserts the equation wherever the user is, so the shapes must be those of the active sheet.
HRESULT AddMath(const MemberCall& call) {
    constexpr int32_t kLastMathType = 9;
    const int32_t type = call.Argument<int32_t>(0);
    // The type is checked before the object is looked at, so 0 and 10 are refused even for a null
    // object.
    if (type < 1 || type > kLastMathType) return call.Refuse(u"Parameter out of range", S_OK);

    const auto shapes = QueryCore<INShapesCore>(call.Self());
    const auto document = DocumentOf(shapes.Get());
    if (!document) return E_FAIL;
    // Without an application both checks are skipped and the insertion is still tried. The
    // document comes first, because the active view says something about these shapes only when
    // their document is the active one.
    if (INApplicationCore* application = INDocumentCore::Application(document.Get())) {
        if (INApplicationCore::ActiveDocument(application) != document.Get()) {
            return call.Refuse(u"This interface can only be used for the active document", S_OK);
        }
        if (IsAnotherSheetActive(application, shapes.Get())) {
            return call.Refuse(u"This interface can only be used for the active worksheet", S_OK);
        }
    }
    return InsertEquation(document.Get(), type);
}

HRESULT Equations(const MemberCall& call) {
    const auto core = QueryCore<INTextFrameCore>(call.Self());
    if (!core) return E_FAIL;
    ComPtr<IUnknown> equations;
    if (const HRESULT status = INTextFrameCore::GetEquations(core.Get(), equations.Receive()); Failed(status)) {
        return status;
    }
    // No equations and no error means success with an empty result.
    return equations ? call.ReturnObject(std::move(equations)) : S_OK;
}

// Null objects

constexpr int kAddMath = 30;

// Only calls are refused; gets and sets of null shapes go on. AddMath is let through so that its
// body chooses the answer. The exemption goes by index, so the row in kCustomShapes must keep
// using kAddMath.
HRESULT RefuseNullShapes(const PendingCall& pending) {
    const bool isRefused = pending.IsExecute() && !pending.call.object && pending.index != kAddMath;
    return isRefused ? pending.call.RefuseNullObject() : pending.Proceed();
}

// The reverse of the rule for shapes: gets fail on a null frame, while calls and sets go on.
HRESULT FailGetOfNullFrame(const PendingCall& pending) {
    return pending.IsGet() && !pending.call.object ? E_FAIL : pending.Proceed();
}

}  // namespace

constexpr Row kCustomShapes[] = {
    AddingWebShape(28, u"AddWebShapeEx", Optional(nullptr, Variant.RegisteredAs(VT_BSTR))),
    // It takes the shape's name too, but does not register it.
    AddingWebShape(29, u"AddWebShape", Optional(nullptr, Variant.Unregistered())).Replacing(),
    Method(kAddMath, u"AddMath", Body{AddMath}, In(u"Type", Enum<NjCmnCommonMathType>)),
};
DEFINE_GATED_DERIVED_BINDING(NjShtCustomShapes, NjShtShapes, kCustomShapes, RefuseNullShapes,
                             .nullObject = NullObject::LeaveToBodies);

// Both members exist for add-ins only, and INShape also needs the core runtime to be found and
// open to that add-in.
constexpr Row kCustomShape[] = {
    ReadOnly(90, u"WebShape", Body{WebShapeOf}, AnyObject.Named(u"JSShtWebShape")).When(IsAddIn),
    ReadOnly(91, u"INShape", Body{ReturnCoreObject<CoreObjectKind::Shape>}, AnyObject.Named(u"ShtCore.NjShtINShape"))
        .When(IsAddInThatSeesCoreObjects),
};
DEFINE_CUSTOMISED_BINDING(NjShtCustomShape, NjShtShape, kCustomShape);

constexpr Row kCustomTextFrame2[] = {
    ReadOnly(23, u"OMaths", Body{Equations}, Object<NjCmnOMaths>.StoredAsUnknown()),
};
// The gate answers a get of OMaths on a null frame before Equations runs, with the same E_FAIL
// that Equations gives for a missing core.
DEFINE_GATED_DERIVED_BINDING(NjShtCustomTextFrame2, NjShtTextFrame2, kCustomTextFrame2, FailGetOfNullFrame);
