// Enumerations of drawing objects, pictures and form controls.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Lists the Excel constants for arrowheads, picture copying, embedded objects and form controls as
// name and value arrays, each passed to DEFINE_ENUMERATION right after it. Several tables are in
// order of name, so a row's index says nothing about its value. Some members have large negative
// values, such as -4138 for a medium arrowhead, so the values need a signed type wider than a
// byte.
constexpr Constant kXlArrowHeadLength[] = {
    {u"xlArrowHeadLengthLong", 3},
    {u"xlArrowHeadLengthMedium", -4138},
    {u"xlArrowHeadLengthShort", 1},
};
DEFINE_ENUMERATION(NjShtXlArrowHeadLength, kXlArrowHeadLength);

// Neither 0 nor 1 is a member. The absence of a head is -4142, so testing for zero does not detect
// it.
constexpr Constant kXlArrowHeadStyle[] = {
    {u"xlArrowHeadStyleClosed", 3},
    {u"xlArrowHeadStyleDoubleClosed", 5},
    {u"xlArrowHeadStyleDoubleOpen", 4},
    {u"xlArrowHeadStyleNone", -4142},
    {u"xlArrowHeadStyleOpen", 2},
};
DEFINE_ENUMERATION(NjShtXlArrowHeadStyle, kXlArrowHeadStyle);

constexpr Constant kXlArrowHeadWidth[] = {
    {u"xlArrowHeadWidthMedium", -4138},
    {u"xlArrowHeadWidthNarrow", 1},
    {u"xlArrowHeadWidthWide", 3},
};
DEFINE_ENUMERATION(NjShtXlArrowHeadWidth, kXlArrowHeadWidth);

constexpr Constant kXlCopyPictureFormat[] = {
    {u"xlBitmap", 2},
    {u"xlPicture", -4147},
};
DEFINE_ENUMERATION(NjShtXlCopyPictureFormat, kXlCopyPictureFormat);

constexpr Constant kXlFormControl[] = {
    {u"xlButtonControl", 0},
    {u"xlCheckBox", 1},
    {u"xlDropDown", 2},
    {u"xlEditBox", 3},
    {u"xlGroupBox", 4},
    {u"xlLabel", 5},
    {u"xlListBox", 6},
    {u"xlOptionButton", 7},
    {u"xlScrollBar", 8},
    {u"xlSpinner", 9},
};
DEFINE_ENUMERATION(NjShtXlFormControl, kXlFormControl);

// The rows run 2, 1, 0, and zero is a linked object, not a missing type.
constexpr Constant kXlOLEType[] = {
    {u"xlOLEControl", 2},
    {u"xlOLEEmbed", 1},
    {u"xlOLELink", 0},
};
DEFINE_ENUMERATION(NjShtXlOLEType, kXlOLEType);

constexpr Constant kXlOLEVerb[] = {
    {u"xlVerbOpen", 2},
    {u"xlVerbPrimary", 1},
};
DEFINE_ENUMERATION(NjShtXlOLEVerb, kXlOLEVerb);

constexpr Constant kXlOartHorizontalOverflow[] = {
    {u"xlOartHorizontalOverflowOverflow", 0},
    {u"xlOartHorizontalOverflowClip", 1},
};
DEFINE_ENUMERATION(NjShtXlOartHorizontalOverflow, kXlOartHorizontalOverflow);

// Clip is 1 in both overflow tables, but only the vertical one has an ellipsis, so 2 matches no
// horizontal member.
constexpr Constant kXlOartVerticalOverflow[] = {
    {u"xlOartVerticalOverflowOverflow", 0},
    {u"xlOartVerticalOverflowClip", 1},
    {u"xlOartVerticalOverflowEllipsis", 2},
};
DEFINE_ENUMERATION(NjShtXlOartVerticalOverflow, kXlOartVerticalOverflow);

constexpr Constant kXlPictureAppearance[] = {
    {u"xlPrinter", 2},
    {u"xlScreen", 1},
};
DEFINE_ENUMERATION(NjShtXlPictureAppearance, kXlPictureAppearance);

// Sorted by name, while the values use each number from 1 to 13 once: xlCGM is second in the list
// but has value 7.
constexpr Constant kXlPictureConvertorType[] = {
    {u"xlBMP", 1},
    {u"xlCGM", 7},
    {u"xlDRW", 4},
    {u"xlDXF", 5},
    {u"xlEPS", 8},
    {u"xlHGL", 6},
    {u"xlPCT", 13},
    {u"xlPCX", 10},
    {u"xlPIC", 11},
    {u"xlPLT", 12},
    {u"xlTIF", 9},
    {u"xlWMF", 2},
    {u"xlWPG", 3},
};
DEFINE_ENUMERATION(NjShtXlPictureConvertorType, kXlPictureConvertorType);

constexpr Constant kXlPlacement[] = {
    {u"xlFreeFloating", 3},
    {u"xlMove", 2},
    {u"xlMoveAndSize", 1},
};
DEFINE_ENUMERATION(NjShtXlPlacement, kXlPlacement);
