// Command bars, their controls and the four kinds of control.
#include "platform/command_bars.h"
#include "runtime/table.h"

using namespace table;

namespace {

// Declared as a control, and typed as the kind of control that it is.
constexpr auto kAnyControl = Object<NjCmnCommandBarControl>.TypedAtRunTime();

// The entry has no output. Scripts get whether it succeeded, also beside a failure.
HRESULT SetEnabledMso(const MemberCall& call) {
    // Arguments are read by position, so 0 and 1 and their types must agree with the idMso and
    // Enabled parameters in this member's row. The status is kept instead of returned at once
    // because both the script's result and the returned code are derived from it.
    const HRESULT status =
        ICommandBars::SetEnabledMso(call.Self<ICommandBars>(), call.Argument<BSTR>(0), call.Argument<VARIANT_BOOL>(1));
    // The result is set before the return so that it is there on both paths. The conversion
    // matters because a VARIANT_BOOL holds true as -1, not as the 1 of a C++ bool.
    call.result->SetBool(ToVariantBool(Succeeded(status)));
    // A failure code passes through unchanged, and success codes are folded into S_OK. S_FALSE,
    // for example, gives the script true and returns S_OK, while E_FAIL gives false and returns
    // E_FAIL.
    return Failed(status) ? status : S_OK;
}

}  // namespace

// Slots mostly follow the rows, but not without gaps: MenuAnimationStyle ends at 22 and Parent is
// at 24, and ReleaseFocus is at 25 with AdaptiveMenus at 28. A slot therefore can't be worked out
// by counting rows. SetEnabledMso sits between slots 46 and 48 but names a Body instead of an
// Entry, so its call goes through the function above, which also supplies the Boolean result that
// its row does not declare.
constexpr Row kCommandBars[] = {
    ReadOnly(2, u"ActionControl", Entry{9}, kAnyControl),
    ReadOnly(3, u"ActiveMenuBar", Entry{10}, Object<NjCmnCommandBar>),
    Method(4, u"Add", Entry{11}, Optional(u"Name"), Optional(u"Position"), Optional(u"MenuBar"), Optional(u"Temporary"),
           Returns(Object<NjCmnCommandBar>)),
    ReadOnly(5, u"Count", Entry{12}, MachineInt),
    ReadWrite(6, u"DisplayTooltips", Entry{13, 14}, Value(u"pvarfDisplayTooltips", Bool)),
    ReadWrite(7, u"DisplayKeysInTooltips", Entry{15, 16}, Value(u"pvarfDisplayKeys", Bool)),
    Method(8, u"FindControl", Entry{17}, Optional(u"Type"), Optional(u"Id"), Optional(u"Tag"), Optional(u"Visible"),
           Returns(kAnyControl)),
    Method(9, u"Item", Entry{18}, In(u"Index"), Returns(Object<NjCmnCommandBar>)),
    ReadWrite(10, u"LargeButtons", Entry{19, 20}, Value(u"pvarfLargeButtons", Bool)),
    ReadWrite(11, u"MenuAnimationStyle", Entry{21, 22}, Value(u"pma", Enum<NjCmnMsoMenuAnimation>)),
    ReadOnly(12, u"Parent", Entry{24}, AnyObject),
    Method(13, u"ReleaseFocus", Entry{25}),
    ReadWrite(14, u"AdaptiveMenus", Entry{28, 29}, Value(u"pvarfAdaptiveMenus", Bool)),
    Method(15, u"FindControls", Entry{30}, Optional(u"Type"), Optional(u"Id"), Optional(u"Tag"), Optional(u"Visible"),
           Returns(Object<NjCmnCommandBarControls>)),
    Method(16, u"AddEx", Entry{31}, Optional(u"TbidOrName"), Optional(u"Position"), Optional(u"MenuBar"),
           Optional(u"Temporary"), Optional(u"TbtrProtection"), Returns(Object<NjCmnCommandBar>)),
    ReadWrite(17, u"DisplayFonts", Entry{32, 33}, Value(u"pvarfDisplayFonts", Bool)),
    ReadWrite(18, u"DisableCustomize", Entry{34, 35}, Value(u"pvarfDisableCustomize", Bool)),
    ReadWrite(19, u"DisableAskAQuestionDropdown", Entry{36, 37}, Value(u"pvarfDisableAskAQuestionDropdown", Bool)),
    Method(20, u"ExecuteMso", Entry{38}, In(u"idMso", Text)),
    Method(21, u"GetEnabledMso", Entry{39}, In(u"idMso", Text), Returns(Bool)),
    Method(22, u"GetVisibleMso", Entry{40}, In(u"idMso", Text), Returns(Bool)),
    Method(23, u"GetPressedMso", Entry{41}, In(u"idMso", Text), Returns(Bool)),
    Method(24, u"GetLabelMso", Entry{42}, In(u"idMso", Text), Returns(Text)),
    Method(25, u"GetScreentipMso", Entry{43}, In(u"idMso", Text), Returns(Text)),
    Method(26, u"GetSupertipMso", Entry{44}, In(u"idMso", Text), Returns(Text)),
    Method(27, u"GetImageMso", Entry{45}, In(u"idMso", Text), In(u"Width", MachineInt), In(u"Height", MachineInt),
           Returns(AnyObject)),
    Method(28, u"CommitRenderingTransaction", Entry{46}, In(u"hwnd", Int32)),
    Method(29, u"SetEnabledMso", Body{SetEnabledMso}, In(u"idMso", Text), In(u"Enabled", Bool)),
    Method(30, u"SetVisibleMso", Entry{48}, In(u"idMso", Text), In(u"Visible", Bool)),
    Method(31, u"ExecuteMsoEx", Entry{49}, In(u"idMso", Text), In(u"prop")),
};
// The members that return a control, ActionControl and FindControl, use kAnyControl, so a script
// that finds a combo box gets the combo box members as well as the common ones. FindControls
// returns a whole collection, whose Item then types each control in the same way.
DEFINE_DERIVED_BINDING(NjCmnCommandBars, NjCmnMsoDispObj, kCommandBars);

