// The drawn figures that hold a text: arcs, ovals, rectangles, text boxes and freeform drawings.
#include "bindings/sheet/drawingobjects/shared_members.h"

using namespace table;

// Builds the tables for five kinds of figure and for their collections in layers, each Join
// appending rows to a base. A single figure starts from kTextObjectMembers, which ends at row 40
// and entry 69, so the two rows here go on at 41 and 70. A collection starts from
// kTextCollectionMembers, which ends at row 36 and entry 68. Added rows carry on the numbers of
// their base by hand, so a row inserted in a shared table shifts the numbers of whatever is joined
// after it.
constexpr Row kFigureOnly[] = {
    ReadOnly(41, u"Border", Entry{70}, Object<NjShtBorder>),
    ReadOnly(42, u"Interior", Entry{71}, Object<NjShtInterior>),
};
constexpr auto kFigureMembers = Join(kTextObjectMembers, kFigureOnly);
// An arc adds nothing of its own, so it binds the common table of 43 rows, 0 to 42, as it is.
DEFINE_BINDING(NjShtArc, kFigureMembers);

constexpr Row kOvalOnly[] = {
    ReadWrite(43, u"Shadow", Entry{72, 73}, Bool),
};
constexpr auto kOval = Join(kFigureMembers, kOvalOnly);
DEFINE_BINDING(NjShtOval, kOval);

// Shadow repeats the oval's row 43 with the same entries, and RoundedCorners follows at 74 and 75.
constexpr Row kRectangleOnly[] = {
    ReadWrite(43, u"Shadow", Entry{72, 73}, Bool),
    ReadWrite(44, u"RoundedCorners", Entry{74, 75}, Bool),
};
constexpr auto kRectangle = Join(kFigureMembers, kRectangleOnly);
DEFINE_BINDING(NjShtRectangle, kRectangle);

// Row 43 with entries 72 and 73 is RoundedCorners here but Shadow in a rectangle. Both are Bool,
// so nothing in the types would tell them apart if the two lists were merged.
constexpr Row kTextBoxOnly[] = {
    // These two stand in the reverse of a rectangle's order.
    ReadWrite(43, u"RoundedCorners", Entry{72, 73}, Bool),
    ReadWrite(44, u"Shadow", Entry{74, 75}, Bool),
};
constexpr auto kTextBox = Join(kFigureMembers, kTextBoxOnly);
DEFINE_BINDING(NjShtTextBox, kTextBox);

// Left and Top are required Doubles in AddVertex but optional in Reshape, so the two methods can't
// share a parameter list.
constexpr Row kDrawingOnly[] = {
    ReadWrite(43, u"Shadow", Entry{72, 73}, Bool),
    Method(44, u"AddVertex", Entry{74}, In(u"Left", Double), In(u"Top", Double), Returns(Variant)),
    Method(45, u"Reshape", Entry{75}, In(u"Vertex", Int32), In(u"Insert", Bool), Optional(u"Left"), Optional(u"Top"),
           Returns(Variant)),
    Method(46, u"Vertices", Entry{76}, Optional(u"Index1"), Optional(u"Index2"), Returns(Variant)),
};
constexpr auto kDrawing = Join(kFigureMembers, kDrawingOnly);
DEFINE_BINDING(NjShtDrawing, kDrawing);

// Has the same two members as kFigureOnly, but rows lower by four and entries lower by one,
// because the collection base is shorter.
constexpr Row kFigureCollectionOnly[] = {
    ReadOnly(37, u"Border", Entry{69}, Object<NjShtBorder>),
    ReadOnly(38, u"Interior", Entry{70}, Object<NjShtInterior>),
};
constexpr auto kFigureCollectionMembers = Join(kTextCollectionMembers, kFigureCollectionOnly);

