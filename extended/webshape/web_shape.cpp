/*
 * Serves the script members of a web shape from one table of rows, each of which names the body
 * that does the work. FindShape runs first: it turns the id held by the script object into a
 * service and a shape, and the bodies reach both through the call. Many bodies go one step further
 * to the shape's extension and quietly succeed when there is none. JSShtWebShape reuses the whole
 * table, but steps in before methods to carry out Copy and Cut on the core shape.
 */
#include "extended/webshape/web_shape.h"

#include <QImage>

#include "extended/webshape/web_data.h"
#include "extended/webshape/web_members.h"
#include "platform/cmn.h"
#include "platform/nrt.h"
#include "platform/value_facility.h"
#include "runtime/host_access.h"
#include "runtime/json_value.h"

using namespace table;
using namespace web;

namespace {

constexpr int kCopy = 18;
constexpr int kCut = 19;

// The pointer is the id itself and must not be dereferenced: a core value of 7 means shape 7.
int32_t ShapeIdIn(void* coreValue) {
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(coreValue));
}

// What the bodies get as their object. It is looked up anew for every call, as the shape may have been deleted.
struct FoundShape {
    IWebExtensionService* service;
    IWebShape* shape;
};

// Without a service the call fails, but for an id that no longer leads to a shape it succeeds
// without running the body, so the result stays as it was.
HRESULT FindShape(const PendingCall& pending) {
    IWebExtensionService* service = GetWebExtensionService();
    if (!service) return E_FAIL;
    // This lives on the stack for the length of the call, so a body must not keep its address.
    FoundShape found{service, IWebExtensionService::ShapeById(service, ShapeIdIn(pending.call.object))};
    return found.shape ? pending.ProceedOn(&found) : S_OK;
}

IWebExtensionService* ServiceOf(const MemberCall& call) {
    return call.Self<FoundShape>()->service;
}

IWebShape* ShapeOf(const MemberCall& call) {
    return call.Self<FoundShape>()->shape;
}

// May be null, which each caller has to test before it uses the extension.
IWebExtension* ExtensionOf(const MemberCall& call) {
    return IWebExtensionService::ExtensionOf(ServiceOf(call), ShapeOf(call));
}

// The shape

HRESULT GetVisible(const MemberCall& call) {
    int32_t visible = 0;
    IWebShape::GetVisible(ShapeOf(call), &visible);
    call.result->SetInt32(visible);
    return S_OK;
}

// The answer is -1 if the entry writes no extent.
template <auto Entry>
HRESULT GetExtent(const MemberCall& call) {
    float extent = -1;
    Entry(ShapeOf(call), &extent);
    call.result->SetDouble(extent);
    return S_OK;
}

// T has to suit the type in the member's row: float for Width and Height, int32_t for Visible.
template <auto Entry, class T = float>
HRESULT SetOnShape(const MemberCall& call) {
    Entry(ShapeOf(call), call.Argument<T>(0));
    return S_OK;
}

// Also the whole body of Cut, since the table itself removes nothing for that member.
HRESULT ReportRemoval(const MemberCall& call) {
    IWebExtensionService::OnShapeRemoved(ServiceOf(call), call.context.addInId, true);
    return S_OK;
}

// The report comes after the deletion, and so uses the service and the add-in's id, but not the
// shape.
HRESULT Delete(const MemberCall& call) {
    IWebShape::Delete(ShapeOf(call));
    return ReportRemoval(call);
}

HRESULT Select(const MemberCall& call) {
    IWebShape::Select(ShapeOf(call), true);
    // Where this feature is supported, the extension is not told of the selection.
    if (nrt::ncmc::support("JsApiShowWebDebugger")) return S_OK;
    if (IWebExtension* extension = ExtensionOf(call)) IWebExtension::OnSelected(extension);
    return S_OK;
}

// The entry belongs to the service, so the shape is passed last, behind the script's five
// arguments. The row requires all five, and Forward reads them by position without a check of its
// own.
HRESULT SetImageData(const MemberCall& call) {
    Forward<5>(IWebExtensionService::SetImageData, ServiceOf(call), call, ShapeOf(call));
    return S_OK;
}

HRESULT SaveAsPicture(const MemberCall& call) {
    // The command's spelling is the application's.
    return IWebExtensionService::RunCommand(ServiceOf(call), QStringLiteral("SaveasPicture"));
}

// Members that do nothing for a shape without an extension

using ExtensionBody = void(IWebExtension* extension, const MemberCall& call);