// Rows start at 20 and slots at 30 because the accessible base, NjCmnMsoOleAccDispObj, comes first
// with far more members than NjCmnMsoDispObj. From there the slots run unbroken to 67, each get
// just before its put. Adding or dropping a slot in the middle would shift the calls of the later
// rows onto their neighbours.
constexpr Row kCommandBar[] = {
    ReadOnly(20, u"BuiltIn", Entry{30}, Bool),
    ReadWrite(21, u"Context", Entry{31, 32}, Value(u"pbstrContext", Text)),
    ReadOnly(22, u"Controls", Entry{33}, Object<NjCmnCommandBarControls>),
    Method(23, u"Delete", Entry{34}),
    ReadWrite(24, u"Enabled", Entry{35, 36}, Value(u"pvarfEnabled", Bool)),
    Method(25, u"FindControl", Entry{37}, Optional(u"Type"), Optional(u"Id"), Optional(u"Tag"), Optional(u"Visible"),
           Optional(u"Recursive"), Returns(kAnyControl)),
    ReadWrite(26, u"Height", Entry{38, 39}, Value(u"pdy", MachineInt)),
    ReadOnly(27, u"Index", Entry{40}, MachineInt),
    ReadOnly(28, u"InstanceId", Entry{41}, Int32),
    ReadWrite(29, u"Left", Entry{42, 43}, Value(u"pxpLeft", MachineInt)),
    ReadWrite(30, u"Name", Entry{44, 45}, Value(u"pbstrName", Text)),
    ReadWrite(31, u"NameLocal", Entry{46, 47}, Value(u"pbstrNameLocal", Text)),
    ReadOnly(32, u"Parent", Entry{48}, AnyObject),
    ReadWrite(33, u"Position", Entry{49, 50}, Value(u"ppos", Enum<NjCmnMsoBarPosition>)),
    ReadWrite(34, u"RowIndex", Entry{51, 52}, Value(u"piRow", MachineInt)),
    ReadWrite(35, u"Protection", Entry{53, 54}, Value(u"pprot", Enum<NjCmnMsoBarProtection>)),
    Method(36, u"Reset", Entry{55}),
    Method(37, u"ShowPopup", Entry{56}, Optional(u"x"), Optional(u"y")),
    ReadWrite(38, u"Top", Entry{57, 58}, Value(u"pypTop", MachineInt)),
    ReadOnly(39, u"Type", Entry{59}, Enum<NjCmnMsoBarType>),
    ReadWrite(40, u"Visible", Entry{60, 61}, Value(u"pvarfVisible", Bool)),
    ReadWrite(41, u"Width", Entry{62, 63}, Value(u"pdx", MachineInt)),
    ReadWrite(42, u"AdaptiveMenu", Entry{64, 65}, Value(u"pvarfAdaptiveMenu", Bool)),
    ReadOnly(43, u"Id", Entry{66}, MachineInt),
    ReadOnly(44, u"InstanceIdPtr", Entry{67}, Variant),
};
// A bar leads to its controls through Controls, and the collection's Parent leads back to the bar.
// InstanceId is a 32-bit number, while InstanceIdPtr is a Variant in the last slot, so the two are
// not interchangeable as types.
DEFINE_DERIVED_BINDING(NjCmnCommandBar, NjCmnMsoOleAccDispObj, kCommandBar);

