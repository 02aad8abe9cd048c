// The shapes of a sheet or of a group, and the builder of freeforms.
#include "runtime/table.h"

using namespace table;

// Describes the shapes of a sheet, the shapes of a group and the freeform builder as constant
// tables. The Add methods and the two lookups return a single shape, Range returns a shape range,
// and BuildFreeform returns a builder whose ConvertToShape gives the finished shape. Entry 13 has
// no row, so the entry is the row plus 7 up to _Default and the row plus 8 after it: AddCallout,
// row 6, is at 14. Most positions and sizes are required Float arguments, but AddFormControl takes
// Int32, and the OLE object, chart and SmartArt methods make them optional and untyped.
constexpr Row kShapes[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtShape>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtShape>)),
    Method(6, u"AddCallout", Entry{14}, In(u"Type", Enum<NjCmnMsoCalloutType>), In(u"Left", Float), In(u"Top", Float),
           In(u"Width", Float), In(u"Height", Float), Returns(Object<NjShtShape>)),
    Method(7, u"AddConnector", Entry{15}, In(u"Type", Enum<NjCmnMsoConnectorType>), In(u"BeginX", Float),
           In(u"BeginY", Float), In(u"EndX", Float), In(u"EndY", Float), Returns(Object<NjShtShape>)),
    Method(8, u"AddCurve", Entry{16}, In(u"SafeArrayOfPoints"), Returns(Object<NjShtShape>)),
    Method(9, u"AddLabel", Entry{17}, In(u"Orientation", Enum<NjCmnMsoTextOrientation>), In(u"Left", Float),
           In(u"Top", Float), In(u"Width", Float), In(u"Height", Float), Returns(Object<NjShtShape>)),
    Method(10, u"AddLine", Entry{18}, In(u"BeginX", Float), In(u"BeginY", Float), In(u"EndX", Float),
           In(u"EndY", Float), Returns(Object<NjShtShape>)),
    Method(11, u"AddPicture", Entry{19}, In(u"Filename", Text), In(u"LinkToFile", Enum<NjCmnMsoTriState>),
           In(u"SaveWithDocument", Enum<NjCmnMsoTriState>), In(u"Left", Float), In(u"Top", Float), In(u"Width", Float),
           In(u"Height", Float), Returns(Object<NjShtShape>)),
    Method(12, u"AddPolyline", Entry{20}, In(u"SafeArrayOfPoints"), Returns(Object<NjShtShape>)),
    Method(13, u"AddShape", Entry{21}, In(u"Type", Enum<NjCmnMsoAutoShapeType>), In(u"Left", Float), In(u"Top", Float),
           In(u"Width", Float), In(u"Height", Float), Returns(Object<NjShtShape>)),
    Method(14, u"AddTextEffect", Entry{22}, In(u"PresetTextEffect", Enum<NjCmnMsoPresetTextEffect>), In(u"Text", Text),
           In(u"FontName", Text), In(u"FontSize", Float), In(u"FontBold", Enum<NjCmnMsoTriState>),
           In(u"FontItalic", Enum<NjCmnMsoTriState>), In(u"Left", Float), In(u"Top", Float),
           Returns(Object<NjShtShape>)),
    Method(15, u"AddTextbox", Entry{23}, In(u"Orientation", Enum<NjCmnMsoTextOrientation>), In(u"Left", Float),
           In(u"Top", Float), In(u"Width", Float), In(u"Height", Float), Returns(Object<NjShtShape>)),
    Method(16, u"BuildFreeform", Entry{24}, In(u"EditingType", Enum<NjCmnMsoEditingType>), In(u"X1", Float),
           In(u"Y1", Float), Returns(Object<NjShtFreeformBuilder>)),
    Method(17, u"Range", Entry{25}, In(u"Index"), Returns(Object<NjShtShapeRange>)),
    Method(18, u"SelectAll", Entry{26}),
    Method(19, u"AddFormControl", Entry{27}, In(u"Type", Enum<NjShtXlFormControl>), In(u"Left", Int32),
           In(u"Top", Int32), In(u"Width", Int32), In(u"Height", Int32), Returns(Object<NjShtShape>)),
    Method(20, u"AddOLEObject", Entry{28}, Optional(u"ClassType"), Optional(u"Filename"), Optional(u"Link"),
           Optional(u"DisplayAsIcon"), Optional(u"IconFileName"), Optional(u"IconIndex"), Optional(u"IconLabel"),
           Optional(u"Left"), Optional(u"Top"), Optional(u"Width"), Optional(u"Height"), Returns(Object<NjShtShape>)),
    Method(21, u"AddDiagram", Entry{29}, In(u"Type", Enum<NjCmnMsoDiagramType>), In(u"Left", Float), In(u"Top", Float),
           In(u"Width", Float), In(u"Height", Float), Returns(Object<NjShtShape>)),
    Method(22, u"AddCanvas", Entry{30}, In(u"Left", Float), In(u"Top", Float), In(u"Width", Float),
           In(u"Height", Float), Returns(Object<NjShtShape>)),
    Method(23, u"AddChart", Entry{31}, Optional(u"XlChartType"), Optional(u"Left"), Optional(u"Top"),
           Optional(u"Width"), Optional(u"Height"), Returns(Object<NjShtShape>)),
    Method(24, u"AddSmartArt", Entry{32}, In(u"Layout", Object<NjCmnSmartArtLayout>), Optional(u"Left"),
           Optional(u"Top"), Optional(u"Width"), Optional(u"Height"), Returns(Object<NjShtShape>)),
    Method(25, u"AddChart2", Entry{33}, Optional(u"Style"), Optional(u"XlChartType"), Optional(u"Left"),
           Optional(u"Top"), Optional(u"Width"), Optional(u"Height"), Optional(u"NewLayout"),
           Returns(Object<NjShtShape>)),
    Method(26, u"AddPicture2", Entry{34}, In(u"Filename", Text), In(u"LinkToFile", Enum<NjCmnMsoTriState>),
           In(u"SaveWithDocument", Enum<NjCmnMsoTriState>), In(u"Left", Float), In(u"Top", Float), In(u"Width", Float),
           In(u"Height", Float), In(u"Compress", Enum<NjCmnMsoPictureCompress>), Returns(Object<NjShtShape>)),
};
// Two pairs of methods above differ in their arguments, and their order matters to anyone who
// edits them. AddChart2 puts Style ahead of XlChartType and adds NewLayout at the end, so its
// arguments don't line up by position with those of AddChart. AddPicture2 keeps the order of
// AddPicture and adds a required Compress last. Each has an entry of its own, 31 and 33 for the
// charts, 19 and 34 for the pictures, so neither replaces the other.
DEFINE_BINDING(NjShtShapes, kShapes);

