// The form controls with a plain caption: check boxes, option buttons, group boxes, edit boxes and labels.
#include "bindings/sheet/drawingobjects/shared_members.h"

using namespace table;

// Builds the tables of the captioned form controls in layers: shared drawing members first, then
// the caption members, then what each control adds. Single controls and collections have separate
// chains, because the same member has a different row and entry number in each. A layer's first
// row continues the numbering of the layer below, so adding a row to a lower layer would clash
// with every table built on it. The finished tables are bound to their types, while the
// intermediate ones serve only as input to further joins.
constexpr Row kCaptionedControlOnly[] = {
    ReadWrite(27, u"Caption", Entry{45, 46}, Text),
    Method(28, u"Characters", Entry{47}, Optional(u"Start"), Optional(u"Length"), Returns(Object<NjShtCharacters>)),
    Method(29, u"CheckSpelling", Entry{48}, Optional(u"CustomDictionary"), Optional(u"IgnoreUppercase"),
           Optional(u"AlwaysSuggest"), Optional(u"SpellLang"), Returns(Variant)),
    ReadWrite(30, u"LockedText", Entry{49, 50}, Bool),
    ReadWrite(31, u"Text", Entry{51, 52}, Text),
};
constexpr auto kCaptionedControlMembers = Join(kDrawingObjectMembers, kCaptionedControlOnly);

// _Default and Value are separate members with separate entries and types: the first is an integer
// on entries 56 and 57, the second a Variant on 65 and 66. Neither row can stand in for the other.
constexpr Row kCheckBoxOnly[] = {
    ReadWrite(32, u"Accelerator", Entry{53, 54}, Variant),
    ReadOnly(33, u"Border", Entry{55}, Object<NjShtBorder>),
    ReadWrite(34, u"_Default", Entry{56, 57}, Int32),
    ReadWrite(35, u"Display3DShading", Entry{58, 59}, Bool),
    ReadOnly(36, u"Interior", Entry{60}, Object<NjShtInterior>),
    ReadWrite(37, u"LinkedCell", Entry{61, 62}, Text),
    ReadWrite(38, u"PhoneticAccelerator", Entry{63, 64}, Variant),
    ReadWrite(39, u"Value", Entry{65, 66}, Variant),
};
constexpr auto kCheckBox = Join(kCaptionedControlMembers, kCheckBoxOnly);
DEFINE_BINDING(NjShtCheckBox, kCheckBox);

// An option button is a whole check box table plus this row. The check box rows end at 39 with
// entry 66, so GroupBox must be row 40 on entry 67. Any row added to the check box also reaches
// the option button and would collide with this number.
constexpr Row kOptionButtonOnly[] = {
    ReadOnly(40, u"GroupBox", Entry{67}, Object<NjShtGroupBox>),
};
constexpr auto kOptionButton = Join(kCheckBox, kOptionButtonOnly);
DEFINE_BINDING(NjShtOptionButton, kOptionButton);

// Starts at row 32 and entry 53, as the check box, edit box and label rows do, since all four
// follow the caption layer, which ends at row 31 and entry 52.
constexpr Row kGroupBoxOnly[] = {
    ReadWrite(32, u"Accelerator", Entry{53, 54}, Variant),
    ReadWrite(33, u"Display3DShading", Entry{55, 56}, Bool),
    ReadWrite(34, u"PhoneticAccelerator", Entry{57, 58}, Variant),
};
constexpr auto kGroupBox = Join(kCaptionedControlMembers, kGroupBoxOnly);
DEFINE_BINDING(NjShtGroupBox, kGroupBox);

// LinkedObject is read-only and takes the single entry 57, so the pairs after it start on even
// numbers: 58 and 60.
constexpr Row kEditBoxOnly[] = {
    ReadWrite(32, u"DisplayVerticalScrollBar", Entry{53, 54}, Bool),
    ReadWrite(33, u"InputType", Entry{55, 56}, Int32),
    ReadOnly(34, u"LinkedObject", Entry{57}, Text),
    ReadWrite(35, u"MultiLine", Entry{58, 59}, Bool),
    ReadWrite(36, u"PasswordEdit", Entry{60, 61}, Bool),
};
constexpr auto kEditBox = Join(kCaptionedControlMembers, kEditBoxOnly);
DEFINE_BINDING(NjShtEditBox, kEditBox);

