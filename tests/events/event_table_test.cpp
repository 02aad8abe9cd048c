// Every event, from the application's call to what the event manager gets.
#include <QString>
#include <set>

#include "events/event_int.h"
#include "extended/classes.h"
#include "extended/webshape/web_data.h"
#include "extended/webshape/web_shape.h"
#include "platform/web_dialog.h"
#include "platform/web_extension.h"
#include "tests/events/bridge_fixture.h"

namespace {

// One row of the tables below, turned into a call and its expected record. For "OBc" the event is
// raised with the first object, a boolean with the payload 2 and the address of cancel, and must
// be recorded as "WorkbookBeforeSave(object 1, CustomWorkbook, bool 2) cancellable".
struct EventCase {
    DISPID id;
    // Object, Unknown, Text, Boolean, Integer; by reference, cancel flag and integer. Each value is its place from 1.
    std::string_view parameters;
    // Written the way the fixture describes a firing. Up to the bracket it is also the name under
    // which the event has to be registered.
    std::string_view firing;
};

// In a firing each object is followed by the creator of the class that a script sees, so one
// application object can surface as different classes, such as Worksheet or CustomRange, depending
// on the event and the place.
constexpr EventCase kApplicationCases[] = {
    {0x61D, "O", "NewWorkbook(object 1, CustomWorkbook)"},
    {0x61F, "O", "WorkbookOpen(object 1, CustomWorkbook)"},
    {0x622, "Oc", "WorkbookBeforeClose(object 1, CustomWorkbook) cancellable"},
    {0x623, "OBc", "WorkbookBeforeSave(object 1, CustomWorkbook, bool 2) cancellable"},
    {0x624, "Oc", "WorkbookBeforePrint(object 1, CustomWorkbook) cancellable"},
    {0xB5F, "OB", "WorkbookAfterSave(object 1, CustomWorkbook, bool 2)"},
    {0x616, "OO", "SheetSelectionChange(object 1, Worksheet, object 2, CustomRange)"},
    {0x61C, "OO", "SheetChange(object 1, Worksheet, object 2, CustomRange)"},
    {0x619, "O", "SheetActivate(object 1, Worksheet)"},
    {0x61A, "O", "SheetDeactivate(object 1, Worksheet)"},
    {0x614, "OO", "WindowActivate(object 1, CustomWorkbook, object 2, Window)"},
    {0x615, "OO", "WindowDeactivate(object 1, CustomWorkbook, object 2, Window)"},
    {0x617, "OOc", "SheetBeforeDoubleClick(object 1, Worksheet, object 2, CustomRange) cancellable"},
    {0x618, "OOc", "SheetBeforeRightClick(object 1, Worksheet, object 2, CustomRange) cancellable"},
    {0x61B, "O", "SheetCalculate(object 1, Worksheet)"},
    {0x620, "O", "WorkbookActivate(object 1, CustomWorkbook)"},
    {0x621, "O", "WorkbookDeactivate(object 1, CustomWorkbook)"},
    {0x625, "OO", "WorkbookNewSheet(object 1, CustomWorkbook, object 2, Worksheet)"},
    {0x612, "OO", "WindowResize(object 1, CustomWorkbook, object 2, Window)"},
    {0x73E, "OO", "SheetFollowHyperlink(object 1, Worksheet, object 2, Hyperlink)"},
    {0xA34, "", "AfterCalculate()"},
    {0xC07, "O", "SheetBeforeDelete(object 1, Worksheet)"},
};

// Some events without parameters still pass a null address and the creator of Window. The web
// extension events pass an id, here 41, in place of the shape they were raised with.
constexpr EventCase kExtendedCases[] = {
    {0x001, "Oi", "DocumentRightsInfo(object 1, WorkbookEx, integer, EventInt) with integer"},
    {0x601, "", "AfterLogin(bare 0, Window)"},
    {0x602, "", "AfterLogout(bare 0, Window)"},
    {0x605, "", "AfterVIPInfoChanged(bare 0, Window)"},
    {0x604, "UTU", "AfterWebExtensionDataRangeChange(bare 41, WebShape, text 2, unknown 3, WEDataRange)"},
    {0x634, "UT", "AfterWebExtensionPropertyChange(bare 41, WebShape, text 2)"},
    {0x606, "", "AfterTaskPaneShow()"},
    {0x607, "", "AfterTaskPaneHidden()"},
    {0x00C, "c", "DocumentBeforeNew() cancellable"},
    {0x00D, "Tc", "DocumentBeforeOpen(text 1) cancellable"},
    {0x009, "OIc", "DocumentBeforeCopy(object 1, CustomWorkbook, i4 2) cancellable"},
    {0x00A, "Oc", "DocumentBeforePaste(object 1, CustomWorkbook) cancellable"},
    {0x00E, "OTT", "FileAfterSave(object 1, CustomWorkbook, text 2, text 3)"},
    {0x011, "OTc", "DropTextEvent(object 1, CustomRange, text 2) cancellable"},
    {0x012, "UB", "WebDialogFocusChange(unknown 1, WebDialog, bool 2)"},
    {0x62F, "OITTB", "LinkedDataTypeConvert(object 1, CustomRange, i4 2, text 3, text 4, bool 5)"},
    {0x630, "O", "LinkedDataTypeRefresh(object 1, LinkedDataTypeEntitysEx)"},
    {0x631, "", "LinkedDataTypeCancel(bare 0, Window)"},
    {0x632, "OITT", "LinkedDataTypeChange(object 1, CustomRange, i4 2, text 3, text 4)"},
    {0x00B, "OO", "DocumentAfterPrint(object 1, CustomWorkbook, object 2, PrintoutPageEx)"},
    {0xC08, "O", "DocumentThemeChange(object 1, CustomWorkbook)"},
};

class EventTable : public Bridge {
protected:
    EventTable() {
        // A firing carries a class as the address of its creator function, so these labels turn
        // the addresses into readable names.
        Label<NjShtCustomWorkbook>("CustomWorkbook");
        Label<NjShtCustomRange>("CustomRange");
        Label<NjShtWorksheet>("Worksheet");
        Label<NjShtWindow>("Window");
        Label<NjShtHyperlink>("Hyperlink");
        Label<NjShtWorkbookEx>("WorkbookEx");
        Label<NjShtLinkedDataTypeEntitysEx>("LinkedDataTypeEntitysEx");
        Label<NjShtPrintoutPageEx>("PrintoutPageEx");
        Label<JSShtWebShape>("WebShape");
        Label<JSWEDataRange>("WEDataRange");
        Label<JSWebDialog>("WebDialog");
        Label<JSApiEventInt>("EventInt");
        labels[reinterpret_cast<int64_t>(&integer)] = "integer";
        // Objects are numbered from 1, like the places in a row, so "object 2" means that the
        // second argument arrived.
        for (size_t i = 0; i < objects.size(); ++i)
            labels[reinterpret_cast<int64_t>(&objects[i])] = std::to_string(i + 1);

        // The shape is a separate object from the one in the event, so the id 41 comes out only if
        // the bridge asks for IWebShape first.
        objects[0].Answers(IWebShape::kIid, webShape);
        host.hostApp.Link(IJSHostApp::WebExtensionService, webExtensions);
        // The three answers differ so that a test can tell the right shape, a wrong one and null
        // apart.
        webExtensions.Serve(IWebExtensionService::IdOf, [this](IWebShape* shape) {
            return shape == webShape.As<IWebShape>() ? 41 : shape ? 0 : -7;
        });
    }