// Work can rely on an extension that is not null. What it could not do has to show in the result,
// as the status is S_OK either way.
template <ExtensionBody Work>
HRESULT OnExtension(const MemberCall& call) {
    if (IWebExtension* extension = ExtensionOf(call)) Work(extension, call);
    return S_OK;
}

// Count must not exceed the number of arguments that the row requires, because Forward reads that
// many. With 0, as for NotifyPropertyChange, the entry gets the extension alone.
template <auto Entry, size_t Count = 1>
HRESULT Tell(const MemberCall& call) {
    if (IWebExtension* extension = ExtensionOf(call)) Forward<Count>(Entry, extension, call);
    return S_OK;
}

// Like Tell, but an extension that does not handle input is passed over as if it were missing.
// StartDrag uses a Count of 0, so the argument in its row is accepted and ignored.
template <auto Entry, size_t Count = 1>
HRESULT TellIfHandlingInput(const MemberCall& call) {
    IWebExtension* extension = ExtensionOf(call);
    if (extension && IWebExtension::HandlesInput(extension) != 0) Forward<Count>(Entry, extension, call);
    return S_OK;
}

// Unlike Tell, this converts nothing: a number given in place of the text is dropped, and the call
// still succeeds.
template <auto Entry>
HRESULT TellIfString(const MemberCall& call) {
    if (IWebExtension* extension = ExtensionOf(call)) ForwardIfString(Entry, extension, call);
    return S_OK;
}

// A boolean is stored as it is answered, so true is 1.
template <auto Entry, VARTYPE Kind>
HRESULT Ask(const MemberCall& call) {
    IWebExtension* extension = ExtensionOf(call);
    if (!extension) return S_OK;
    const auto answer = Entry(extension);
    // Kind is fixed for each row, and the branches that do not fit it are discarded at compile
    // time; a string answer would not compile as an integer. Other kinds, such as VT_UI8 for ID,
    // become the tag of the stored number.
    if constexpr (Kind == VT_BSTR) {
        call.result->AssignWideString(answer);
    } else if constexpr (Kind == VT_BOOL) {
        call.result->SetBool(static_cast<VARIANT_BOOL>(answer));
    } else {
        call.result->SetInt64As(answer, Kind);
    }
    return S_OK;
}

// The row lets a script leave out the second argument, so its presence is checked here before it
// is read. The entry then gets a null value, as it does for one that does not convert.
void SetProperty(IWebExtension* extension, const MemberCall& call) {
    BSTR value = call.arguments.count > 1 ? AsBstr(call.arguments.items[1]) : nullptr;
    Forward<1>(IWebExtension::SetProperty, extension, call, value);
}

// The entry hands the value back through the pointer that follows the name. It starts as null, so
// an entry that writes nothing does not leave it undefined.
void GetProperty(IWebExtension* extension, const MemberCall& call) {
    const char16_t* value = nullptr;
    Forward<1>(IWebExtension::GetProperty, extension, call, &value);
    call.result->AssignWideString(value);
}

// Gathers the timings as name and number pairs in one JSON value, which the script gets as an
// object.
void GetPerformanceTiming(IWebExtension* extension, const MemberCall& call) {
    ComPtr<IJSONValue> timings = CreateJSONValue();
    for (const auto& [name, time] : IWebExtension::PerformanceTiming(extension)) timings->SetInt64(name, time);
    call.result->SetObject(std::move(timings), VT_UNKNOWN);
}

void GetDataSource(IWebExtension* extension, const MemberCall& call) {
    const auto provider = Query<IWebDataSourceProvider>(extension);
    // An extension that does not offer this interface leaves the result untouched.
    if (!provider) return;
    const auto source = ComPtr<IWebDataSource>::Share(IWebDataSourceProvider::DataSource(provider.Get()));
    call.result->SetObject(source, VT_UNKNOWN);
    // The result is given the class JSWEDataSource for a sheet source alone; other sources go out
    // as objects without that step. The null test has to come first, as the type is asked of the
    // source itself.
    if (source && IWebDataSource::Type(source.Get()) == IWebDataSource::kSheetType) {
        Resolve(&ResolveType<JSWEDataSource>, call.flag, call.resultType);
    }
}

// A script's theme colours count from 1, and their last four have text before background where the scheme has it after.
int32_t SchemeIndexOf(int32_t themeColor) {
    constexpr int32_t kSchemeIndexes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 12, 15, 14};
    // Colour 12 reads entry 11 and gives 11, while 13 gives 13, 14 gives 12, 15 gives 15 and 16
    // gives 14. Numbers outside 1 to 16, such as 0 or 17, give index 0.
    return themeColor >= 1 && themeColor <= std::ssize(kSchemeIndexes) ? kSchemeIndexes[themeColor - 1] : 0;
}