// The first six rows match the sheet's shapes, entry for entry, and the same gap at 13 follows
// them. Range comes next at entry 14, whereas on the sheet's shapes it is at 25, so the two tables
// can't share that row. A group has no Add or SelectAll methods: it can be counted, looked up and
// ranged over, but not extended through this class.
constexpr Row kGroupShapes[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtShape>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtShape>)),
    Method(6, u"Range", Entry{14}, In(u"Index"), Returns(Object<NjShtShapeRange>)),
};
DEFINE_BINDING(NjShtGroupShapes, kGroupShapes);

// BuildFreeform gives the first point, AddNodes gives further ones, and ConvertToShape returns the
// shape. AddNodes declares no result, so calls can't be chained on it. Its first point, X1 and Y1,
// is required and typed as Float, while the second and third are optional and carry no type. This
// lets one method take a segment with a single point or with three.
constexpr Row kFreeformBuilder[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"AddNodes", Entry{10}, In(u"SegmentType", Enum<NjCmnMsoSegmentType>),
           In(u"EditingType", Enum<NjCmnMsoEditingType>), In(u"X1", Float), In(u"Y1", Float), Optional(u"X2"),
           Optional(u"Y2"), Optional(u"X3"), Optional(u"Y3")),
    Method(4, u"ConvertToShape", Entry{11}, Returns(Object<NjShtShape>)),
};
// The class bound here is the one that BuildFreeform names as its result, so the two must stay the
// same.
DEFINE_BINDING(NjShtFreeformBuilder, kFreeformBuilder);
