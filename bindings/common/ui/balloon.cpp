// The assistant's message box with its check boxes and labels. Most put entries lie before their get entries.
#include "runtime/table.h"

using namespace table;

// Each read-write row here has its put slot just below its get slot. For rows 5 to 13 the get slot
// is twice the row number plus 3: Heading, row 7, reads through 17 and writes through 16.
// Checkboxes and Labels are declared as plain objects, so the table does not tie them to the two
// collection bindings below.
constexpr Row kBalloon[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Checkboxes", Entry{10}, AnyObject),
    ReadOnly(4, u"Labels", Entry{11}, AnyObject),
    ReadWrite(5, u"BalloonType", Entry{13, 12}, Value(u"pbty", Enum<NjCmnMsoBalloonType>)),
    ReadWrite(6, u"Icon", Entry{15, 14}, Value(u"picn", Enum<NjCmnMsoIconType>)),
    ReadWrite(7, u"Heading", Entry{17, 16}, Value(u"pbstr", Text)),
    ReadWrite(8, u"Text", Entry{19, 18}, Value(u"pbstr", Text)),
    ReadWrite(9, u"Mode", Entry{21, 20}, Value(u"pmd", Enum<NjCmnMsoModeType>)),
    ReadWrite(10, u"Animation", Entry{23, 22}, Value(u"pfca", Enum<NjCmnMsoAnimationType>)),
    ReadWrite(11, u"Button", Entry{25, 24}, Value(u"psbs", Enum<NjCmnMsoButtonSetType>)),
    ReadWrite(12, u"Callback", Entry{27, 26}, Value(u"pbstr", Text)),
    ReadWrite(13, u"Private", Entry{29, 28}, Value(u"plPrivate", Int32)),
    Method(14, u"SetAvoidRectangle", Entry{30}, In(u"Left", MachineInt), In(u"Top", MachineInt),
           In(u"Right", MachineInt), In(u"Bottom", MachineInt)),
    ReadOnly(15, u"Name", Entry{31}, Text),
    Method(16, u"Show", Entry{32}, Returns(Enum<NjCmnMsoBalloonButtonType>)),
    Method(17, u"Close", Entry{33}),
};
DEFINE_DERIVED_BINDING(NjCmnBalloon, NjCmnMsoDispObj, kBalloon);

// Count is writable and, unlike the pairs of the balloon itself, has its get slot first: 12 reads
// and 13 writes. There is no Add or Delete row, so Count is the one member here that can set how
// many boxes there are. Item is declared to return a plain object, not NjCmnBalloonCheckbox.
constexpr Row kBalloonCheckboxes[] = {
    ReadOnly(2, u"Name", Entry{9}, Text),
    ReadOnly(3, u"Parent", Entry{10}, AnyObject),
    Method(4, u"Item", Entry{11}, In(u"Index", MachineInt), Returns(AnyObject)),
    ReadWrite(5, u"Count", Entry{12, 13}, Value(u"pccbx", MachineInt)),
};
DEFINE_DERIVED_BINDING(NjCmnBalloonCheckboxes, NjCmnMsoDispObj, kBalloonCheckboxes);

// The put slots come first again: Checked reads through 13 and writes through 12. Item is a text
// property without an index here, whereas Item on the collection takes an index and returns an
// object.
constexpr Row kBalloonCheckbox[] = {
    ReadOnly(2, u"Item", Entry{9}, Text),
    ReadOnly(3, u"Name", Entry{10}, Text),
    ReadOnly(4, u"Parent", Entry{11}, AnyObject),
    ReadWrite(5, u"Checked", Entry{13, 12}, Value(u"pvarfChecked", Bool)),
    ReadWrite(6, u"Text", Entry{15, 14}, Value(u"pbstr", Text)),
};
DEFINE_DERIVED_BINDING(NjCmnBalloonCheckbox, NjCmnMsoDispObj, kBalloonCheckbox);

// Slots and rows match those of the check box collection one for one, including the get-first pair
// of Count. The tables still stay apart because each belongs to its own interface.
constexpr Row kBalloonLabels[] = {
    ReadOnly(2, u"Name", Entry{9}, Text),
    ReadOnly(3, u"Parent", Entry{10}, AnyObject),
    Method(4, u"Item", Entry{11}, In(u"Index", MachineInt), Returns(AnyObject)),
    ReadWrite(5, u"Count", Entry{12, 13}, Value(u"pcwz", MachineInt)),
};
DEFINE_DERIVED_BINDING(NjCmnBalloonLabels, NjCmnMsoDispObj, kBalloonLabels);

// This has the same first three rows as a check box but no Checked, so Text moves up to row 5 and
// slots 13 and 12. The two tables can't be exchanged: slot 12 sets the text here and the checked
// state there.
constexpr Row kBalloonLabel[] = {
    ReadOnly(2, u"Item", Entry{9}, Text),
    ReadOnly(3, u"Name", Entry{10}, Text),
    ReadOnly(4, u"Parent", Entry{11}, AnyObject),
    ReadWrite(5, u"Text", Entry{13, 12}, Value(u"pbstr", Text)),
};
DEFINE_DERIVED_BINDING(NjCmnBalloonLabel, NjCmnMsoDispObj, kBalloonLabel);