void GetThemeColor(IWebExtension* extension, const MemberCall& call) {
    IWebExtensionDocument* document = IWebExtension::Document(extension);
    IDrawingTheme* theme = document ? IWebExtensionDocument::Theme(document) : nullptr;
    // With no document or no theme there is nothing to look the colour up in, and the result is
    // left alone.
    if (!theme) return;
    const drawing::Color color(SchemeIndexOf(VariantToInt32(call.arguments.items[0])), false);
    const QRgb rgb = color.toRgb(IDrawingTheme::Interpreter(theme)).rgb();
    // Red goes into the lowest byte, the reverse of QRgb, and alpha is dropped: red 0x12, green
    // 0x34 and blue 0x56 give 0x563412.
    call.result->SetInt32(qBlue(rgb) << 16 | qGreen(rgb) << 8 | qRed(rgb));
}

HRESULT SetSnapshot(const MemberCall& call) {
    const QString base64 = LooseArgument(call, 0);
    // Empty text ends the call before an extension is looked up. Data that Qt cannot read as a
    // picture gives a null QImage, which is still passed on.
    if (IWebExtension* extension = base64.isEmpty() ? nullptr : ExtensionOf(call)) {
        IWebExtension::SetSnapshot(extension, QImage::fromData(QByteArray::fromBase64(base64.toLatin1())));
    }
    return S_OK;
}

HRESULT EnableDrag(const MemberCall& call) {
    IWebExtension* extension = ExtensionOf(call);
    if (!extension) return S_OK;
    // An extension that handles input switches dragging itself and is not given the argument. For
    // others the shape is prepared first, and then the service gets the extension with the
    // script's argument.
    if (IWebExtension::HandlesInput(extension) != 0) return IWebExtension::EnableDrag(extension);
    IWebShape::PrepareDrag(ShapeOf(call), false);
    return IWebExtensionService::EnableDrag(ServiceOf(call), extension, LooseArgument(call, 0));
}

// Members with an answer of their own for a shape without an extension

HRESULT GetUrl(const MemberCall& call) {
    IWebExtension* extension = ExtensionOf(call);
    if (!extension) return E_FAIL;
    Bstr url;
    const HRESULT status = IWebExtension::GetUrl(extension, url.Receive());
    // Exactly S_OK is needed, so another success code is returned without a text. The string is
    // moved into the result, which owns it from then on.
    if (status == S_OK) call.result->AttachBstr(std::move(url));
    return status;
}

HRESULT HasImageData(const MemberCall& call) {
    IWebExtension* extension = ExtensionOf(call);
    // There is an answer even without an extension, namely false; the order of the test keeps
    // Image from being called on null.
    call.result->SetBool(OneOrZero(extension && !IWebExtension::Image(extension).isNull()));
    return S_OK;
}

HRESULT SetPropertiesWithTrans(const MemberCall& call) {
    // Set first, so that each early return below answers false. A failure shows in this answer and
    // never in the status, which is S_OK throughout.
    call.result->SetBool(false);
    IWebExtension* extension = ExtensionOf(call);
    if (!extension || call.arguments.count != 2) return S_OK;
    const NJSVariant properties = call.arguments.items[0];
    const NJSVariant& transaction = call.arguments.items[1];
    // The types are compared and not converted: the first argument has to be an array of variants
    // and the second a string. The row demands neither, hence the test of the count above.
    if (properties.vt != (VT_ARRAY | VT_VARIANT) || transaction.vt != VT_BSTR) return S_OK;
    const HRESULT status = IWebExtension::SetPropertiesWithTrans(extension, properties.parray, transaction.bstrVal);
    call.result->SetBool(Succeeded(status));
    return S_OK;
}

// If the properties cannot be enumerated, the target simply gets none; the caller is not told.
void CopyProperties(IWebExtension* extension, IJSJsonObject* target) {
    ComPtr<IWebPropertyEnumerator> properties;
    if (Failed(IWebExtension::EnumerateProperties(extension, properties.Receive()))) return;
    ForEachPair(properties.Get(),
                [target](const QString& name, const QString& value) { IJSJsonObject::SetString(target, name, value); });
}