// Entry 55 has no row, so PhoneticAccelerator is on 56 and 57 even though it directly follows a
// row that ends on 54.
constexpr Row kLabelOnly[] = {
    ReadWrite(32, u"Accelerator", Entry{53, 54}, Variant),
    ReadWrite(33, u"PhoneticAccelerator", Entry{56, 57}, Variant),
};
constexpr auto kLabel = Join(kCaptionedControlMembers, kLabelOnly);
DEFINE_BINDING(NjShtLabel, kLabel);

// Holds the same caption members as the single controls, but four rows and one entry lower:
// Caption is row 27 on entry 45 there and row 23 on entry 44 here. A change to one list usually
// needs its match in the other, with these offsets.
constexpr Row kCaptionedCollectionOnly[] = {
    ReadWrite(23, u"Caption", Entry{44, 45}, Text),
    Method(24, u"Characters", Entry{46}, Optional(u"Start"), Optional(u"Length"), Returns(Object<NjShtCharacters>)),
    Method(25, u"CheckSpelling", Entry{47}, Optional(u"CustomDictionary"), Optional(u"IgnoreUppercase"),
           Optional(u"AlwaysSuggest"), Optional(u"SpellLang"), Returns(Variant)),
    ReadWrite(26, u"LockedText", Entry{48, 49}, Bool),
    ReadWrite(27, u"Text", Entry{50, 51}, Text),
};
constexpr auto kCaptionedCollectionMembers = Join(kDrawingCollectionMembers, kCaptionedCollectionOnly);

// These eight rows are common to the check box and option button collections. They stop at row 35
// and entry 65, before Add, because the two collections differ from that point on.
constexpr Row kToggleCollectionOnly[] = {
    ReadWrite(28, u"Accelerator", Entry{52, 53}, Variant),
    ReadOnly(29, u"Border", Entry{54}, Object<NjShtBorder>),
    ReadWrite(30, u"_Default", Entry{55, 56}, Int32),
    ReadWrite(31, u"Display3DShading", Entry{57, 58}, Bool),
    ReadOnly(32, u"Interior", Entry{59}, Object<NjShtInterior>),
    ReadWrite(33, u"LinkedCell", Entry{60, 61}, Text),
    ReadWrite(34, u"PhoneticAccelerator", Entry{62, 63}, Variant),
    ReadWrite(35, u"Value", Entry{64, 65}, Variant),
};
constexpr auto kToggleCollectionMembers = Join(kCaptionedCollectionMembers, kToggleCollectionOnly);

constexpr Row kCheckBoxesOnly[] = {
    Method(36, u"Add", Entry{66}, In(u"Left", Double), In(u"Top", Double), In(u"Width", Double), In(u"Height", Double),
           Returns(Object<NjShtCheckBox>)),
    ReadOnly(37, u"Count", Entry{67}, Int32),
    Method(38, u"Group", Entry{68}, Returns(Object<NjShtGroupObject>)),
    Method(39, u"Item", Entry{69}, In(u"Index"), Returns(AnyObject)),
};
constexpr auto kCheckBoxes = Join(kToggleCollectionMembers, kCheckBoxesOnly);
DEFINE_BINDING(NjShtCheckBoxes, kCheckBoxes);