// Add, Item and the collection's other members have fixed slots with a gap: Item is at 11 and
// Parent at 13. Item's index has no declared type, unlike the MachineInt index of the balloon
// collections, so it is not limited to a number by this table. There is no Delete here; a control
// is deleted through its own Delete member.
constexpr Row kCommandBarControls[] = {
    Method(2, u"Add", Entry{9}, Optional(u"Type"), Optional(u"Id"), Optional(u"Parameter"), Optional(u"Before"),
           Optional(u"Temporary"), Returns(kAnyControl)),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(kAnyControl)),
    ReadOnly(5, u"Parent", Entry{13}, Object<NjCmnCommandBar>),
};
DEFINE_DERIVED_BINDING(NjCmnCommandBarControls, NjCmnMsoDispObj, kCommandBarControls);

// These are the members that the four kinds of control share. Left and Top have a get slot and no
// put slot, although both can be written on a bar; Height and Width can be written on either. Copy
// and Move return a control typed at run time, because the control may be of any kind. The seven
// Reserved rows take up slots 76 to 82 and rows 51 to 57, and the kinds below count on from them.
constexpr Row kCommandBarControl[] = {
    ReadWrite(20, u"BeginGroup", Entry{30, 31}, Value(u"pvarfBeginGroup", Bool)),
    ReadOnly(21, u"BuiltIn", Entry{32}, Bool),
    ReadWrite(22, u"Caption", Entry{33, 34}, Value(u"pbstrCaption", Text)),
    ReadOnly(23, u"Control", Entry{35}, AnyObject),
    Method(24, u"Copy", Entry{36}, Optional(u"Bar"), Optional(u"Before"), Returns(kAnyControl)),
    Method(25, u"Delete", Entry{37}, Optional(u"Temporary")),
    ReadWrite(26, u"DescriptionText", Entry{38, 39}, Value(u"pbstrText", Text)),
    ReadWrite(27, u"Enabled", Entry{40, 41}, Value(u"pvarfEnabled", Bool)),
    Method(28, u"Execute", Entry{42}),
    ReadWrite(29, u"Height", Entry{43, 44}, Value(u"pdy", MachineInt)),
    ReadWrite(30, u"HelpContextId", Entry{45, 46}, Value(u"pid", MachineInt)),
    ReadWrite(31, u"HelpFile", Entry{47, 48}, Value(u"pbstrFilename", Text)),
    ReadOnly(32, u"Id", Entry{49}, MachineInt),
    ReadOnly(33, u"Index", Entry{50}, MachineInt),
    ReadOnly(34, u"InstanceId", Entry{51}, Int32),
    Method(35, u"Move", Entry{52}, Optional(u"Bar"), Optional(u"Before"), Returns(kAnyControl)),
    ReadOnly(36, u"Left", Entry{53}, MachineInt),
    ReadWrite(37, u"OLEUsage", Entry{54, 55}, Value(u"pcou", Enum<NjCmnMsoControlOLEUsage>)),
    ReadWrite(38, u"OnAction", Entry{56, 57}, Value(u"pbstrOnAction", Text)),
    ReadOnly(39, u"Parent", Entry{58}, Object<NjCmnCommandBar>),
    ReadWrite(40, u"Parameter", Entry{59, 60}, Value(u"pbstrParam", Text)),
    ReadWrite(41, u"Priority", Entry{61, 62}, Value(u"pnPri", MachineInt)),
    Method(42, u"Reset", Entry{63}),
    Method(43, u"SetFocus", Entry{64}),
    ReadWrite(44, u"Tag", Entry{65, 66}, Value(u"pbstrTag", Text)),
    ReadWrite(45, u"TooltipText", Entry{67, 68}, Value(u"pbstrTooltip", Text)),
    ReadOnly(46, u"Top", Entry{69}, MachineInt),
    ReadOnly(47, u"Type", Entry{70}, Enum<NjCmnMsoControlType>),
    ReadWrite(48, u"Visible", Entry{71, 72}, Value(u"pvarfVisible", Bool)),
    ReadWrite(49, u"Width", Entry{73, 74}, Value(u"pdx", MachineInt)),
    ReadOnly(50, u"IsPriorityDropped", Entry{75}, Bool),
    Method(51, u"Reserved1", Entry{76}),
    Method(52, u"Reserved2", Entry{77}),
    Method(53, u"Reserved3", Entry{78}),
    Method(54, u"Reserved4", Entry{79}),
    Method(55, u"Reserved5", Entry{80}),
    Method(56, u"Reserved6", Entry{81}),
    Method(57, u"Reserved7", Entry{82}),
};
// Four bindings below use this one as their base and open at row 58 and slot 83, right after
// Reserved7. A row added or removed here would put their numbers out of step, so the four tables
// would have to move with it.
DEFINE_DERIVED_BINDING(NjCmnCommandBarControl, NjCmnMsoOleAccDispObj, kCommandBarControl);