// Builds an object, makes it the root of a document and writes that document into text. A null
// extension is allowed and gives an object without properties, whereas a facility that yields no
// object or no document is a failure.
HRESULT WritePropertiesAsJson(IJSValueFacility* facility, IWebExtension* extension, QString& text) {
    ComPtr<IJSJsonObject> object;
    IJSValueFacility::NewJsonObject(facility, object.Receive());
    if (!object) return E_FAIL;
    if (extension) CopyProperties(extension, object.Get());

    ComPtr<IJSJsonDocument> document;
    IJSValueFacility::NewJsonDocument(facility, document.Receive());
    if (!document) return E_FAIL;
    IJSJsonDocument::SetRoot(document.Get(), object.Get());
    IJSValueFacility::WriteJson(facility, &text, document.Get(), 0);
    return S_OK;
}

// Without a runtime or a facility the answer is an empty string, which differs from the JSON
// object without properties that a missing extension gives.
HRESULT GetAllProperty(const MemberCall& call) {
    IWebExtension* extension = ExtensionOf(call);
    IJSApiRuntime* runtime = GetJsApiRuntime();
    QString text;
    if (IJSValueFacility* facility = runtime ? IJSApiRuntime::ValueFacility(runtime) : nullptr) {
        if (const HRESULT status = WritePropertiesAsJson(facility, extension, text); Failed(status)) return status;
    }
    call.result->SetString(WideView(text));
    return S_OK;
}

using Page = IWebExtension;

// The first number of a row is the member's index, which is used once and does not follow the
// order of the rows. Properties set through Tell take raw arguments, because LooseArgument
// converts them; those set through SetOnShape ask for a typed argument instead. The indexes of
// Copy and Cut are also tested in JSShtWebShape::ExecuteInMainThread.
constexpr Row kWebShape[] = {
    Property(0, u"Visible", 2, Body{GetVisible, SetOnShape<IWebShape::SetVisible, int32_t>}, Int32),
    Property(3, u"Width", 2, Body{GetExtent<IWebShape::GetWidth>, SetOnShape<IWebShape::SetWidth>}, Float),
    Property(4, u"Height", 2, Body{GetExtent<IWebShape::GetHeight>, SetOnShape<IWebShape::SetHeight>}, Float),
    Property(5, u"PageReady", 64, Body{Ask<Page::IsPageReady, VT_BOOL>, Tell<Page::SetPageReady>}, Bool).RawArguments(),
    Property(6, u"ScriptReady", 64, Body{Ask<Page::IsScriptReady, VT_BOOL>, Tell<Page::SetScriptReady>}, Bool)
        .RawArguments(),
    Action(1, u"Delete", 2, Body{Delete}),
    Action(2, u"Select", 1, Body{Select}),
    Action(21, u"GetAllWatchingData", 0, NotServed),
    Action(22, u"GetWatchingData", 0, NotServed, Required(Text)),
    Action(23, u"SetWatchingData", 2, NotServed, Required(Text)),
    Action(24, u"DeleteWatchingData", 2, NotServed, Required(Text)),
    Action(8, u"SetProperty", 2, Body{OnExtension<SetProperty>}, Required(Text), Dispensable(Text)),
    Action(9, u"GetProperty", 0, Body{OnExtension<GetProperty>}, Required(Text)),
    Action(10, u"GetAllProperty", 0, Body{GetAllProperty}),
    Action(11, u"DeleteProperty", 2, Body{Tell<Page::DeleteProperty>}, Required(Text)),
    Getter(12, u"ID", 1, Body{Ask<Page::Id, VT_UI8>}),
    Getter(13, u"Type", 1, Body{Ask<Page::Type, VT_I4>}),
    Getter(14, u"Version", 1, Body{Ask<Page::Version, VT_BSTR>}),
    Action(15, u"HasImageData", 1, Body{HasImageData}),
    Action(16, u"SetImageData", 2, Body{SetImageData}, Required(Text), Required(Int32), Required(Int32),
           Required(Int32), Required(Int32)),
    Getter(17, u"DataSource", 0, Body{OnExtension<GetDataSource>}),
    Action(kCopy, u"Copy", 4, NotServed),
    Action(kCut, u"Cut", 6, Body{ReportRemoval}),
    Action(20, u"SaveAsPicture", 32, Body{SaveAsPicture}),
    // The parameter is registered although a get has none.
    ReadOnly(25, u"Url", Body{GetUrl}, Text.Unregistered(), In(u"prop", Text)).Flags(1),
    Action(26, u"EnableDrag", 64, Body{EnableDrag}, Required(MachineInt)),
    Action(29, u"StartDrag", 64, Body{TellIfHandlingInput<Page::StartDrag, 0>}, Dispensable(MachineInt)),
    Action(27, u"NotifyPropertyChange", 0, Body{Tell<Page::NotifyPropertyChange, 0>}),
    Property(28, u"Key", 2, Body{Ask<Page::Key, VT_BSTR>, Tell<Page::SetKey>}, Text).RawArguments(),
    Action(30, u"SetPropertiesWithTrans", 0, Body{SetPropertiesWithTrans}, Dispensable(VariantArray),
           Dispensable(Text)),
    Action(31, u"EnableWheel", 64, Body{TellIfHandlingInput<Page::EnableWheel>}, Required(Bool)),
    Action(32, u"EnableEdit", 64, Body{TellIfHandlingInput<Page::EnableEdit>}, Required(Bool)),
    Action(33, u"EnableCopySnapshot", 0, Body{Tell<Page::EnableCopySnapshot>}, Required(Bool)),
    // Scripts rely on this spelling.
    Action(34, u"SetSwitchsOption", 0, Body{TellIfString<Page::SetSwitchesOption>}, Required(Text)),
    Action(35, u"SetTextOption", 0, Body{TellIfString<Page::SetTextOption>}, Required(Text)),
    Action(36, u"EnableClearBrowser", 64, Body{Tell<Page::EnableClearBrowser>}, Required(Bool)),
    Getter(37, u"WebVisible", 1, Body{Ask<Page::IsVisible, VT_BOOL>}),
    Action(38, u"GetThemeColor", 0, Body{OnExtension<GetThemeColor>}, Required(Int32)),
    Action(39, u"SetSnapshot", 2, Body{SetSnapshot}, Required(Text)),
    Getter(7, u"PerformanceTiming", 0, Body{OnExtension<GetPerformanceTiming>}),
};

}  // namespace