// Entry 71 is passed over: the base ends at 70 and Add stands at 72. Row numbers don't skip with
// it, so 39 follows 38.
constexpr Row kArcsOnly[] = {
    Method(39, u"Add", Entry{72}, In(u"X1", Double), In(u"Y1", Double), In(u"X2", Double), In(u"Y2", Double),
           Returns(Object<NjShtArc>)),
    ReadOnly(40, u"Count", Entry{73}, Int32),
    Method(41, u"Group", Entry{74}, Returns(Object<NjShtGroupObject>)),
    Method(42, u"Item", Entry{75}, In(u"Index"), Returns(AnyObject)),
};
constexpr auto kArcs = Join(kFigureCollectionMembers, kArcsOnly);
DEFINE_BINDING(NjShtArcs, kArcs);

constexpr Row kOvalsOnly[] = {
    ReadWrite(39, u"Shadow", Entry{71, 72}, Bool),
    Method(40, u"Add", Entry{73}, In(u"Left", Double), In(u"Top", Double), In(u"Width", Double), In(u"Height", Double),
           Returns(Object<NjShtOval>)),
    ReadOnly(41, u"Count", Entry{74}, Int32),
    Method(42, u"Group", Entry{75}, Returns(Object<NjShtGroupObject>)),
    Method(43, u"Item", Entry{76}, In(u"Index"), Returns(AnyObject)),
};
constexpr auto kOvals = Join(kFigureCollectionMembers, kOvalsOnly);
DEFINE_BINDING(NjShtOvals, kOvals);

constexpr Row kRectanglesOnly[] = {
    ReadWrite(39, u"Shadow", Entry{71, 72}, Bool),
    ReadWrite(40, u"RoundedCorners", Entry{73, 74}, Bool),
    Method(41, u"Add", Entry{75}, In(u"Left", Double), In(u"Top", Double), In(u"Width", Double), In(u"Height", Double),
           Returns(Object<NjShtRectangle>)),
    ReadOnly(42, u"Count", Entry{76}, Int32),
    Method(43, u"Group", Entry{77}, Returns(Object<NjShtGroupObject>)),
    Method(44, u"Item", Entry{78}, In(u"Index"), Returns(AnyObject)),
};
constexpr auto kRectangles = Join(kFigureCollectionMembers, kRectanglesOnly);
DEFINE_BINDING(NjShtRectangles, kRectangles);

// Keeps the text box's order, RoundedCorners before Shadow. The later rows have the same numbers
// as in kRectanglesOnly, but Add returns another type.
constexpr Row kTextBoxesOnly[] = {
    ReadWrite(39, u"RoundedCorners", Entry{71, 72}, Bool),
    ReadWrite(40, u"Shadow", Entry{73, 74}, Bool),
    Method(41, u"Add", Entry{75}, In(u"Left", Double), In(u"Top", Double), In(u"Width", Double), In(u"Height", Double),
           Returns(Object<NjShtTextBox>)),
    ReadOnly(42, u"Count", Entry{76}, Int32),
    Method(43, u"Group", Entry{77}, Returns(Object<NjShtGroupObject>)),
    Method(44, u"Item", Entry{78}, In(u"Index"), Returns(AnyObject)),
};
constexpr auto kTextBoxes = Join(kFigureCollectionMembers, kTextBoxesOnly);
DEFINE_BINDING(NjShtTextBoxes, kTextBoxes);

// Entries 73 and 75 have no row. They lie on either side of Reshape at 74, just as AddVertex and
// Vertices lie around Reshape in a single drawing.
constexpr Row kDrawingsOnly[] = {
    ReadWrite(39, u"Shadow", Entry{71, 72}, Bool),
    Method(40, u"Reshape", Entry{74}, In(u"Vertex", Int32), In(u"Insert", Bool), Optional(u"Left"), Optional(u"Top"),
           Returns(Variant)),
    Method(41, u"Add", Entry{76}, In(u"X1", Double), In(u"Y1", Double), In(u"X2", Double), In(u"Y2", Double),
           In(u"Closed", Bool), Returns(Object<NjShtDrawing>)),
    ReadOnly(42, u"Count", Entry{77}, Int32),
    Method(43, u"Group", Entry{78}, Returns(Object<NjShtGroupObject>)),
    Method(44, u"Item", Entry{79}, In(u"Index"), Returns(AnyObject)),
};
constexpr auto kDrawings = Join(kFigureCollectionMembers, kDrawingsOnly);
DEFINE_BINDING(NjShtDrawings, kDrawings);
