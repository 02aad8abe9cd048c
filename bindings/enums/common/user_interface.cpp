// Enumerations of command bars, the ribbon, task panes, pickers and contact cards.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// No firstIndex follows in the macro call, so members count from 1: index 1 is position 0 and
// reads 0, index 3 reads 2. Index 0 matches no constant, and the read still returns S_OK.
constexpr Constant kBackstageGroupStyle[] = {
    {u"BackstageGroupStyleNormal", 0},
    {u"BackstageGroupStyleWarning", 1},
    {u"BackstageGroupStyleError", 2},
};
// The macro stores a span over the list, not a copy, so the list must stay at namespace scope. Its
// closing static_assert stops the build unless the class is listed with the Enumeration role.
DEFINE_ENUMERATION(NjCmnBackstageGroupStyle, kBackstageGroupStyle);

// A plain sequence, not bits: 3 is msoBarBottom, not a mix of top and right.
constexpr Constant kMsoBarPosition[] = {
    {u"msoBarLeft", 0},
    {u"msoBarTop", 1},
    {u"msoBarRight", 2},
    {u"msoBarBottom", 3},
    {u"msoBarFloating", 4},
    {u"msoBarPopup", 5},
    {u"msoBarMenuBar", 6},
};
DEFINE_ENUMERATION(NjCmnMsoBarPosition, kMsoBarPosition);

// Each value after 0 is one bit, so protections combine with OR: msoBarNoCustomize and
// msoBarNoMove give 1 | 4 = 5. A new constant needs an unused bit, the next being 128.
constexpr Constant kMsoBarProtection[] = {
    {u"msoBarNoProtection", 0},
    {u"msoBarNoCustomize", 1},
    {u"msoBarNoResize", 2},
    {u"msoBarNoMove", 4},
    {u"msoBarNoChangeVisible", 8},
    {u"msoBarNoChangeDock", 16},
    {u"msoBarNoVerticalDock", 32},
    {u"msoBarNoHorizontalDock", 64},
};
DEFINE_ENUMERATION(NjCmnMsoBarProtection, kMsoBarProtection);

// msoBarRowLast is a marker and not a row number. It is member 2 and reads -1, so code that
// compares rows must treat it apart, as it sorts before msoBarRowFirst.
constexpr Constant kMsoBarRow[] = {
    {u"msoBarRowFirst", 0},
    {u"msoBarRowLast", -1},
};
DEFINE_ENUMERATION(NjCmnMsoBarRow, kMsoBarRow);

// These numbers differ from kMsoBarPosition for similar names: a popup is 2 here and 5 there, a
// menu bar 1 here and 6 there.
constexpr Constant kMsoBarType[] = {
    {u"msoBarTypeNormal", 0},
    {u"msoBarTypeMenuBar", 1},
    {u"msoBarTypePopup", 2},
};
DEFINE_ENUMERATION(NjCmnMsoBarType, kMsoBarType);

// Down is -1, the automation value of True, and mixed is 2. A plain nonzero test therefore takes a
// mixed button for a pressed one.
constexpr Constant kMsoButtonState[] = {
    {u"msoButtonUp", 0},
    {u"msoButtonDown", -1},
    {u"msoButtonMixed", 2},
};
DEFINE_ENUMERATION(NjCmnMsoButtonState, kMsoButtonState);

// The values are sums of 1 for the icon, 2 for the caption, and the 4 and 8 of
// kMsoButtonStyleHidden. So 7 is 1 + 2 + 4, 11 is 1 + 2 + 8, and 14 is 2 + 4 + 8, with no icon.
constexpr Constant kMsoButtonStyle[] = {
    {u"msoButtonAutomatic", 0},
    {u"msoButtonIcon", 1},
    {u"msoButtonCaption", 2},
    {u"msoButtonIconAndCaption", 3},
    {u"msoButtonIconAndWrapCaption", 7},
    {u"msoButtonIconAndCaptionBelow", 11},
    {u"msoButtonWrapCaption", 14},
    {u"msoButtonIconAndWrapCaptionBelow", 15},
};
DEFINE_ENUMERATION(NjCmnMsoButtonStyle, kMsoButtonStyle);

// These two bits occur in kMsoButtonStyle only inside sums, never alone: 7 - 3 = 4 wraps the text
// and 11 - 3 = 8 puts it below.
constexpr Constant kMsoButtonStyleHidden[] = {
    {u"msoButtonWrapText", 4},
    {u"msoButtonTextBelow", 8},
};
DEFINE_ENUMERATION(NjCmnMsoButtonStyleHidden, kMsoButtonStyleHidden);

// The five values agree with the first five of kMsoBarPosition, but there is no popup or menu bar
// here.
constexpr Constant kMsoCTPDockPosition[] = {
    {u"msoCTPDockPositionLeft", 0},
    {u"msoCTPDockPositionTop", 1},
    {u"msoCTPDockPositionRight", 2},
    {u"msoCTPDockPositionBottom", 3},
    {u"msoCTPDockPositionFloating", 4},
};
DEFINE_ENUMERATION(NjCmnMsoCTPDockPosition, kMsoCTPDockPosition);

// Not bits, although the names read like flags: 3 is msoCTPDockPositionRestrictNoVertical, not 1
// and 2 together.
constexpr Constant kMsoCTPDockPositionRestrict[] = {
    {u"msoCTPDockPositionRestrictNone", 0},
    {u"msoCTPDockPositionRestrictNoChange", 1},
    {u"msoCTPDockPositionRestrictNoHorizontal", 2},
    {u"msoCTPDockPositionRestrictNoVertical", 3},
};
DEFINE_ENUMERATION(NjCmnMsoCTPDockPositionRestrict, kMsoCTPDockPositionRestrict);

