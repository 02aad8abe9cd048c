// Enumerations of the assistant, its balloons and alerts.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Values 0 to 5 name the same button sets as the Win32 MessageBox types MB_OK to MB_RETRYCANCEL.
// The match ends at 6, which is the Yes, Yes to All, No, Cancel set here but Cancel, Try Again,
// Continue in Win32.
constexpr Constant kMsoAlertButtonType[] = {
    {u"msoAlertButtonOK", 0},
    {u"msoAlertButtonOKCancel", 1},
    {u"msoAlertButtonAbortRetryIgnore", 2},
    {u"msoAlertButtonYesNoCancel", 3},
    {u"msoAlertButtonYesNo", 4},
    {u"msoAlertButtonRetryCancel", 5},
    {u"msoAlertButtonYesAllNoCancel", 6},
};
DEFINE_ENUMERATION(NjCmnMsoAlertButtonType, kMsoAlertButtonType);

// Buttons are counted from 0, so the third one is 2. The default is -1 because 0 already means the
// first button.
constexpr Constant kMsoAlertCancelType[] = {
    {u"msoAlertCancelDefault", -1},
    {u"msoAlertCancelFirst", 0},
    {u"msoAlertCancelSecond", 1},
    {u"msoAlertCancelThird", 2},
    {u"msoAlertCancelFourth", 3},
    {u"msoAlertCancelFifth", 4},
};
DEFINE_ENUMERATION(NjCmnMsoAlertCancelType, kMsoAlertCancelType);

// Counts from 0 like kMsoAlertCancelType, but has no -1 entry, so a default button is always named
// by its position.
constexpr Constant kMsoAlertDefaultType[] = {
    {u"msoAlertDefaultFirst", 0},
    {u"msoAlertDefaultSecond", 1},
    {u"msoAlertDefaultThird", 2},
    {u"msoAlertDefaultFourth", 3},
    {u"msoAlertDefaultFifth", 4},
};
DEFINE_ENUMERATION(NjCmnMsoAlertDefaultType, kMsoAlertDefaultType);

// These numbers are not those of kMsoIconType, though the names look alike: critical is 1 here and
// 7 there, query 2 and 6, warning 3 and 5. Only no icon (0) and info (4) agree, so a value can't
// be passed from one to the other.
constexpr Constant kMsoAlertIconType[] = {
    {u"msoAlertIconNoIcon", 0},
    {u"msoAlertIconCritical", 1},
    {u"msoAlertIconQuery", 2},
    {u"msoAlertIconWarning", 3},
    {u"msoAlertIconInfo", 4},
};
DEFINE_ENUMERATION(NjCmnMsoAlertIconType, kMsoAlertIconType);

// The values run in separate blocks: 1 to 6, 11 to 13, 18 to 19, 22 to 26, 31 to 32 and 100 to
// 116. A number inside the overall range may therefore have no name, for example 7 or 50, and 0
// has none either.
constexpr Constant kMsoAnimationType[] = {
    {u"msoAnimationIdle", 1},
    {u"msoAnimationGreeting", 2},
    {u"msoAnimationGoodbye", 3},
    {u"msoAnimationBeginSpeaking", 4},
    {u"msoAnimationRestPose", 5},
    {u"msoAnimationCharacterSuccessMajor", 6},
    {u"msoAnimationGetAttentionMajor", 11},
    {u"msoAnimationGetAttentionMinor", 12},
    {u"msoAnimationSearching", 13},
    {u"msoAnimationPrinting", 18},
    {u"msoAnimationGestureRight", 19},
    {u"msoAnimationWritingNotingSomething", 22},
    {u"msoAnimationWorkingAtSomething", 23},
    {u"msoAnimationThinking", 24},
    {u"msoAnimationSendingMail", 25},
    {u"msoAnimationListensToComputer", 26},
    {u"msoAnimationDisappear", 31},
    {u"msoAnimationAppear", 32},
    {u"msoAnimationGetArtsy", 100},
    {u"msoAnimationGetTechy", 101},
    {u"msoAnimationGetWizardy", 102},
    {u"msoAnimationCheckingSomething", 103},
    {u"msoAnimationLookDown", 104},
    {u"msoAnimationLookDownLeft", 105},
    {u"msoAnimationLookDownRight", 106},
    {u"msoAnimationLookLeft", 107},
    {u"msoAnimationLookRight", 108},
    {u"msoAnimationLookUp", 109},
    {u"msoAnimationLookUpLeft", 110},
    {u"msoAnimationLookUpRight", 111},
    {u"msoAnimationSaving", 112},
    {u"msoAnimationGestureDown", 113},
    {u"msoAnimationGestureLeft", 114},
    {u"msoAnimationGestureUp", 115},
    {u"msoAnimationEmptyTrash", 116},
};
DEFINE_ENUMERATION(NjCmnMsoAnimationType, kMsoAnimationType);

