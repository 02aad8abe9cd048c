// The file dialog with its filters and selected items.
#include "runtime/table.h"

using namespace table;

// Slots run from 9 to 27 without a gap. For the pairs in rows 4 to 9 the get slot is twice the row
// number plus 3, with the put slot next: Title, row 5, reads through 13 and writes through 14.
// Show returns a number, while Execute returns nothing and is a separate call.
constexpr Row kFileDialog[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Filters", Entry{10}, Object<NjCmnFileDialogFilters>),
    ReadWrite(4, u"FilterIndex", Entry{11, 12}, Value(u"FilterIndex", MachineInt)),
    ReadWrite(5, u"Title", Entry{13, 14}, Value(u"Title", Text)),
    ReadWrite(6, u"ButtonName", Entry{15, 16}, Value(u"ButtonName", Text)),
    ReadWrite(7, u"AllowMultiSelect", Entry{17, 18}, Value(u"pvarfAllowMultiSelect", Bool)),
    ReadWrite(8, u"InitialView", Entry{19, 20}, Value(u"pinitialview", Enum<NjCmnMsoFileDialogView>)),
    ReadWrite(9, u"InitialFileName", Entry{21, 22}, Value(u"InitialFileName", Text)),
    ReadOnly(10, u"SelectedItems", Entry{23}, Object<NjCmnFileDialogSelectedItems>),
    ReadOnly(11, u"DialogType", Entry{24}, Enum<NjCmnMsoFileDialogType>),
    ReadOnly(12, u"Item", Entry{25}, Text),
    Method(13, u"Show", Entry{26}, Returns(MachineInt)),
    Method(14, u"Execute", Entry{27}),
};
DEFINE_DERIVED_BINDING(NjCmnFileDialog, NjCmnMsoDispObj, kFileDialog);

// Count is at slot 11, not 10, so the slots can't be numbered by counting rows. Delete's filter is
// optional and has no declared type, whereas Item needs a numeric index. Add returns the new
// filter, so a caller need not look it up again.
constexpr Row kFileDialogFilters[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{11}, Int32),
    Method(4, u"Item", Entry{12}, In(u"Index", MachineInt), Returns(Object<NjCmnFileDialogFilter>)),
    Method(5, u"Delete", Entry{13}, Optional(u"filter")),
    Method(6, u"Clear", Entry{14}),
    Method(7, u"Add", Entry{15}, In(u"Description", Text), In(u"Extensions", Text), Optional(u"Position"),
           Returns(Object<NjCmnFileDialogFilter>)),
};
DEFINE_DERIVED_BINDING(NjCmnFileDialogFilters, NjCmnMsoDispObj, kFileDialogFilters);

// Extensions comes before Description here, but Add on the collection takes the description first.
// Neither can be written, so changing a filter means deleting it and adding another.
constexpr Row kFileDialogFilter[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Extensions", Entry{10}, Text),
    ReadOnly(4, u"Description", Entry{11}, Text),
};
DEFINE_DERIVED_BINDING(NjCmnFileDialogFilter, NjCmnMsoDispObj, kFileDialogFilter);

// The slots match those of the filter collection, 9, 11 and 12, but Item returns text instead of
// an object. The collection has no member that changes it.
constexpr Row kFileDialogSelectedItems[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{11}, Int32),
    Method(4, u"Item", Entry{12}, In(u"Index", MachineInt), Returns(Text)),
};
DEFINE_DERIVED_BINDING(NjCmnFileDialogSelectedItems, NjCmnMsoDispObj, kFileDialogSelectedItems);
