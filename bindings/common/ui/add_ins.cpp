// COM add-ins and what they bring to the user interface: custom task panes and the ribbon.
#include "runtime/table.h"

using namespace table;

// Describes COM add-ins, custom task panes and the ribbon. The collection leads to single add-ins,
// a consumer is handed a factory that creates panes, and the ribbon classes supply and refresh its
// content. The add-in tables derive from NjCmnMsoDispObj and start at member 2 and entry 9; the
// others have no such base and start at 0 and 7. Entry 11 has no row in the collection.
constexpr Row kCOMAddIns[] = {
    Method(2, u"Item", Entry{9}, In(u"Index"), Returns(Object<NjCmnCOMAddIn>)),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Update", Entry{12}),
    ReadOnly(5, u"Parent", Entry{13}, AnyObject),
    Method(6, u"SetAppModal", Entry{14}, In(u"varfModal", Bool)),
};
DEFINE_DERIVED_BINDING(NjCmnCOMAddIns, NjCmnMsoDispObj, kCOMAddIns);

// The three writable members all name their value RetValue, though its type differs: Text, Bool
// and any object.
constexpr Row kCOMAddIn[] = {
    ReadWrite(2, u"Description", Entry{9, 10}, Value(u"RetValue", Text)),
    ReadOnly(3, u"ProgId", Entry{11}, Text),
    ReadOnly(4, u"Guid", Entry{12}, Text),
    ReadWrite(5, u"Connect", Entry{13, 14}, Value(u"RetValue", Bool)),
    ReadWrite(6, u"Object", Entry{15, 16}, Value(u"RetValue", AnyObject)),
    ReadOnly(7, u"Parent", Entry{17}, AnyObject),
};
DEFINE_DERIVED_BINDING(NjCmnCOMAddIn, NjCmnMsoDispObj, kCOMAddIn);

// The title is given here once, since Title on the finished pane is read-only.
constexpr Row kCTPFactory[] = {
    Method(0, u"CreateCTP", Entry{7}, In(u"CTPAxID", Text), In(u"CTPTitle", Text), Optional(u"CTPParentWindow"),
           Returns(Object<NjCmnCustomTaskPane>)),
};
DEFINE_BINDING(NjCmnCTPFactory, kCTPFactory);

// Visible is a Bool here, not the NjCmnMsoTriState common among the drawing tables.
constexpr Row kCustomTaskPane[] = {
    ReadOnly(0, u"Title", Entry{7}, Text),
    ReadOnly(1, u"Application", Entry{8}, AnyObject),
    ReadOnly(2, u"Window", Entry{9}, AnyObject),
    ReadWrite(3, u"Visible", Entry{10, 11}, Value(u"prop", Bool)),
    ReadOnly(4, u"ContentControl", Entry{12}, AnyObject),
    ReadWrite(5, u"Height", Entry{13, 14}, Value(u"prop", MachineInt)),
    ReadWrite(6, u"Width", Entry{15, 16}, Value(u"prop", MachineInt)),
    ReadWrite(7, u"DockPosition", Entry{17, 18}, Value(u"prop", Enum<NjCmnMsoCTPDockPosition>)),
    ReadWrite(8, u"DockPositionRestrict", Entry{19, 20}, Value(u"prop", Enum<NjCmnMsoCTPDockPositionRestrict>)),
    Method(9, u"Delete", Entry{21}),
};
DEFINE_BINDING(NjCmnCustomTaskPane, kCustomTaskPane);

// The factory arrives as an argument of this call, so CreateCTP can be used only after it.
constexpr Row kCustomTaskPaneConsumer[] = {
    Method(0, u"CTPFactoryAvailable", Entry{7}, In(u"CTPFactoryInst", Object<NjCmnCTPFactory>)),
};
DEFINE_BINDING(NjCmnCustomTaskPaneConsumer, kCustomTaskPaneConsumer);

constexpr Row kRibbonControl[] = {
    ReadOnly(0, u"Id", Entry{7}, Text),
    ReadOnly(1, u"Context", Entry{8}, AnyObject),
    ReadOnly(2, u"Tag", Entry{9}, Text),
};
DEFINE_BINDING(NjCmnRibbonControl, kRibbonControl);

constexpr Row kRibbonExtensibility[] = {
    Method(0, u"GetCustomUI", Entry{7}, In(u"RibbonID", Text), Returns(Text)),
};
DEFINE_BINDING(NjCmnRibbonExtensibility, kRibbonExtensibility);

// ActivateTabQ is the one method here that needs a namespace besides the control's id.
constexpr Row kRibbonUI[] = {
    Method(0, u"Invalidate", Entry{7}),
    Method(1, u"InvalidateControl", Entry{8}, In(u"ControlID", Text)),
    Method(2, u"InvalidateControlMso", Entry{9}, In(u"ControlID", Text)),
    Method(3, u"ActivateTab", Entry{10}, In(u"ControlID", Text)),
    Method(4, u"ActivateTabMso", Entry{11}, In(u"ControlID", Text)),
    Method(5, u"ActivateTabQ", Entry{12}, In(u"ControlID", Text), In(u"Namespace", Text)),
};
DEFINE_BINDING(NjCmnRibbonUI, kRibbonUI);