// Each value names a single button, and all but Null are negative. They share no scale with
// kMsoButtonSetType, which names whole sets: OK and Cancel are -1 and -2 here, while the set
// holding both is 3 there.
constexpr Constant kMsoBalloonButtonType[] = {
    {u"msoBalloonButtonYesToAll", -15},
    {u"msoBalloonButtonOptions", -14},
    {u"msoBalloonButtonTips", -13},
    {u"msoBalloonButtonClose", -12},
    {u"msoBalloonButtonSnooze", -11},
    {u"msoBalloonButtonSearch", -10},
    {u"msoBalloonButtonIgnore", -9},
    {u"msoBalloonButtonAbort", -8},
    {u"msoBalloonButtonRetry", -7},
    {u"msoBalloonButtonNext", -6},
    {u"msoBalloonButtonBack", -5},
    {u"msoBalloonButtonNo", -4},
    {u"msoBalloonButtonYes", -3},
    {u"msoBalloonButtonCancel", -2},
    {u"msoBalloonButtonOK", -1},
    {u"msoBalloonButtonNull", 0},
};
DEFINE_ENUMERATION(NjCmnMsoBalloonButtonType, kMsoBalloonButtonType);

// Zero means no error, so a nonzero test finds a failure. Codes 6 and 7 are kept apart for
// opposite cases, a modal balloon without buttons and a modeless one with them.
constexpr Constant kMsoBalloonErrorType[] = {
    {u"msoBalloonErrorNone", 0},
    {u"msoBalloonErrorOther", 1},
    {u"msoBalloonErrorTooBig", 2},
    {u"msoBalloonErrorOutOfMemory", 3},
    {u"msoBalloonErrorBadPictureRef", 4},
    {u"msoBalloonErrorBadReference", 5},
    {u"msoBalloonErrorButtonlessModal", 6},
    {u"msoBalloonErrorButtonModeless", 7},
    {u"msoBalloonErrorBadCharacter", 8},
    {u"msoBalloonErrorCOMFailure", 9},
    {u"msoBalloonErrorCharNotTopmostForModal", 10},
    {u"msoBalloonErrorTooManyControls", 11},
};
DEFINE_ENUMERATION(NjCmnMsoBalloonErrorType, kMsoBalloonErrorType);

// Zero is a real choice here, the buttons form, and not a marker for a missing value.
constexpr Constant kMsoBalloonType[] = {
    {u"msoBalloonTypeButtons", 0},
    {u"msoBalloonTypeBullets", 1},
    {u"msoBalloonTypeNumbers", 2},
};
DEFINE_ENUMERATION(NjCmnMsoBalloonType, kMsoBalloonType);

// The sets are numbered one after another and are not bit flags. OkCancel, 3, happens to equal OK
// with Cancel (1 and 2), but YesNo with Cancel (4 and 2) would give 6, which is BackClose, not
// YesNoCancel (5).
constexpr Constant kMsoButtonSetType[] = {
    {u"msoButtonSetNone", 0},
    {u"msoButtonSetOK", 1},
    {u"msoButtonSetCancel", 2},
    {u"msoButtonSetOkCancel", 3},
    {u"msoButtonSetYesNo", 4},
    {u"msoButtonSetYesNoCancel", 5},
    {u"msoButtonSetBackClose", 6},
    {u"msoButtonSetNextClose", 7},
    {u"msoButtonSetBackNextClose", 8},
    {u"msoButtonSetRetryCancel", 9},
    {u"msoButtonSetAbortRetryIgnore", 10},
    {u"msoButtonSetSearchClose", 11},
    {u"msoButtonSetBackNextSnooze", 12},
    {u"msoButtonSetTipsOptionsClose", 13},
    {u"msoButtonSetYesAllNoCancel", 14},
};
DEFINE_ENUMERATION(NjCmnMsoButtonSetType, kMsoButtonSetType);

// The value 1 is not used, so the numbers can't serve as a gapless index.
constexpr Constant kMsoIconType[] = {
    {u"msoIconNone", 0},
    {u"msoIconAlert", 2},
    {u"msoIconTip", 3},
    {u"msoIconAlertInfo", 4},
    {u"msoIconAlertWarning", 5},
    {u"msoIconAlertQuery", 6},
    {u"msoIconAlertCritical", 7},
};
DEFINE_ENUMERATION(NjCmnMsoIconType, kMsoIconType);

// Auto-down lies between modal and modeless, so a test for nonzero doesn't single out modeless;
// compare with 2.
constexpr Constant kMsoModeType[] = {
    {u"msoModeModal", 0},
    {u"msoModeAutoDown", 1},
    {u"msoModeModeless", 2},
};
DEFINE_ENUMERATION(NjCmnMsoModeType, kMsoModeType);

// Suspend and resume are 2 and 3 here, but the matching wizard messages in the next table are 4
// and 5.
constexpr Constant kMsoWizardActType[] = {
    {u"msoWizardActInactive", 0},
    {u"msoWizardActActive", 1},
    {u"msoWizardActSuspend", 2},
    {u"msoWizardActResume", 3},
};
DEFINE_ENUMERATION(NjCmnMsoWizardActType, kMsoWizardActType);

// Messages start at 1, so 0 is no message at all. Local state on is 1 and off is 2, which means
// that both are nonzero and neither can be read as a Boolean.
constexpr Constant kMsoWizardMsgType[] = {
    {u"msoWizardMsgLocalStateOn", 1},
    {u"msoWizardMsgLocalStateOff", 2},
    {u"msoWizardMsgShowHelp", 3},
    {u"msoWizardMsgSuspending", 4},
    {u"msoWizardMsgResuming", 5},
};
DEFINE_ENUMERATION(NjCmnMsoWizardMsgType, kMsoWizardMsgType);
