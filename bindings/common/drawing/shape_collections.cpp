// The shapes of a drawing, of a canvas and of a group.
#include "runtime/table.h"

using namespace table;

// Describes, as constant data, the members that the shape containers of a canvas, a drawing and a
// group offer to scripts. Each row gives a member number, a name, the entry or entries it calls,
// and its parameters and result, and a binding macro then ties a table to its class. Rows begin at
// member 2 and entry 9 because the lower numbers belong to the base, NjCmnMsoDispObj. The canvas
// rows serve twice, since the drawing's table is built from them. Entry 12 has no row, so Item is
// 11 and AddCallout 13; closing that gap would shift the later calls to wrong entries.
constexpr Row kCanvasShapes[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjCmnShape>)),
    Method(5, u"AddCallout", Entry{13}, In(u"Type", Enum<NjCmnMsoCalloutType>), In(u"Left", Float), In(u"Top", Float),
           In(u"Width", Float), In(u"Height", Float), Returns(Object<NjCmnShape>)),
    Method(6, u"AddConnector", Entry{14}, In(u"Type", Enum<NjCmnMsoConnectorType>), In(u"BeginX", Float),
           In(u"BeginY", Float), In(u"EndX", Float), In(u"EndY", Float), Returns(Object<NjCmnShape>)),
    Method(7, u"AddCurve", Entry{15}, In(u"SafeArrayOfPoints"), Returns(Object<NjCmnShape>)),
    Method(8, u"AddLabel", Entry{16}, In(u"Orientation", Enum<NjCmnMsoTextOrientation>), In(u"Left", Float),
           In(u"Top", Float), In(u"Width", Float), In(u"Height", Float), Returns(Object<NjCmnShape>)),
    Method(9, u"AddLine", Entry{17}, In(u"BeginX", Float), In(u"BeginY", Float), In(u"EndX", Float), In(u"EndY", Float),
           Returns(Object<NjCmnShape>)),
    Method(10, u"AddPicture", Entry{18}, In(u"FileName", Text), In(u"LinkToFile", Enum<NjCmnMsoTriState>),
           In(u"SaveWithDocument", Enum<NjCmnMsoTriState>), In(u"Left", Float), In(u"Top", Float),
           Optional(u"Width", Float, -1), Optional(u"Height", Float, -1), Returns(Object<NjCmnShape>)),
    Method(11, u"AddPolyline", Entry{19}, In(u"SafeArrayOfPoints"), Returns(Object<NjCmnShape>)),
    Method(12, u"AddShape", Entry{20}, In(u"Type", Enum<NjCmnMsoAutoShapeType>), In(u"Left", Float), In(u"Top", Float),
           In(u"Width", Float), In(u"Height", Float), Returns(Object<NjCmnShape>)),
    Method(13, u"AddTextEffect", Entry{21}, In(u"PresetTextEffect", Enum<NjCmnMsoPresetTextEffect>), In(u"Text", Text),
           In(u"FontName", Text), In(u"FontSize", Float), In(u"FontBold", Enum<NjCmnMsoTriState>),
           In(u"FontItalic", Enum<NjCmnMsoTriState>), In(u"Left", Float), In(u"Top", Float),
           Returns(Object<NjCmnShape>)),
    Method(14, u"AddTextbox", Entry{22}, In(u"Orientation", Enum<NjCmnMsoTextOrientation>), In(u"Left", Float),
           In(u"Top", Float), In(u"Width", Float), In(u"Height", Float), Returns(Object<NjCmnShape>)),
    Method(15, u"BuildFreeform", Entry{23}, In(u"EditingType", Enum<NjCmnMsoEditingType>), In(u"X1", Float),
           In(u"Y1", Float), Returns(Object<NjCmnFreeformBuilder>)),
    Method(16, u"Range", Entry{24}, In(u"Index"), Returns(Object<NjCmnShapeRange>)),
    Method(17, u"SelectAll", Entry{25}),
    ReadOnly(18, u"Background", Entry{26}, Object<NjCmnShape>),
};
// The canvas class gets exactly the rows above, members 2 to 18, on top of what NjCmnMsoDispObj
// brings.
DEFINE_DERIVED_BINDING(NjCmnCanvasShapes, NjCmnMsoDispObj, kCanvasShapes);