// Row 58 and slot 83 mean BuiltInFace here, AddItem on a combo box, CommandBar on a popup and
// ControlCLSID on an ActiveX control. The number has a meaning only together with the interface,
// so a call must go through the binding of the control's actual kind. Picture and Mask are queried
// for IPictureDisp because a COM pointer to one interface can't stand in for a pointer to another.
constexpr Row kCommandBarButton[] = {
    ReadWrite(58, u"BuiltInFace", Entry{83, 84}, Value(u"pvarfBuiltIn", Bool)),
    Method(59, u"CopyFace", Entry{85}),
    ReadWrite(60, u"FaceId", Entry{86, 87}, Value(u"pid", MachineInt)),
    Method(61, u"PasteFace", Entry{88}),
    ReadWrite(62, u"ShortcutText", Entry{89, 90}, Value(u"pbstrText", Text)),
    ReadWrite(63, u"State", Entry{91, 92}, Value(u"pstate", Enum<NjCmnMsoButtonState>)),
    ReadWrite(64, u"Style", Entry{93, 94}, Value(u"pstyle", Enum<NjCmnMsoButtonStyle>)),
    ReadWrite(65, u"HyperlinkType", Entry{95, 96}, Value(u"phlType", Enum<NjCmnMsoCommandBarButtonHyperlinkType>)),
    ReadWrite(66, u"Picture", Entry{97, 98}, Value(u"ppdispPicture", AnyObject.QueriedFor(IID_IPictureDisp))),
    ReadWrite(67, u"Mask", Entry{99, 100}, Value(u"ppipictdispMask", AnyObject.QueriedFor(IID_IPictureDisp))),
    ReadOnly(68, u"InstanceIdPtr", Entry{101}, Variant),
};
// The base is the control binding and not NjCmnMsoOleAccDispObj directly. That is what gives a
// button Caption, Execute and the other common members at rows 20 to 57, ahead of its own rows 58
// to 68.
DEFINE_DERIVED_BINDING(NjCmnCommandBarButton, NjCmnCommandBarControl, kCommandBarButton);