    void ExpectFirings(const EventSource& source, std::span<const EventCase> cases) {
        for (const auto& [id, parameters, firing] : cases) {
            std::vector<NJSVariant> values;
            // The place is worked out from the values gathered so far: the first one gets 1.
            for (const char kind : parameters) values.push_back(ValueFor(kind, static_cast<int>(values.size()) + 1));
            // Raise gets plain VARIANT copies that share strings and objects with values, so
            // values has to live until the call is over.
            EXPECT_EQ(source.Raise(id, {values.begin(), values.end()}), S_OK) << firing;
            // Empties the list for the next row and requires exactly one firing for this one.
            EXPECT_THAT(std::exchange(fired, {}), testing::ElementsAre(firing));
        }
    }

    // Objects can stand in the first three places of a row; a fourth needs a larger array, or the
    // lookup by place throws.
    std::array<FakeObject, 3> objects;
    FakeObject webShape;
    FakeObject webExtensions;
    VARIANT_BOOL cancel = VARIANT_FALSE;
    int32_t integer = 0;

private:
    template <class Class>
    void Label(const char* label) {
        labels[reinterpret_cast<int64_t>(&NJCStaticExtendJsObj<Class>::CreateInstance)] = label;
    }

    NJSVariant ValueFor(char kind, int place) {
        if (kind == 'O') return Dispatch(objects.at(place - 1));
        if (kind == 'U') return NJSVariant().SetObject(ComPtr<IUnknown>::Share(objects.at(place - 1).As()), VT_UNKNOWN);
        if (kind == 'T') return String(QString::number(place).toStdU16String());
        // The place goes in as the raw payload, even for a boolean, so "bool 2" shows that the
        // value passed through without being normalised.
        if (kind == 'B' || kind == 'I') return Tagged(kind == 'B' ? VT_BOOL : VT_I4, place);
        // What is left is c for the flag and i for the integer, both passed as the address of a
        // member, which has a label or is written to.
        return NJSVariant().AssignVariant(kind == 'c' ? ByReference(cancel) : ByReference(integer));
    }
};

TEST_F(EventTable, EveryEventFiresWithItsArguments) {
    Connect();
    ExpectFirings(applicationEvents, kApplicationCases);
    ExpectFirings(extendedEvents, kExtendedCases);
}

TEST_F(EventTable, TheServiceIsAskedForTheIdOfWhatIsNoWebShapeToo) {
    constexpr DISPID kPropertyChange = 0x634;
    Connect();
    // The second object does not answer IWebShape, so the service is asked about null and gives
    // -7. An empty variant takes the same path.
    extendedEvents.Raise(kPropertyChange, {Dispatch(objects[1]), String(u"a")});
    extendedEvents.Raise(kPropertyChange, {VARIANT{}, String(u"a")});
    host.hostApp.Serve(IJSHostApp::WebExtensionService, [] { return nullptr; });
    // This object does have a shape, so the id of -1 is due to the missing service alone.
    extendedEvents.Raise(kPropertyChange, {Dispatch(objects[0]), String(u"a")});
    using testing::HasSubstr;
    EXPECT_THAT(fired, testing::ElementsAre(HasSubstr("(bare -7, "), HasSubstr("(bare -7, "), HasSubstr("(bare -1, ")));
}

TEST_F(EventTable, TheNamesAreRegisteredBeforeTheConnectionsAreMade) {
    // These two come on top of the tables. The first has no row there, while LinkedDataTypeChange
    // has one and is thus expected twice, which is why a multiset is compared.
    std::multiset<std::string> expected = {"AfterWebExtWatchingDataUpdated", "LinkedDataTypeChange"};
    for (const auto cases : {std::span<const EventCase>(kApplicationCases), {kExtendedCases}}) {
        for (const EventCase& event : cases) expected.emplace(event.firing.substr(0, event.firing.find('(')));
    }
    std::multiset<std::string> names;
    FakeObject registrar;
    registrar.Serve(IJSEventRegistrar::RegisterEvent, [&](const QString& name) {
        // The log is still empty as long as no connection point has been advised, so this checks
        // the order.
        EXPECT_TRUE(log.empty());
        names.insert(name.toStdString());
    });
    // The second call must register nothing, or the names would be there twice.
    for (int i = 0; i < 2; ++i) host.service->RegisterAppEvents(registrar.As<IJSEventRegistrar>());
    EXPECT_EQ(names, expected);
}

}  // namespace