// These rows continue the canvas table and make no sense alone: it ends at member 18 and entry 26,
// so this one starts at 19 and 27. A new row in the canvas table would mean renumbering here.
// Sizes and positions marked Optional default to -1, not 0, while AddPicture2 still requires Left
// and Top and leaves only Width, Height and Compress optional.
constexpr Row kShapesOnly[] = {
    ReadOnly(19, u"Default", Entry{27}, Object<NjCmnShape>),
    Method(20, u"AddDiagram", Entry{28}, In(u"Type", Enum<NjCmnMsoDiagramType>), In(u"Left", Float), In(u"Top", Float),
           In(u"Width", Float), In(u"Height", Float), Returns(Object<NjCmnShape>)),
    Method(21, u"AddCanvas", Entry{29}, In(u"Left", Float), In(u"Top", Float), In(u"Width", Float),
           In(u"Height", Float), Returns(Object<NjCmnShape>)),
    Method(22, u"AddChart", Entry{30}, Optional(u"Type", Enum<NjCmnXlChartType>, -1), Optional(u"Left", Float, -1),
           Optional(u"Top", Float, -1), Optional(u"Width", Float, -1), Optional(u"Height", Float, -1),
           Returns(Object<NjCmnShape>)),
    Method(23, u"AddTable", Entry{31}, In(u"NumRows", MachineInt), In(u"NumColumns", MachineInt), In(u"Left", Float),
           In(u"Top", Float), In(u"Width", Float), In(u"Height", Float), Returns(Object<NjCmnShape>)),
    Method(24, u"AddSmartArt", Entry{32}, In(u"Layout", Object<NjCmnSmartArtLayout>), Optional(u"Left", Float, -1),
           Optional(u"Top", Float, -1), Optional(u"Width", Float, -1), Optional(u"Height", Float, -1),
           Returns(Object<NjCmnShape>)),
    Method(25, u"AddChart2", Entry{33}, Optional(u"Style", MachineInt, -1),
           Optional(u"Type", Enum<NjCmnXlChartType>, -1), Optional(u"Left", Float, -1), Optional(u"Top", Float, -1),
           Optional(u"Width", Float, -1), Optional(u"Height", Float, -1), Optional(u"NewLayout", Bool, true),
           Returns(Object<NjCmnShape>)),
    Method(26, u"AddPicture2", Entry{34}, In(u"FileName", Text), In(u"LinkToFile", Enum<NjCmnMsoTriState>),
           In(u"SaveWithDocument", Enum<NjCmnMsoTriState>), In(u"Left", Float), In(u"Top", Float),
           Optional(u"Width", Float, -1), Optional(u"Height", Float, -1),
           Optional(u"Compress", Enum<NjCmnMsoPictureCompress>, -1), Returns(Object<NjCmnShape>)),
};
// The order of the arguments matters, as it keeps the member numbers rising without a break from 2
// to 26. Any change to a canvas row reaches the drawing's shapes through this join as well.
constexpr auto kShapes = Join(kCanvasShapes, kShapesOnly);
// The base is NjCmnMsoDispObj and not NjCmnCanvasShapes, so the shared members come from the
// joined rows rather than from inheritance.
DEFINE_DERIVED_BINDING(NjCmnShapes, NjCmnMsoDispObj, kShapes);

// A group offers only lookup, with no Add methods. Its first three rows equal those of the canvas,
// but Range is member 5 at entry 13 here and member 16 at entry 24 there, so the canvas table
// can't be reused.
constexpr Row kGroupShapes[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjCmnShape>)),
    Method(5, u"Range", Entry{13}, In(u"Index"), Returns(Object<NjCmnShapeRange>)),
};
DEFINE_DERIVED_BINDING(NjCmnGroupShapes, NjCmnMsoDispObj, kGroupShapes);