// GroupBox comes before Add and pushes the remaining members down by one: Add is row 37 on entry
// 67 here, but row 36 on entry 66 for check boxes. That is why the last four members aren't part
// of the common layer.
constexpr Row kOptionButtonsOnly[] = {
    ReadOnly(36, u"GroupBox", Entry{66}, Object<NjShtGroupBox>),
    Method(37, u"Add", Entry{67}, In(u"Left", Double), In(u"Top", Double), In(u"Width", Double), In(u"Height", Double),
           Returns(Object<NjShtOptionButton>)),
    ReadOnly(38, u"Count", Entry{68}, Int32),
    Method(39, u"Group", Entry{69}, Returns(Object<NjShtGroupObject>)),
    Method(40, u"Item", Entry{70}, In(u"Index"), Returns(AnyObject)),
};
constexpr auto kOptionButtons = Join(kToggleCollectionMembers, kOptionButtonsOnly);
DEFINE_BINDING(NjShtOptionButtons, kOptionButtons);

// Item is declared to yield any object although Add yields a group box, so a caller gets the exact
// type from Add but has to convert what Item returns.
constexpr Row kGroupBoxesOnly[] = {
    ReadWrite(28, u"Accelerator", Entry{52, 53}, Variant),
    ReadWrite(29, u"Display3DShading", Entry{54, 55}, Bool),
    ReadWrite(30, u"PhoneticAccelerator", Entry{56, 57}, Variant),
    Method(31, u"Add", Entry{58}, In(u"Left", Double), In(u"Top", Double), In(u"Width", Double), In(u"Height", Double),
           Returns(Object<NjShtGroupBox>)),
    ReadOnly(32, u"Count", Entry{59}, Int32),
    Method(33, u"Group", Entry{60}, Returns(Object<NjShtGroupObject>)),
    Method(34, u"Item", Entry{61}, In(u"Index"), Returns(AnyObject)),
};
constexpr auto kGroupBoxes = Join(kCaptionedCollectionMembers, kGroupBoxesOnly);
DEFINE_BINDING(NjShtGroupBoxes, kGroupBoxes);

// The collection has no LinkedObject member, and entry 56, where it would fall one below the
// single edit box's 57, has no row. MultiLine therefore starts at 57. Row numbers stay unbroken
// across the gap, from 29 to 30.
constexpr Row kEditBoxesOnly[] = {
    ReadWrite(28, u"DisplayVerticalScrollBar", Entry{52, 53}, Bool),
    ReadWrite(29, u"InputType", Entry{54, 55}, Int32),
    ReadWrite(30, u"MultiLine", Entry{57, 58}, Bool),
    ReadWrite(31, u"PasswordEdit", Entry{59, 60}, Bool),
    Method(32, u"Add", Entry{61}, In(u"Left", Double), In(u"Top", Double), In(u"Width", Double), In(u"Height", Double),
           Returns(Object<NjShtEditBox>)),
    ReadOnly(33, u"Count", Entry{62}, Int32),
    Method(34, u"Group", Entry{63}, Returns(Object<NjShtGroupObject>)),
    // The only collection of drawing objects whose Item answers a VARIANT.
    Method(35, u"Item", Entry{64}, In(u"Index"), Returns(Variant)),
};
constexpr auto kEditBoxes = Join(kCaptionedCollectionMembers, kEditBoxesOnly);
DEFINE_BINDING(NjShtEditBoxes, kEditBoxes);

// Entry 54 has no row, which mirrors the gap at 55 in the single label, one entry lower.
// PhoneticAccelerator is thus on 55 and 56, and Add follows on 57.
constexpr Row kLabelsOnly[] = {
    ReadWrite(28, u"Accelerator", Entry{52, 53}, Variant),
    ReadWrite(29, u"PhoneticAccelerator", Entry{55, 56}, Variant),
    Method(30, u"Add", Entry{57}, In(u"Left", Double), In(u"Top", Double), In(u"Width", Double), In(u"Height", Double),
           Returns(Object<NjShtLabel>)),
    ReadOnly(31, u"Count", Entry{58}, Int32),
    Method(32, u"Group", Entry{59}, Returns(Object<NjShtGroupObject>)),
    Method(33, u"Item", Entry{60}, In(u"Index"), Returns(AnyObject)),
};
constexpr auto kLabels = Join(kCaptionedCollectionMembers, kLabelsOnly);
DEFINE_BINDING(NjShtLabels, kLabels);
