/*
 * Checks the script class for a web shape, whose core value is a shape id and not an object. Each
 * call looks the shape up by that id in the host's web extension service, then goes to the shape,
 * its extension page or the service itself. The fixture serves these with fakes whose entries are
 * logged as number and arguments. Tests then take away the shape, the extension, the service or
 * the host to see how members answer at each stage.
 */
#include "extended/webshape/web_shape.h"

#include <QBuffer>
#include <QImage>

#include "extended/webshape/web_data.h"
#include "platform/cmn.h"
#include "platform/nrt.h"
#include "platform/value_facility.h"
#include "runtime/json_value.h"
#include "runtime/qt_text.h"
#include "tests/extended/call_log.h"
#include "tests/extended/text_pairs.h"
#include "tests/support/fake_host.h"

namespace {

using Page = IWebExtension;

// The shape is found only while the id asked for equals shapeId, so a test can make it vanish by
// changing that number. Removals reported to the service are logged from the start and show as
// entry 5.
class WebShape : public testing::Test {
protected:
    WebShape() {
        host.hostApp.Link(IJSHostApp::WebExtensionService, service);
        service.Serve(IWebExtensionService::ShapeById,
                      [this](int32_t id) { return id == shapeId ? shape.As<IWebShape>() : nullptr; });
        service.Link(IWebExtensionService::ExtensionOf, page);
        log.Record(service, IWebExtensionService::OnShapeRemoved);
        page.Serve(Page::HandlesInput, [this] { return handlesInput; });
    }

    // Replaces the link made in the constructor, so the shape is still found but has no page
    // behind it.
    void RemoveExtension() {
        service.Serve(IWebExtensionService::ExtensionOf, [](IWebShape*) { return nullptr; });
    }

    // Its text is "key=value;" for each member.
    void ServeJsonWriter() {
        host.runtime.Link(IJSApiRuntime::ValueFacility, facility);
        // One fake plays both the JSON object and the document, and they share written. SetString
        // appends members and SetRoot adds the braces round them.
        facility.Serve(IJSValueFacility::NewJsonObject, [this](auto** out) { *out = json.HandOut<IJSJsonObject>(); })
            .Serve(IJSValueFacility::NewJsonDocument, [this](auto** out) { *out = json.HandOut<IJSJsonDocument>(); })
            .Serve(IJSValueFacility::WriteJson, [this](QString* text, auto*, int32_t) { text->swap(written); });
        json.Serve(IJSJsonObject::SetString, [this](auto& key, auto& value) { written += key + '=' + value + ';'; })
            .Serve(IJSJsonDocument::SetRoot, [this](auto*) { written = '{' + written + '}'; });
    }