constexpr Constant kMsoComboStyle[] = {
    {u"msoComboNormal", 0},
    {u"msoComboLabel", 1},
};
DEFINE_ENUMERATION(NjCmnMsoComboStyle, kMsoComboStyle);

constexpr Constant kMsoCommandBarButtonHyperlinkType[] = {
    {u"msoCommandBarButtonHyperlinkNone", 0},
    {u"msoCommandBarButtonHyperlinkOpen", 1},
    {u"msoCommandBarButtonHyperlinkInsertPicture", 2},
};
DEFINE_ENUMERATION(NjCmnMsoCommandBarButtonHyperlinkType, kMsoCommandBarButtonHyperlinkType);

constexpr Constant kMsoContactCardAddressType[] = {
    {u"msoContactCardAddressTypeUnknown", 0},
    {u"msoContactCardAddressTypeOutlook", 1},
    {u"msoContactCardAddressTypeSMTP", 2},
    {u"msoContactCardAddressTypeIM", 3},
};
DEFINE_ENUMERATION(NjCmnMsoContactCardAddressType, kMsoContactCardAddressType);

constexpr Constant kMsoContactCardStyle[] = {
    {u"msoContactCardHover", 0},
    {u"msoContactCardFull", 1},
};
DEFINE_ENUMERATION(NjCmnMsoContactCardStyle, kMsoContactCardStyle);

constexpr Constant kMsoContactCardType[] = {
    {u"msoContactCardTypeEnterpriseContact", 0},
    {u"msoContactCardTypePersonalContact", 1},
    {u"msoContactCardTypeUnknownContact", 2},
    {u"msoContactCardTypeEnterpriseGroup", 3},
    {u"msoContactCardTypePersonalDistributionList", 4},
};
DEFINE_ENUMERATION(NjCmnMsoContactCardType, kMsoContactCardType);

// Server is bit 1 and client bit 2, so both is 1 | 2 = 3, and a test of one bit also holds for
// both.
constexpr Constant kMsoControlOLEUsage[] = {
    {u"msoControlOLEUsageNeither", 0},
    {u"msoControlOLEUsageServer", 1},
    {u"msoControlOLEUsageClient", 2},
    {u"msoControlOLEUsageBoth", 3},
};
DEFINE_ENUMERATION(NjCmnMsoControlOLEUsage, kMsoControlOLEUsage);

// The values run from 0 to 26 in list order, so a member's index is its value plus one:
// msoControlPopup is 10 and member 11.
constexpr Constant kMsoControlType[] = {
    {u"msoControlCustom", 0},
    {u"msoControlButton", 1},
    {u"msoControlEdit", 2},
    {u"msoControlDropdown", 3},
    {u"msoControlComboBox", 4},
    {u"msoControlButtonDropdown", 5},
    {u"msoControlSplitDropdown", 6},
    {u"msoControlOCXDropdown", 7},
    {u"msoControlGenericDropdown", 8},
    {u"msoControlGraphicDropdown", 9},
    {u"msoControlPopup", 10},
    {u"msoControlGraphicPopup", 11},
    {u"msoControlButtonPopup", 12},
    {u"msoControlSplitButtonPopup", 13},
    {u"msoControlSplitButtonMRUPopup", 14},
    {u"msoControlLabel", 15},
    {u"msoControlExpandingGrid", 16},
    {u"msoControlSplitExpandingGrid", 17},
    {u"msoControlGrid", 18},
    {u"msoControlGauge", 19},
    {u"msoControlGraphicCombo", 20},
    {u"msoControlPane", 21},
    {u"msoControlActiveX", 22},
    {u"msoControlSpinner", 23},
    {u"msoControlLabelEx", 24},
    {u"msoControlWorkPane", 25},
    {u"msoControlAutoCompleteCombo", 26},
};
DEFINE_ENUMERATION(NjCmnMsoControlType, kMsoControlType);

constexpr Constant kMsoMenuAnimation[] = {
    {u"msoMenuAnimationNone", 0},
    {u"msoMenuAnimationRandom", 1},
    {u"msoMenuAnimationUnfold", 2},
    {u"msoMenuAnimationSlide", 3},
};
DEFINE_ENUMERATION(NjCmnMsoMenuAnimation, kMsoMenuAnimation);

// None is -1 because 0 already names the File group. That puts the index two above the value:
// msoOLEMenuGroupFile reads 0 and is member 2.
constexpr Constant kMsoOLEMenuGroup[] = {
    {u"msoOLEMenuGroupNone", -1},
    {u"msoOLEMenuGroupFile", 0},
    {u"msoOLEMenuGroupEdit", 1},
    {u"msoOLEMenuGroupContainer", 2},
    {u"msoOLEMenuGroupObject", 3},
    {u"msoOLEMenuGroupWindow", 4},
    {u"msoOLEMenuGroupHelp", 5},
};
DEFINE_ENUMERATION(NjCmnMsoOLEMenuGroup, kMsoOLEMenuGroup);

// msoPickerFieldMax is one above the last field type, msoPickerFieldUser, yet scripts see it as a
// member like the others.
constexpr Constant kMsoPickerField[] = {
    {u"msoPickerFieldUnknown", 0},
    {u"msoPickerFieldDateTime", 1},
    {u"msoPickerFieldNumber", 2},
    {u"msoPickerFieldText", 3},
    {u"msoPickerFieldUser", 4},
    {u"msoPickerFieldMax", 5},
};
DEFINE_ENUMERATION(NjCmnMsoPickerField, kMsoPickerField);

constexpr Constant kRibbonControlSize[] = {
    {u"RibbonControlSizeRegular", 0},
    {u"RibbonControlSizeLarge", 1},
};
DEFINE_ENUMERATION(NjCmnRibbonControlSize, kRibbonControlSize);
