// Straight lines and arrows.
#include "bindings/sheet/drawingobjects/shared_members.h"

using namespace table;

// Builds the tables for a line and for the collection of lines by joining the arrow head and
// border rows to the two shared bases. A line's own rows start at 27 with entry 45, after a base
// that ends at 26 and 44.
constexpr Row kLineOnly[] = {
    ReadWrite(27, u"ArrowHeadLength", Entry{45, 46}, Variant),
    ReadWrite(28, u"ArrowHeadStyle", Entry{47, 48}, Variant),
    ReadWrite(29, u"ArrowHeadWidth", Entry{49, 50}, Variant),
    ReadOnly(30, u"Border", Entry{51}, Object<NjShtBorder>),
};
constexpr auto kLine = Join(kDrawingObjectMembers, kLineOnly);
DEFINE_BINDING(NjShtLine, kLine);

// The base ends at row 22 and entry 43, so the arrow head and border rows repeat those of a line
// with rows lower by four and entries lower by one. Both finished tables happen to end at row 30.
constexpr Row kLinesOnly[] = {
    ReadWrite(23, u"ArrowHeadLength", Entry{44, 45}, Variant),
    ReadWrite(24, u"ArrowHeadStyle", Entry{46, 47}, Variant),
    ReadWrite(25, u"ArrowHeadWidth", Entry{48, 49}, Variant),
    ReadOnly(26, u"Border", Entry{50}, Object<NjShtBorder>),
    Method(27, u"Add", Entry{51}, In(u"X1", Double), In(u"Y1", Double), In(u"X2", Double), In(u"Y2", Double),
           Returns(Object<NjShtLine>)),
    ReadOnly(28, u"Count", Entry{52}, Int32),
    Method(29, u"Group", Entry{53}, Returns(Object<NjShtGroupObject>)),
    Method(30, u"Item", Entry{54}, In(u"Index"), Returns(AnyObject)),
};
constexpr auto kLines = Join(kDrawingCollectionMembers, kLinesOnly);
DEFINE_BINDING(NjShtLines, kLines);