    CallLog log;
    FakeObject service, shape, page, facility, json;
    FakeHost host;
    QString written;
    int32_t handlesInput = 1;
    // Its core value is a null pointer.
    int32_t shapeId = 0;
    // Calls come from add-in 7, the number seen in log entries such as 5(7, 1).
    ScriptObject script{&JSShtWebShape::GetProperties, nullptr, {.addInId = 7}};
};

TEST_F(WebShape, RegistersFlagsAndUnnamedParametersButNoResults) {
    const MemberList& members = script.Members();
    std::vector<int> order;
    for (const RegisteredMember& member : members.members) order.push_back(member.index);
    // The order of registration is not that of the indexes: 29 comes before 27, and 7 comes last.
    // Adding a member in between changes this list even if no index moves.
    EXPECT_THAT(order, testing::ElementsAre(0, 3, 4, 5, 6, 1, 2, 21, 22, 23, 24, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                                            18, 19, 20, 25, 26, 29, 27, 28, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 7));
    EXPECT_EQ(members["ID"].calls, "add");
    EXPECT_EQ(members["Width"].calls, "add (null):4");
    EXPECT_EQ(members["Url"].calls, "add prop:8");
    EXPECT_EQ(members["StartDrag"].calls, "add (null):22");
    EXPECT_EQ(members["SetPropertiesWithTrans"].calls, "add (null):8204 (null):8");
    EXPECT_EQ(members["Cut"].flags, 6U);
}

TEST_F(WebShape, PropertiesAreSetListedAndDeleted) {
    // Sorted by name, which is why bare precedes size in the listing.
    std::map<std::u16string, std::u16string> properties;
    FakeTextPairs<IWebPropertyEnumerator> enumerator;
    // SetProperty without a value passes a null text, kept here as "(null)" so that it differs
    // from an empty one.
    page.Serve(Page::SetProperty, [&](BSTR name, BSTR value) { properties[name] = value ? value : u"(null)"; })
        .Serve(Page::DeleteProperty, [&](BSTR name) { properties.erase(name); })
        .Serve(Page::GetProperty,
               [&](BSTR name, const char16_t** value) {
                   // An unknown name leaves the pointer untouched, and the script then gets a null
                   // text.
                   if (properties.contains(name)) *value = properties[name].c_str();
               })
        .Serve(Page::EnumerateProperties, [&](auto** out) {
            *out = enumerator.HandOut(properties);
            return S_OK;
        });
    ServeJsonWriter();

    EXPECT_EQ(Shown(script.Call("GetAllProperty")), "text {}");
    script.Call("SetProperty", {String(u"size"), I4(12)});
    script.Call("SetProperty", {String(u"bare")});
    EXPECT_EQ(Shown(script.Call("GetProperty", {String(u"size")})), "text 12");
    EXPECT_EQ(Shown(script.Call("GetAllProperty")), "text {bare=(null);size=12;}");
    script.Call("DeleteProperty", {String(u"size")});
    EXPECT_EQ(Shown(script.Call("GetProperty", {String(u"size")})), "null text");
    EXPECT_EQ(script.Call("SetProperty").status, DISP_E_BADPARAMCOUNT);

    // Without a runtime there is no JSON writer, so the listing is an empty text and not "{}".
    host.hostApp.Serve(IJSHostApp::Runtime, [] { return nullptr; });
    EXPECT_EQ(Shown(script.Call("GetAllProperty")), "text ");
}

TEST_F(WebShape, SnapshotIsDecodedFromBase64) {
    QImage snapshot;
    int calls = 0;
    page.Serve(Page::Image, [&] { return snapshot; }).Serve(Page::SetSnapshot, [&](const QImage& image) {
        snapshot = image;
        ++calls;
    });
    // PNG keeps the pixels exactly, so the decoded snapshot can be compared with the original for
    // equality.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QBuffer file;
    picture.save(&file, "PNG");

    script.Call("SetSnapshot", {String(WideView(QString(file.data().toBase64())))});
    EXPECT_EQ(snapshot, picture);
    EXPECT_EQ(Shown(script.Call("HasImageData")), "bool 1");
    script.Call("SetSnapshot", {String(u"")});
    // An empty text is dropped before it reaches the page, so the count stays at one.
    EXPECT_EQ(calls, 1);
    // Text that does not decode to a picture does reach the page, as an empty image that replaces
    // the earlier snapshot.
    script.Call("SetSnapshot", {String(u"no picture")});
    EXPECT_EQ(Shown(script.Call("HasImageData")), "bool 0");
}

TEST_F(WebShape, MembersReachTheirEntries) {
    log.RecordAll(shape, IWebShape::Delete, IWebShape::Select, IWebShape::PrepareDrag);
    log.RecordAll(service, IWebExtensionService::SetImageData, IWebExtensionService::RunCommand,
                  IWebExtensionService::EnableDrag);
    log.RecordAll(page, Page::OnSelected, Page::EnableDrag, Page::StartDrag, Page::EnableWheel, Page::EnableEdit,
                  Page::EnableCopySnapshot, Page::SetSwitchesOption, Page::SetTextOption, Page::EnableClearBrowser,
                  Page::NotifyPropertyChange);
    // Each case runs with a page that handles input and with one that does not; unless stated
    // otherwise both must log the same. EnableDrag shows the difference: 89() goes to the page,
    // while 37(0) and 9(*, 5) go to the shape and the service. SetImageData turns its middle
    // arguments into numbers, "3" giving 3 and "y" giving 0.
    const struct {
        const char* member;
        std::vector<NJSVariant> arguments;
        const char* calls;
        const char* callsWithoutInput = calls;
    } cases[] = {
        {"Delete", {}, "24() 5(7, 1)"},
        {"Select", {}, "34(1) 68()"},
        {"SaveAsPicture", {}, "8(SaveasPicture)"},
        {"SetImageData", {String(u"x"), I4(1), R8(2), String(u"3"), String(u"y")}, "10(x, 1, 2, 3, 0, *)"},
        {"EnableDrag", {Tagged(VT_INT, 5)}, "89()", "37(0) 9(*, 5)"},
        {"StartDrag", {}, "86()", ""},
        {"EnableWheel", {I4(2)}, "93(1)", ""},
        {"EnableEdit", {String(u"no boolean")}, "91(0)", ""},
        {"EnableCopySnapshot", {Boolean(true)}, "102(1)"},
        {"EnableClearBrowser", {Boolean(false)}, "113(0)"},
        {"SetSwitchsOption", {String(u"a")}, "104(a)"},
        {"SetTextOption", {String(u"b")}, "107(b)"},
        {"SetTextOption", {I4(1)}, ""},
        {"NotifyPropertyChange", {}, "97()"},
        {"GetWatchingData", {}, ""},
    };
    for (const auto& [member, arguments, calls, callsWithoutInput] : cases) {
        for (const int32_t handles : {1, 0}) {
            handlesInput = handles;
            EXPECT_EQ(Shown(script.Call(member, arguments)), "empty") << member;
            EXPECT_EQ(log.Take(), handles != 0 ? calls : callsWithoutInput) << member;
        }
    }

    // With this feature on, Select stops after the shape and does not tell the page, so 68() is
    // absent. The switch lies outside the fixture and has to be turned off again for later tests.
    nrt::ncmc::SetFeature("JsApiShowWebDebugger", true);
    script.Call("Select");
    nrt::ncmc::SetFeature("JsApiShowWebDebugger", false);
    EXPECT_EQ(log.Take(), "34(1)");
}

TEST_F(WebShape, PropertiesKeepTheirOddKinds) {
    log.RecordAll(shape, IWebShape::GetWidth, IWebShape::GetVisible, IWebShape::SetHeight, IWebShape::SetVisible);
    log.RecordAll(page, Page::SetKey, Page::SetPageReady);
    // The page's value is cut to 16 bits, so 0x10002 reads as 2. True reads as 1 here and not as
    // the usual -1.
    page.Serve(Page::IsScriptReady, [] { return true; }).Serve(Page::IsVisible, [] { return 0x10002; });
    // Too large for 32 bits, which shows that the id keeps its full width.
    page.Serve(Page::Id, [] { return int64_t{1} << 40; });

    EXPECT_EQ(Shown(script.Get("Width")), "r8 -1");
    EXPECT_EQ(Shown(script.Get("Visible")), "i4 0");
    EXPECT_EQ(Shown(script.Get("ScriptReady")), "bool 1");
    EXPECT_EQ(Shown(script.Get("WebVisible")), "bool 2");
    const NJSVariant id = script.Get("ID").result;
    EXPECT_EQ(std::pair(id.vt, id.llVal), std::pair(VT_UI8, int64_t{1} << 40));

    // Throws away the entries left by the getters above, so the next expectation sees just the
    // setters.
    log.Take();
    script.Set("Height", R8(1.5));
    script.Set("Visible", Boolean(true));
    // Key also takes a text that the variant merely points to. PageReady gets an object, which
    // counts as false and is logged as 0.
    script.Set("Key", Tagged(kKindBorrowedText, reinterpret_cast<intptr_t>(u"key")));
    script.Set("PageReady", Dispatch(json));
    EXPECT_EQ(log.Take(), "50(1.5) 73(-1) 27(key) 98(0)");
}

TEST_F(WebShape, UrlIsWrittenOnlyOnPlainSuccess) {
    HRESULT answer = S_OK;
    // The page supplies a text whatever it answers. The script gets it with S_OK, but S_FALSE
    // comes back as the status with an empty result.
    page.Serve(Page::GetUrl, [&](BSTR* url) {
        *url = Bstr(u"page").Detach();
        return answer;
    });
    EXPECT_EQ(Shown(script.Get("Url")), "text page");
    answer = S_FALSE;
    EXPECT_EQ(script.Get("Url").status, S_FALSE);
    EXPECT_EQ(Show(script.Get("Url").result), "empty");
}

TEST_F(WebShape, TransactionsNeedAnArrayAndAText) {
    log.Record(page, Page::SetPropertiesWithTrans);
    NJSVariant array = Tagged(VT_ARRAY | VT_VARIANT);
    array.parray = SafeArrayCreateVector(VT_VARIANT, 0, 2);
    EXPECT_EQ(Shown(script.Call("SetPropertiesWithTrans", {array, String(u"t")})), "bool -1");
    EXPECT_EQ(Shown(script.Call("SetPropertiesWithTrans", {String(u"a"), String(u"t")})), "bool 0");
    EXPECT_EQ(Shown(script.Call("SetPropertiesWithTrans", {array})), "bool 0");
    // Just the first call reached the page; a text in place of the array or a missing second
    // argument is answered with false beforehand.
    EXPECT_EQ(log.Take(), "96(*, t)");
}

TEST_F(WebShape, ThemeColoursComeInBlueGreenRedOrder) {
    FakeObject document, theme;
    page.Link(Page::Document, document);
    document.Link(IWebExtensionDocument::Theme, theme);
    theme.Serve(IDrawingTheme::Interpreter, [] {
        drawing::SchemeColorInterpreter interpreter;
        // Red holds the index of each colour, so the low byte of the answer tells which one was
        // picked.
        for (int index = 0; QRgb & color : interpreter.colors) color = qRgb(index++, 0x22, 0x33);
        return interpreter;
    });
    // Numbers count from 1, so 12 picks index 11 and gives 0x33220B. The pairs 13 and 14, and 15
    // and 16, are swapped: 13 picks index 13 and 14 picks 12. Numbers outside 1 to 16 fall back to
    // index 0.
    for (const auto& [number, index] :
         {std::pair{1, 0}, {12, 11}, {13, 13}, {14, 12}, {15, 15}, {16, 14}, {0, 0}, {17, 0}, {INT32_MIN, 0}}) {
        EXPECT_EQ(script.Call("GetThemeColor", {I4(number)}).result.lVal, 0x332200 + index) << number;
    }
}

TEST_F(WebShape, HandsOutTimingsAndItsDataSource) {
    page.Serve(Page::PerformanceTiming, [] { return std::map<QString, int64_t>{{"load", int64_t{1} << 40}}; });
    EXPECT_EQ(Query<IJSONValue>(script.Get("PerformanceTiming").result.punkVal)->GetInt64("load", 0), int64_t{1} << 40);

    // The page does not answer to the provider interface yet, so there is no data source to hand
    // out.
    EXPECT_EQ(Shown(script.Get("DataSource")), "empty");
    FakeObject provider, source;
    int32_t type = 1;
    page.Answers(IWebDataSourceProvider::kIid, provider);
    provider.Link(IWebDataSourceProvider::DataSource, source);
    // The log answers with the current value of type, so changing the variable below changes the
    // next answer.
    log.Record(source, IWebDataSource::Type, type);
    EXPECT_EQ(script.Get("DataSource").type.typeId, 24587);
    type = 2;
    EXPECT_EQ(Shown(script.Get("DataSource")), "unknown");
    // The source is still handed out for type 2, but without a registrar to describe its members.
    EXPECT_EQ(script.Get("DataSource").type.registrar, nullptr);
}

TEST_F(WebShape, OnlyTheSpreadsheetClassCopiesAndCuts) {
    // The shape has no core shape yet, and Cut fails without one.
    EXPECT_EQ(script.Call("Cut").status, E_FAIL);
    FakeObject core;
    shape.Answers(INCoreShape::kIid, core);
    log.Record(core, INCoreShape::Copy, E_UNEXPECTED);
    log.Record(core, INCoreShape::Cut, E_UNEXPECTED);
    EXPECT_EQ(script.Call("Copy").status, E_UNEXPECTED);
    // Copy passes on the failure of the core shape, but Cut reports success in spite of it and
    // still tells the service of a removal.
    EXPECT_EQ(script.Call("Cut").status, S_OK);
    EXPECT_EQ(log.Take(), "155() 169() 5(7, 1)");

    NJSVariant made, result, error;
    JSApiArguments none;
    shapeId = -2;
    ASSERT_EQ(host.service->GetWebShapeCreator()(made, nullptr, shapeId), S_OK);
    // An object made by the host's own creator leaves the core shape alone for both members. Cut
    // still reports one removal, here with the add-in id -1, and Copy logs nothing.
    for (const char* member : {"Copy", "Cut"}) {
        Query<IJSExtentionObject>(made.punkVal)
            ->Invoke({}, script.Members()[member].index, none, result, nullptr, error);
    }
    EXPECT_EQ(log.Take(), "5(-1, 1)");
}

// The shape exists but has no page. Url fails, HasImageData and SetPropertiesWithTrans give false,
// and GetAllProperty still writes an empty object. The members listed by index return normally
// with nothing.
TEST_F(WebShape, WithoutAnExtensionOnlyFourMembersAnswer) {
    RemoveExtension();
    ServeJsonWriter();
    EXPECT_EQ(script.Get("Url").status, E_FAIL);
    EXPECT_EQ(Shown(script.Call("HasImageData")), "bool 0");
    EXPECT_EQ(Shown(script.Call("SetPropertiesWithTrans")), "bool 0");
    EXPECT_EQ(Shown(script.Call("GetAllProperty")), "text {}");
    for (const int index : {5, 6, 7, 12, 13, 14, 17, 28, 37}) EXPECT_EQ(Shown(script.Get(index)), "empty") << index;
    for (const int index : {8, 9, 11, 26, 27, 29, 31, 32, 33, 34, 35, 36, 38, 39}) {
        EXPECT_EQ(Shown(script.Call(index, {String(u"1")})), "empty") << index;
    }
}

TEST_F(WebShape, DeletedShapeAndMissingService) {
    // The script still asks for id 0, so the lookup now finds no shape.
    shapeId = 1;
    EXPECT_EQ(Shown(script.Get("Width")), "empty");
    // Setting a property on a deleted shape is silently accepted, while Delete reports that an
    // object is required.
    EXPECT_EQ(script.Set("Width", R4(1)).status, S_OK);
    EXPECT_EQ(script.Call("Delete").status, kObjectRequired);

    host.hostApp.Serve(IJSHostApp::WebExtensionService, [] { return nullptr; });
    // Index 99 lies beyond the registered members, the highest being 39, so the failure does not
    // depend on which member is asked for.
    EXPECT_EQ(script.Get(99).status, E_FAIL);
    EXPECT_EQ(Show(script.Call("Delete").error), "text CoreObject is null.");
    host.service->Detach();
    // The same call succeeded above while the host was still attached.
    EXPECT_EQ(script.Set("Width", R4(1)).status, E_FAIL);
}

}  // namespace
