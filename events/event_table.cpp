/*
 * Describes each application event by its id, its script name and the kinds of its parameters, and
 * lists the names that the host is told. The two event tables are handed out as spans, in which a
 * connection looks up the id of an incoming call; the parameter kinds then decide how the values
 * are checked and turned into arguments. The name found there is the one under which the event is
 * fired, so a renamed event has to change in its table and in the list of registered names alike.
 */
#include "events/event_table.h"

#include "extended/classes.h"
#include "extended/webshape/web_data.h"
#include "extended/webshape/web_shape.h"
#include "platform/web_dialog.h"
#include "runtime/classes.h"
#include "runtime/qt_text.h"

namespace {

using Kind = EventParameterKind;

// The address of a class's factory function, as a constant that the tables below can hold at
// compile time.
template <class Class>
constexpr JSApiCreator kCreator = &NJCStaticExtendJsObj<Class>::CreateInstance;

// Sheets and windows reach listeners as the plain classes, workbooks and ranges as the customised ones.
constexpr EventParameter Workbook{Kind::Object, kCreator<NjShtCustomWorkbook>};
constexpr EventParameter Range{Kind::Object, kCreator<NjShtCustomRange>};
constexpr EventParameter Sheet{Kind::Object, kCreator<NjShtWorksheet>};
constexpr EventParameter Window{Kind::Object, kCreator<NjShtWindow>};
constexpr EventParameter Hyperlink{Kind::Object, kCreator<NjShtHyperlink>};
constexpr EventParameter WorkbookEx{Kind::Object, kCreator<NjShtWorkbookEx>};
constexpr EventParameter LinkedEntities{Kind::Object, kCreator<NjShtLinkedDataTypeEntitysEx>};
constexpr EventParameter PrintoutPage{Kind::Object, kCreator<NjShtPrintoutPageEx>};
// This and the next parameter are of the kind Interface, so they are passed on as VT_UNKNOWN
// objects and not as IDispatch.
constexpr EventParameter DataRange{Kind::Interface, kCreator<JSWEDataRange>};
constexpr EventParameter WebDialog{Kind::Interface, kCreator<JSWebDialog>};
// The creator gets the id of the shape, not a pointer to it.
constexpr EventParameter WebShape{Kind::WebShape, kCreator<JSShtWebShape>};
// From here on the parameters have no creator, so the plain values among them take one argument
// each. LinkedDataTypeConvert, with a range, an integer, two texts and a boolean, gives six
// arguments for five parameters.
constexpr EventParameter Text{Kind::Text};
constexpr EventParameter Bool{Kind::Boolean};
constexpr EventParameter Int32{Kind::Integer};
constexpr EventParameter Cancel{Kind::CancelFlag};
// No creator is given here, because FireWithInteger appends the integer and its creator itself,
// after all other arguments.
constexpr EventParameter EventInt{Kind::EventInteger};

// The count is taken from the parameters given, and the rest of the array keeps its defaults. For
// SheetChange it is 2, and places 2 to 4 are never read. More than five parameters do not compile.
consteval AppEvent Event(DISPID id, const char16_t* name, std::same_as<EventParameter> auto... parameters) {
    return {id, name, {parameters...}, sizeof...(parameters)};
}

// The application passes no values for such an event, so a call that brings one is refused.
// Listeners still get two arguments, the core value 0 and the creator of a window.
consteval AppEvent EventWithEmptyWindow(DISPID id, const char16_t* name) {
    return {id, name, {}, 0, Window.creator};
}

// Ids must be unique within a table, since the search stops at the first match. The order of the
// rows has no effect, but that of the parameters has: it must be the one in which the application
// declares them, as positional values are matched by place alone.
constexpr AppEvent kApplicationEvents[] = {
    Event(0x61D, u"NewWorkbook", Workbook),
    Event(0x61F, u"WorkbookOpen", Workbook),
    Event(0x622, u"WorkbookBeforeClose", Workbook, Cancel),
    Event(0x623, u"WorkbookBeforeSave", Workbook, Bool, Cancel),
    Event(0x624, u"WorkbookBeforePrint", Workbook, Cancel),
    Event(0xB5F, u"WorkbookAfterSave", Workbook, Bool),
    Event(0x616, u"SheetSelectionChange", Sheet, Range),
    Event(0x61C, u"SheetChange", Sheet, Range),
    Event(0x619, u"SheetActivate", Sheet),
    Event(0x61A, u"SheetDeactivate", Sheet),
    Event(0x614, u"WindowActivate", Workbook, Window),
    Event(0x615, u"WindowDeactivate", Workbook, Window),
    Event(0x617, u"SheetBeforeDoubleClick", Sheet, Range, Cancel),
    Event(0x618, u"SheetBeforeRightClick", Sheet, Range, Cancel),
    Event(0x61B, u"SheetCalculate", Sheet),
    Event(0x620, u"WorkbookActivate", Workbook),
    Event(0x621, u"WorkbookDeactivate", Workbook),
    Event(0x625, u"WorkbookNewSheet", Workbook, Sheet),
    Event(0x612, u"WindowResize", Workbook, Window),
    Event(0x73E, u"SheetFollowHyperlink", Sheet, Hyperlink),
    Event(0xA34, u"AfterCalculate"),
    Event(0xC07, u"SheetBeforeDelete", Sheet),
};

// Ids are looked up only within the table of their own connection, so they need not differ from
// those above. LinkedDataTypeConvert fills all five places of kMaxEventParameters; a longer event
// needs a higher limit.
constexpr AppEvent kExtendedEvents[] = {
    Event(0x001, u"DocumentRightsInfo", WorkbookEx, EventInt),
    EventWithEmptyWindow(0x601, u"AfterLogin"),
    EventWithEmptyWindow(0x602, u"AfterLogout"),
    EventWithEmptyWindow(0x605, u"AfterVIPInfoChanged"),
    Event(0x604, u"AfterWebExtensionDataRangeChange", WebShape, Text, DataRange),
    Event(0x634, u"AfterWebExtensionPropertyChange", WebShape, Text),
    Event(0x606, u"AfterTaskPaneShow"),
    Event(0x607, u"AfterTaskPaneHidden"),
    Event(0x00C, u"DocumentBeforeNew", Cancel),
    Event(0x00D, u"DocumentBeforeOpen", Text, Cancel),
    Event(0x009, u"DocumentBeforeCopy", Workbook, Int32, Cancel),
    Event(0x00A, u"DocumentBeforePaste", Workbook, Cancel),
    Event(0x00E, u"FileAfterSave", Workbook, Text, Text),
    Event(0x011, u"DropTextEvent", Range, Text, Cancel),
    Event(0x012, u"WebDialogFocusChange", WebDialog, Bool),
    Event(0x62F, u"LinkedDataTypeConvert", Range, Int32, Text, Text, Bool),
    Event(0x630, u"LinkedDataTypeRefresh", LinkedEntities),
    EventWithEmptyWindow(0x631, u"LinkedDataTypeCancel"),
    Event(0x632, u"LinkedDataTypeChange", Range, Int32, Text, Text),
    Event(0x00B, u"DocumentAfterPrint", Workbook, PrintoutPage),
    Event(0xC08, u"DocumentThemeChange", Workbook),
};

// In the order in which hosts expect them, which is not that of the tables.
constexpr const char16_t* kRegisteredNames[] = {
    u"WorkbookOpen",
    u"NewWorkbook",
    u"WorkbookBeforeSave",
    u"WorkbookAfterSave",
    u"WorkbookBeforeClose",
    u"WorkbookBeforePrint",
    u"SheetSelectionChange",
    u"SheetChange",
    u"SheetActivate",
    u"SheetDeactivate",
    u"WindowActivate",
    u"WindowDeactivate",
    u"SheetBeforeDoubleClick",
    u"SheetBeforeRightClick",
    u"SheetCalculate",
    u"WorkbookActivate",
    u"WorkbookDeactivate",
    u"WorkbookNewSheet",
    u"WindowResize",
    u"SheetFollowHyperlink",
    u"AfterCalculate",
    u"SheetBeforeDelete",
    u"DocumentRightsInfo",
    u"AfterLogin",
    u"AfterLogout",
    u"AfterVIPInfoChanged",
    u"AfterWebExtensionDataRangeChange",
    u"AfterWebExtensionPropertyChange",
    u"AfterWebExtWatchingDataUpdated",  // scripts may listen, but nothing fires it
    u"AfterTaskPaneShow",
    u"AfterTaskPaneHidden",
    u"DocumentBeforeNew",
    u"DocumentBeforeOpen",
    u"DocumentBeforeCopy",
    u"DocumentBeforePaste",
    u"FileAfterSave",
    u"LinkedDataTypeConvert",
    u"LinkedDataTypeRefresh",
    u"LinkedDataTypeCancel",
    u"LinkedDataTypeChange",
    u"LinkedDataTypeChange",  // registered twice
    u"DocumentAfterPrint",
    u"DocumentThemeChange",
    u"DropTextEvent",
    u"WebDialogFocusChange",
};

}  // namespace

std::span<const AppEvent> ApplicationEvents() {
    // Both tables are constants with static storage, so a connection may keep the span for as long
    // as the program runs.
    return kApplicationEvents;
}

std::span<const AppEvent> ExtendedEvents() {
    return kExtendedEvents;
}

void RegisterAppEventNames(IJSEventRegistrar* registrar) {
    if (!registrar) return;
    // Names are passed on one by one in list order, and a repeated name is registered again.
    for (const char16_t* name : kRegisteredNames) IJSEventRegistrar::RegisterEvent(registrar, ToQString(name));
}
