// Help: the assistant, the help service and the answer wizard.
#include "runtime/table.h"

using namespace table;

// Most put entries lie before their get entries, but not all.
constexpr Row kAssistant[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Move", Entry{10}, In(u"xLeft", MachineInt), In(u"yTop", MachineInt)),
    ReadWrite(4, u"Top", Entry{12, 11}, Value(u"pyTop", MachineInt)),
    ReadWrite(5, u"Left", Entry{14, 13}, Value(u"pxLeft", MachineInt)),
    Method(6, u"Help", Entry{15}),
    Method(7, u"StartWizard", Entry{16}, In(u"On", Bool), In(u"Callback", Text), In(u"PrivateX", Int32),
           Optional(u"Animation"), Optional(u"CustomTeaser"), Optional(u"Top"), Optional(u"Left"), Optional(u"Bottom"),
           Optional(u"Right"), Returns(Int32)),
    Method(8, u"EndWizard", Entry{17}, In(u"WizardID", Int32), In(u"varfSuccess", Bool), Optional(u"Animation")),
    Method(9, u"ActivateWizard", Entry{18}, In(u"WizardID", Int32), In(u"act", Enum<NjCmnMsoWizardActType>),
           Optional(u"Animation")),
    Method(10, u"ResetTips", Entry{19}),
    ReadOnly(11, u"NewBalloon", Entry{20}, Object<NjCmnBalloon>),
    ReadOnly(12, u"BalloonError", Entry{21}, Enum<NjCmnMsoBalloonErrorType>),
    ReadWrite(13, u"Visible", Entry{22, 23}, Value(u"pvarfVisible", Bool)),
    ReadWrite(14, u"Animation", Entry{24, 25}, Value(u"pfca", Enum<NjCmnMsoAnimationType>)),
    ReadWrite(15, u"Reduced", Entry{26, 27}, Value(u"pvarfReduced", Bool)),
    ReadWrite(16, u"AssistWithHelp", Entry{29, 28}, Value(u"pvarfAssistWithHelp", Bool)),
    ReadWrite(17, u"AssistWithWizards", Entry{31, 30}, Value(u"pvarfAssistWithWizards", Bool)),
    ReadWrite(18, u"AssistWithAlerts", Entry{33, 32}, Value(u"pvarfAssistWithAlerts", Bool)),
    ReadWrite(19, u"MoveWhenInTheWay", Entry{35, 34}, Value(u"pvarfMove", Bool)),
    ReadWrite(20, u"Sounds", Entry{37, 36}, Value(u"pvarfSounds", Bool)),
    ReadWrite(21, u"FeatureTips", Entry{39, 38}, Value(u"pvarfFeatures", Bool)),
    ReadWrite(22, u"MouseTips", Entry{41, 40}, Value(u"pvarfMouse", Bool)),
    ReadWrite(23, u"KeyboardShortcutTips", Entry{43, 42}, Value(u"pvarfKeyboardShortcuts", Bool)),
    ReadWrite(24, u"HighPriorityTips", Entry{45, 44}, Value(u"pvarfHighPriorityTips", Bool)),
    ReadWrite(25, u"TipOfDay", Entry{47, 46}, Value(u"pvarfTipOfDay", Bool)),
    ReadWrite(26, u"GuessHelp", Entry{49, 48}, Value(u"pvarfGuessHelp", Bool)),
    ReadWrite(27, u"SearchWhenProgramming", Entry{51, 50}, Value(u"pvarfSearchInProgram", Bool)),
    ReadOnly(28, u"Item", Entry{52}, Text),
    ReadWrite(29, u"FileName", Entry{53, 54}, Value(u"pbstr", Text)),
    ReadOnly(30, u"Name", Entry{55}, Text),
    ReadWrite(31, u"On", Entry{56, 57}, Value(u"pvarfOn", Bool)),
    Method(32, u"DoAlert", Entry{58}, In(u"bstrAlertTitle", Text), In(u"bstrAlertText", Text),
           In(u"alb", Enum<NjCmnMsoAlertButtonType>), In(u"alc", Enum<NjCmnMsoAlertIconType>),
           In(u"ald", Enum<NjCmnMsoAlertDefaultType>), In(u"alq", Enum<NjCmnMsoAlertCancelType>),
           In(u"varfSysAlert", Bool), Returns(MachineInt)),
};
// Entry numbers are vtable slots counted from zero. IUnknown takes 0 to 2, IDispatch 3 to 6, and
// the base's two members 7 and 8, so this table opens at row 2 and slot 9. An Entry pair names the
// get slot first even where the put slot is lower: AssistWithHelp, Entry{29, 28}, reads through 29
// and writes through 28, while Visible, Entry{22, 23}, has them in rising order. A swapped pair
// would send a read to the setter, so the order has to be settled pair by pair.
DEFINE_DERIVED_BINDING(NjCmnAssistant, NjCmnMsoDispObj, kAssistant);

// With no base to add members, the rows start at 0 and the slots at 7, straight after IDispatch.
// ShowHelp can be called with no arguments, but SearchHelp needs its query, and
// ClearDefaultContext needs the same kind of HelpId text that SetDefaultContext takes.
constexpr Row kAssistance[] = {
    Method(0, u"ShowHelp", Entry{7}, Optional(u"HelpId", Text), Optional(u"Scope", Text)),
    Method(1, u"SearchHelp", Entry{8}, In(u"Query", Text), Optional(u"Scope", Text)),
    Method(2, u"SetDefaultContext", Entry{9}, In(u"HelpId", Text)),
    Method(3, u"ClearDefaultContext", Entry{10}, In(u"HelpId", Text)),
};
DEFINE_BINDING(NjCmnAssistance, kAssistance);

// Files hands out the collection bound below, where single names are added and deleted.
// ClearFileList and ResetFileList act on the list as a whole and take no arguments.
constexpr Row kAnswerWizard[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Files", Entry{10}, Object<NjCmnAnswerWizardFiles>),
    Method(4, u"ClearFileList", Entry{11}),
    Method(5, u"ResetFileList", Entry{12}),
};
DEFINE_DERIVED_BINDING(NjCmnAnswerWizard, NjCmnMsoDispObj, kAnswerWizard);

// Item takes a number, but Delete takes the file name as text, so an index from a loop over Count
// must first be turned into a name through Item. Item is a Method because it needs that index.
// Count needs nothing and is a read-only property.
constexpr Row kAnswerWizardFiles[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Item", Entry{10}, In(u"Index", MachineInt), Returns(Text)),
    ReadOnly(4, u"Count", Entry{11}, MachineInt),
    Method(5, u"Add", Entry{12}, In(u"FileName", Text)),
    Method(6, u"Delete", Entry{13}, In(u"FileName", Text)),
};
DEFINE_DERIVED_BINDING(NjCmnAnswerWizardFiles, NjCmnMsoDispObj, kAnswerWizardFiles);