// List is a property with an argument, so GetOrPut covers both directions in one row: slot 89
// reads the text at an index, and slot 90 takes the index followed by the new text. AddItem's
// index is optional, but RemoveItem's is required. Style uses a combo box enum here, and the
// button's Style has another, so their values must not be mixed.
constexpr Row kCommandBarComboBox[] = {
    Method(58, u"AddItem", Entry{83}, In(u"Text", Text), Optional(u"Index")),
    Method(59, u"Clear", Entry{84}),
    ReadWrite(60, u"DropDownLines", Entry{85, 86}, Value(u"pcLines", MachineInt)),
    ReadWrite(61, u"DropDownWidth", Entry{87, 88}, Value(u"pdx", MachineInt)),
    GetOrPut(62, u"List", Entry{89, 90}, In(u"Index", MachineInt), Value(u"pbstrItem", Text)),
    ReadOnly(63, u"ListCount", Entry{91}, MachineInt),
    ReadWrite(64, u"ListHeaderCount", Entry{92, 93}, Value(u"pcItems", MachineInt)),
    ReadWrite(65, u"ListIndex", Entry{94, 95}, Value(u"pi", MachineInt)),
    Method(66, u"RemoveItem", Entry{96}, In(u"Index", MachineInt)),
    ReadWrite(67, u"Style", Entry{97, 98}, Value(u"pstyle", Enum<NjCmnMsoComboStyle>)),
    ReadWrite(68, u"Text", Entry{99, 100}, Value(u"pbstrText", Text)),
    ReadOnly(69, u"InstanceIdPtr", Entry{101}, Variant),
};
// InstanceIdPtr is at slot 101 for a button too, but its row is 69 here and 68 there, because the
// combo box has one more row ahead of it. Equal slots therefore do not imply equal row numbers.
DEFINE_DERIVED_BINDING(NjCmnCommandBarComboBox, NjCmnCommandBarControl, kCommandBarComboBox);

// A popup holds a bar of its own: CommandBar returns it, and Controls returns a control collection
// of the same type as a bar's. Code that walks a menu tree can go from a popup to its Controls and
// repeat the step for popups found inside.
constexpr Row kCommandBarPopup[] = {
    ReadOnly(58, u"CommandBar", Entry{83}, Object<NjCmnCommandBar>),
    ReadOnly(59, u"Controls", Entry{84}, Object<NjCmnCommandBarControls>),
    ReadWrite(60, u"OLEMenuGroup", Entry{85, 86}, Value(u"pomg", Enum<NjCmnMsoOLEMenuGroup>)),
    ReadOnly(61, u"InstanceIdPtr", Entry{87}, Variant),
};
DEFINE_DERIVED_BINDING(NjCmnCommandBarPopup, NjCmnCommandBarControl, kCommandBarPopup);

// QueryControlInterface takes the interface ID as text and stores its result as IUnknown, since an
// interface asked for by ID need not derive from IDispatch. InitWith has None in the get place, so
// 88 is its put slot; writing Entry{88} instead would turn it into a getter.
constexpr Row kCommandBarActiveX[] = {
    ReadWrite(58, u"ControlCLSID", Entry{83, 84}, Value(u"pbstrClsid", Text)),
    Method(59, u"QueryControlInterface", Entry{85}, In(u"bstrIid", Text), Returns(AnyObject.StoredAsUnknown())),
    Method(60, u"SetInnerObjectFactory", Entry{86}, In(u"pUnk", AnyObject)),
    Method(61, u"EnsureControl", Entry{87}),
    // Write-only, and hosts are told no name for its value.
    ReadWrite(62, u"InitWith", Entry{None, 88}, Value(nullptr, AnyObject)),
    ReadOnly(63, u"InstanceIdPtr", Entry{89}, Variant),
};
// Slots 83 to 89 are all in use: 88 belongs to the write-only InitWith, so InstanceIdPtr follows
// at 89. The same member is at 87 on a popup and 101 on a button.
DEFINE_DERIVED_BINDING(NjCmnCommandBarActiveX, NjCmnCommandBarControl, kCommandBarActiveX);
