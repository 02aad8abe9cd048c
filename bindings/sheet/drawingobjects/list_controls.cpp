// The form controls that offer a list: list boxes and drop-downs.
#include "bindings/sheet/drawingobjects/shared_members.h"

using namespace table;

// Builds the tables for list boxes and drop-downs in three layers: the shared drawing rows, the
// rows common to both controls, and the rows of one control. The two collections are built the
// same way on the collection base. GetOrPut is used where a property takes an index: List has a
// pair of entries, 53 and 54, like a read-write row, but also an optional Index and the value to
// store. Such a row can't be written as ReadWrite without losing the index.
constexpr Row kListControlOnly[] = {
    Method(27, u"AddItem", Entry{45}, In(u"Text"), Optional(u"Index"), Returns(Variant)),
    ReadWrite(28, u"Display3DShading", Entry{46, 47}, Bool),
    ReadWrite(29, u"_Default", Entry{48, 49}, Int32),
    ReadWrite(30, u"LinkedCell", Entry{50, 51}, Text),
    ReadOnly(31, u"LinkedObject", Entry{52}, Variant),
    GetOrPut(32, u"List", Entry{53, 54}, Optional(u"Index"), Value(u"RHS")),
    ReadOnly(33, u"ListCount", Entry{55}, Int32),
    ReadWrite(34, u"ListFillRange", Entry{56, 57}, Text),
    ReadWrite(35, u"ListIndex", Entry{58, 59}, Int32),
};
constexpr auto kListControlMembers = Join(kDrawingObjectMembers, kListControlOnly);

// MultiSelect takes entries 60 and 61, which moves the removal methods to 62 and 63. That is why
// RemoveAllItems, RemoveItem, Selected and Value are listed again for a drop-down and not kept in
// the common layer.
constexpr Row kListBoxOnly[] = {
    ReadWrite(36, u"MultiSelect", Entry{60, 61}, Int32),
    Method(37, u"RemoveAllItems", Entry{62}, Returns(Variant)),
    Method(38, u"RemoveItem", Entry{63}, In(u"Index", Int32), Optional(u"Count"), Returns(Variant)),
    GetOrPut(39, u"Selected", Entry{64, 65}, Optional(u"Index"), Value(u"RHS")),
    ReadWrite(40, u"Value", Entry{66, 67}, Int32),
};
constexpr auto kListBox = Join(kListControlMembers, kListBoxOnly);
DEFINE_BINDING(NjShtListBox, kListBox);

// The common layer ends at entry 59 and this list starts at 61, so 60 is passed over. The four
// members shared with a list box are each one row and one entry lower than there: Selected is row
// 38 with 63 and 64, against row 39 with 64 and 65.
constexpr Row kDropDownOnly[] = {
    Method(36, u"RemoveAllItems", Entry{61}, Returns(Variant)),
    Method(37, u"RemoveItem", Entry{62}, In(u"Index", Int32), Optional(u"Count"), Returns(Variant)),
    GetOrPut(38, u"Selected", Entry{63, 64}, Optional(u"Index"), Value(u"RHS")),
    ReadWrite(39, u"Value", Entry{65, 66}, Int32),
    ReadWrite(40, u"Caption", Entry{67, 68}, Text),
    Method(41, u"Characters", Entry{69}, Optional(u"Start"), Optional(u"Length"), Returns(Object<NjShtCharacters>)),
    ReadWrite(42, u"DropDownLines", Entry{70, 71}, Int32),
    ReadWrite(43, u"Text", Entry{72, 73}, Text),
};
constexpr auto kDropDown = Join(kListControlMembers, kDropDownOnly);
DEFINE_BINDING(NjShtDropDown, kDropDown);

// LinkedObject and ListCount have no row in a collection, yet entries 51 and 54 are left free
// where they would fall. The row numbers close up instead, so List is 27 and follows LinkedCell at
// 26.
constexpr Row kListCollectionOnly[] = {
    Method(23, u"AddItem", Entry{44}, In(u"Text"), Optional(u"Index"), Returns(Variant)),
    ReadWrite(24, u"Display3DShading", Entry{45, 46}, Bool),
    ReadWrite(25, u"_Default", Entry{47, 48}, Int32),
    ReadWrite(26, u"LinkedCell", Entry{49, 50}, Text),
    GetOrPut(27, u"List", Entry{52, 53}, Optional(u"Index"), Value(u"RHS")),
    ReadWrite(28, u"ListFillRange", Entry{55, 56}, Text),
    ReadWrite(29, u"ListIndex", Entry{57, 58}, Int32),
};
constexpr auto kListCollectionMembers = Join(kDrawingCollectionMembers, kListCollectionOnly);

// The layer below ends at row 29 and entry 58. Entries run on without a gap from 59 to 70, with
// Add, Count, Group and Item last.
constexpr Row kListBoxesOnly[] = {
    ReadWrite(30, u"MultiSelect", Entry{59, 60}, Int32),
    Method(31, u"RemoveAllItems", Entry{61}, Returns(Variant)),
    Method(32, u"RemoveItem", Entry{62}, In(u"Index", Int32), Optional(u"Count"), Returns(Variant)),
    GetOrPut(33, u"Selected", Entry{63, 64}, Optional(u"Index"), Value(u"RHS")),
    ReadWrite(34, u"Value", Entry{65, 66}, Int32),
    Method(35, u"Add", Entry{67}, In(u"Left", Double), In(u"Top", Double), In(u"Width", Double), In(u"Height", Double),
           Returns(Object<NjShtListBox>)),
    ReadOnly(36, u"Count", Entry{68}, Int32),
    Method(37, u"Group", Entry{69}, Returns(Object<NjShtGroupObject>)),
    Method(38, u"Item", Entry{70}, In(u"Index"), Returns(AnyObject)),
};
constexpr auto kListBoxes = Join(kListCollectionMembers, kListBoxesOnly);
DEFINE_BINDING(NjShtListBoxes, kListBoxes);

// Entry 59 is passed over, as 60 is for a single drop-down. Add takes one argument more than that
// of the list boxes, an optional Editable after the four required measures.
constexpr Row kDropDownsOnly[] = {
    Method(30, u"RemoveAllItems", Entry{60}, Returns(Variant)),
    Method(31, u"RemoveItem", Entry{61}, In(u"Index", Int32), Optional(u"Count"), Returns(Variant)),
    GetOrPut(32, u"Selected", Entry{62, 63}, Optional(u"Index"), Value(u"RHS")),
    ReadWrite(33, u"Value", Entry{64, 65}, Int32),
    ReadWrite(34, u"Caption", Entry{66, 67}, Text),
    Method(35, u"Characters", Entry{68}, Optional(u"Start"), Optional(u"Length"), Returns(Object<NjShtCharacters>)),
    ReadWrite(36, u"DropDownLines", Entry{69, 70}, Int32),
    ReadWrite(37, u"Text", Entry{71, 72}, Text),
    Method(38, u"Add", Entry{73}, In(u"Left", Double), In(u"Top", Double), In(u"Width", Double), In(u"Height", Double),
           Optional(u"Editable"), Returns(Object<NjShtDropDown>)),
    ReadOnly(39, u"Count", Entry{74}, Int32),
    Method(40, u"Group", Entry{75}, Returns(Object<NjShtGroupObject>)),
    Method(41, u"Item", Entry{76}, In(u"Index"), Returns(AnyObject)),
};
constexpr auto kDropDowns = Join(kListCollectionMembers, kDropDownsOnly);
DEFINE_BINDING(NjShtDropDowns, kDropDowns);
