// A range's data validation rule.
#include "runtime/table.h"

using namespace table;

// Binds a range's validation rule, whose parts are set together but read one by one. Type,
// AlertStyle, Operator and both formulas are read-only, so they change through Add or Modify. Add
// requires a type from the enumeration, whereas in Modify every argument is optional. Type,
// AlertStyle and Operator are read back as plain integers, not as enumeration values. Nine
// writable rows widen the distance from row to entry, so Value is row 20 on entry 36.
constexpr Row kValidation[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, In(u"Type", Enum<NjShtXlDVType>), Optional(u"AlertStyle"), Optional(u"Operator"),
           Optional(u"Formula1"), Optional(u"Formula2")),
    ReadOnly(4, u"AlertStyle", Entry{11}, Int32),
    ReadWrite(5, u"IgnoreBlank", Entry{12, 13}, Bool),
    ReadWrite(6, u"IMEMode", Entry{14, 15}, Int32),
    ReadWrite(7, u"InCellDropdown", Entry{16, 17}, Bool),
    Method(8, u"Delete", Entry{18}),
    ReadWrite(9, u"ErrorMessage", Entry{19, 20}, Text),
    ReadWrite(10, u"ErrorTitle", Entry{21, 22}, Text),
    ReadWrite(11, u"InputMessage", Entry{23, 24}, Text),
    ReadWrite(12, u"InputTitle", Entry{25, 26}, Text),
    ReadOnly(13, u"Formula1", Entry{27}, Text),
    ReadOnly(14, u"Formula2", Entry{28}, Text),
    Method(15, u"Modify", Entry{29}, Optional(u"Type"), Optional(u"AlertStyle"), Optional(u"Operator"),
           Optional(u"Formula1"), Optional(u"Formula2")),
    ReadOnly(16, u"Operator", Entry{30}, Int32),
    ReadWrite(17, u"ShowError", Entry{31, 32}, Bool),
    ReadWrite(18, u"ShowInput", Entry{33, 34}, Bool),
    ReadOnly(19, u"Type", Entry{35}, Int32),
    ReadOnly(20, u"Value", Entry{36}, Bool),
};
DEFINE_BINDING(NjShtValidation, kValidation);