DEFINE_GATED_BINDING(JSWebShape, kWebShape, FindShape);

void JSShtWebShape::GetProperties(void* object, const JSContextEnv& context, JSApiGetOperation& get,
                                  JSApiSetOperation& set, JSApiExecuteOperation& execute, IJSPropertyList* list) {
    // The shared call comes first, so that the three handlers set after it are the ones that
    // remain.
    JSWebShape::GetProperties(object, context, get, set, execute, list);
    get = &GetInMainThread;
    set = &SetInMainThread;
    execute = &ExecuteInMainThread;
}

// Gets and sets have nothing special for a sheet and go straight to the shared class; methods
// alone are treated differently.
HRESULT JSShtWebShape::GetInMainThread(bool flag, const JSContextEnv& context, int index, void* object,
                                       NJSVariant& result, JSApiObject* resultType, NJSVariant& error) {
    return JSWebShape::GetInMainThread(flag, context, index, object, result, resultType, error);
}

HRESULT JSShtWebShape::SetInMainThread(const JSContextEnv& context, int index, void* object, NJSVariant& value,
                                       NJSVariant& error) {
    return JSWebShape::SetInMainThread(context, index, object, value, error);
}

HRESULT JSShtWebShape::ExecuteInMainThread(bool flag, const JSContextEnv& context, int index, void* object,
                                           JSApiArguments& arguments, NJSVariant& result, JSApiObject* resultType,
                                           NJSVariant& error) {
    IWebShape* shape = GetWebShapeById(ShapeIdIn(object));
    // A method on a shape that is gone is refused here, while gets and sets leave that case to
    // FindShape, which lets them pass without effect.
    if (!shape) return MemberCall{flag, context, nullptr, arguments, &result, resultType, error}.RefuseNullObject();
    if (index == kCopy || index == kCut) {
        const auto core = Query<INCoreShape>(shape);
        if (!core) return E_FAIL;
        // Copy is complete at this point, and its status is the answer. Cut goes on to the shared
        // table, where its body reports the removal.
        if (index == kCopy) return INCoreShape::Copy(core.Get());
        INCoreShape::Cut(core.Get());
    }
    return JSWebShape::ExecuteInMainThread(flag, context, index, object, arguments, result, resultType, error);
}

IWebExtensionService* GetWebExtensionService() {
    IJSHostApp* app = GetJsHostApp();
    return app ? IJSHostApp::WebExtensionService(app) : nullptr;
}

// Nothing is cached: both the service and the shape are looked up at each call.
IWebShape* GetWebShapeById(int32_t id) {
    IWebExtensionService* service = GetWebExtensionService();
    return service ? IWebExtensionService::ShapeById(service, id) : nullptr;
}
