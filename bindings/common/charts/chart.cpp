// A chart of the office-common model, and the link to its data.
#include "platform/charts.h"
#include "runtime/table.h"

using namespace table;

namespace {

// The entry takes the index by address and may overwrite it, so it gets a copy that shares nothing with the script.
HRESULT ChartGroups(const MemberCall& call) {
    // The default-constructed variant has to be a valid VARIANT before the copy, because
    // VariantCopy clears its destination before filling it. It lives on the stack until the body
    // returns, so the address passed to the entry stays good for the whole call. Whatever the
    // entry writes into it goes no further than this body.
    nwf::NComVariant index;
    // Arguments are read by position, in the order of the Optional items in the ChartGroups row: 0
    // is pvarIndex and 1 is varIgallery. Neither item names a type in the table, and both are read
    // here as VARIANT. If the copy fails, for instance for lack of memory when a string has to be
    // duplicated, its status is returned at once and the chart is never called, so the entry
    // cannot see a half-made index.
    if (const HRESULT copied = VariantCopy(&index, &call.Argument<VARIANT>(0)); Failed(copied)) return copied;
    // The native call has a locale parameter between the gallery and the result. The AreaGroups
    // row fills the same kind of place with a Locale item; the ChartGroups row has no such item,
    // so this body must supply the value itself. Dropping it would shift the result pointer into
    // the wrong position.
    constexpr LCID kNoLocale = 0;
    ComPtr<IUnknown> groups;
    // The index goes in by address, which is why it needed the local copy, while the gallery is
    // passed by value straight from the arguments. The new reference arrives through the last
    // parameter and is owned by the ComPtr from then on, so each way out of this function leaves
    // it either released or handed over.
    const HRESULT status =
        IMsoChart::ChartGroups(call.Self<IMsoChart>(), &index, call.Argument<VARIANT>(1), kNoLocale, groups.Receive());
    // A failed status is passed on unchanged and no object is returned. Otherwise ownership moves
    // into ReturnObject, whose own status becomes the result, so a failure while handing the
    // object to the script is reported too. After the move, groups must not be used again.
    return Failed(status) ? status : call.ReturnObject(std::move(groups));
}

}  // namespace

// The first number of a row equals its position, here 0 to 87, so a row inserted in the middle
// renumbers those after it. Entry numbers form a separate sequence with gaps (27 to 39, 72, 76 to
// 78, 97 and 132) and can't be found by counting: SeriesCollection is row 12 but entry 40. A
// ReadWrite pair lists the read before the write, whichever number is lower: DisplayBlanksAs is
// {26, 25}, ChartType {48, 49}. ChartGroups has a Body instead of an Entry because its index needs
// the copy made above.
constexpr Row kMsoChart[] = {
    ReadOnly(0, u"Parent", Entry{7}, AnyObject),
    ReadWrite(1, u"HasTitle", Entry{9, 8}, Value(u"fTitle", Bool)),
    ReadOnly(2, u"ChartTitle", Entry{10}, Object<NjCmnMsoChartTitle>),
    ReadWrite(3, u"DepthPercent", Entry{11, 12}, Value(u"pwDepthPercent", MachineInt)),
    ReadWrite(4, u"Elevation", Entry{13, 14}, Value(u"pwElevation", MachineInt)),
    ReadWrite(5, u"GapDepth", Entry{15, 16}, Value(u"pwGapDepth", MachineInt)),
    ReadWrite(6, u"HeightPercent", Entry{17, 18}, Value(u"pwHeightPercent", MachineInt)),
    ReadWrite(7, u"Perspective", Entry{19, 20}, Value(u"pwPerspective", MachineInt)),
    ReadWrite(8, u"RightAngleAxes", Entry{21, 22}, Value(u"pvarRightAngleAxes")),
    ReadWrite(9, u"Rotation", Entry{23, 24}, Value(u"pvarRotation")),
    ReadWrite(10, u"DisplayBlanksAs", Entry{26, 25}, Value(u"pres", Enum<NjCmnXlDisplayBlanksAs>)),
    Method(11, u"ChartGroups", Body{ChartGroups}, Optional(u"pvarIndex"), Optional(u"varIgallery"), Returns(AnyObject)),
    Method(12, u"SeriesCollection", Entry{40}, Optional(u"Index"), Returns(AnyObject)),
    Method(13, u"_ApplyDataLabels", Entry{41}, Optional(u"Type", Enum<NjCmnXlDataLabelsType>, 2),
           Optional(u"IMsoLegendKey"), Optional(u"AutoText"), Optional(u"HasLeaderLines")),
    ReadWrite(14, u"SubType", Entry{42, 43}, Int32),
    ReadWrite(15, u"Type", Entry{44, 45}, Int32),
    ReadOnly(16, u"Corners", Entry{46}, Object<NjCmnMsoCorners>),
    Method(17, u"ApplyDataLabels", Entry{47}, Optional(u"Type", Enum<NjCmnXlDataLabelsType>, 2),
           Optional(u"IMsoLegendKey"), Optional(u"AutoText"), Optional(u"HasLeaderLines"), Optional(u"ShowSeriesName"),
           Optional(u"ShowCategoryName"), Optional(u"ShowValue"), Optional(u"ShowPercentage"),
           Optional(u"ShowBubbleSize"), Optional(u"Separator")),
    ReadWrite(18, u"ChartType", Entry{48, 49}, Enum<NjCmnXlChartType>),
    ReadWrite(19, u"HasDataTable", Entry{50, 51}, Bool),
    Method(20, u"ApplyCustomType", Entry{52}, In(u"ChartType", Enum<NjCmnXlChartType>), Optional(u"TypeName")),
    Method(21, u"GetChartElement", Entry{53}, In(u"x", Int32), In(u"y", Int32), Out(u"ElementID", Int32),
           Out(u"Arg1", Int32), Out(u"Arg2", Int32)),
    Method(22, u"SetSourceData", Entry{54}, In(u"Source", Text), Optional(u"PlotBy")),
    ReadWrite(23, u"PlotBy", Entry{55, 56}, Value(u"PlotBy", Enum<NjCmnXlRowCol>)),
    ReadWrite(24, u"HasLegend", Entry{57, 58}, Bool),
    ReadOnly(25, u"Legend", Entry{59}, Object<NjCmnMsoLegend>),
    Method(26, u"Axes", Entry{60}, Optional(u"Type"), Optional(u"AxisGroup", Enum<NjCmnXlAxisGroup>, 1),
           Returns(AnyObject)),
    GetOrPut(27, u"HasAxis", Entry{62, 61}, Optional(u"axisType"), Optional(u"AxisGroup"), Value(u"pval")),
    Method(28, u"Walls", Entry{63}, Optional(u"fBackWall", Bool, true), Returns(Object<NjCmnMsoWalls>)),
    ReadOnly(29, u"Floor", Entry{64}, Object<NjCmnMsoFloor>),
    ReadOnly(30, u"PlotArea", Entry{65}, Object<NjCmnMsoPlotArea>),
    ReadWrite(31, u"PlotVisibleOnly", Entry{66, 67}, Bool),
    ReadOnly(32, u"ChartArea", Entry{68}, Object<NjCmnMsoChartArea>),
    Method(33, u"AutoFormat", Entry{69}, In(u"rGallery", Int32), Optional(u"varFormat")),
    ReadWrite(34, u"AutoScaling", Entry{70, 71}, Value(u"f", Bool)),
    Method(35, u"ChartWizard", Entry{73}, Optional(u"varSource"), Optional(u"varGallery"), Optional(u"varFormat"),
           Optional(u"varPlotBy"), Optional(u"varCategoryLabels"), Optional(u"varSeriesLabels"),
           Optional(u"varHasLegend"), Optional(u"varTitle"), Optional(u"varCategoryTitle"), Optional(u"varValueTitle"),
           Optional(u"varExtraTitle"), Locale),
    Method(36, u"CopyPicture", Entry{74}, Optional(u"Appearance", MachineInt, 1),
           Optional(u"Format", MachineInt, -4147), Optional(u"Size", MachineInt, 2), Locale),
    ReadOnly(37, u"DataTable", Entry{75}, Object<NjCmnMsoDataTable>),
    ReadWrite(38, u"BarShape", Entry{79, 80}, Value(u"pShape", Enum<NjCmnXlBarShape>)),
    Method(39, u"Export", Entry{81}, In(u"bstr", Text), Optional(u"varFilterName"), Optional(u"varInteractive"),
           Returns(Bool)),
    Method(40, u"SetDefaultChart", Entry{82}, In(u"varName")),
    Method(41, u"ApplyChartTemplate", Entry{83}, In(u"bstrFileName", Text)),
    Method(42, u"SaveChartTemplate", Entry{84}, In(u"bstrFileName", Text)),
    ReadOnly(43, u"SideWall", Entry{85}, Object<NjCmnMsoWalls>),
    ReadOnly(44, u"BackWall", Entry{86}, Object<NjCmnMsoWalls>),
    ReadWrite(45, u"ChartStyle", Entry{87, 88}, Variant),
    Method(46, u"ClearToMatchStyle", Entry{89}),
    ReadOnly(47, u"PivotLayout", Entry{90}, AnyObject),
    ReadWrite(48, u"HasPivotFields", Entry{91, 92}, Bool),
    Method(49, u"RefreshPivotTable", Entry{93}),
    ReadWrite(50, u"ShowDataLabelsOverMaximum", Entry{95, 94}, Value(u"pRHS", Bool)),
    Method(51, u"ApplyLayout", Entry{96}, In(u"Layout", Int32), Optional(u"varChartType")),
    Method(52, u"Refresh", Entry{98}),
    Method(53, u"SetElement", Entry{99}, In(u"RHS", Enum<NjCmnMsoChartElementType>)),
    ReadOnly(54, u"ChartData", Entry{100}, Object<NjCmnMsoChartData>),
    ReadOnly(55, u"Format", Entry{101}, Object<NjCmnMsoChartFormat>),
    ReadOnly(56, u"Shapes", Entry{102}, Object<NjCmnShapes>),
    ReadOnly(57, u"Application", Entry{103}, AnyObject),
    ReadOnly(58, u"Creator", Entry{104}, Int32),
    ReadOnly(59, u"Area3DGroup", Entry{105}, Object<NjCmnMsoChartGroup>),
    Method(60, u"AreaGroups", Entry{106}, Optional(u"Index"), Locale, Returns(AnyObject)),
    ReadOnly(61, u"Bar3DGroup", Entry{107}, Object<NjCmnMsoChartGroup>),
    Method(62, u"BarGroups", Entry{108}, Optional(u"Index"), Locale, Returns(AnyObject)),
    ReadOnly(63, u"Column3DGroup", Entry{109}, Object<NjCmnMsoChartGroup>),
    Method(64, u"ColumnGroups", Entry{110}, Optional(u"Index"), Locale, Returns(AnyObject)),
    ReadOnly(65, u"Line3DGroup", Entry{111}, Object<NjCmnMsoChartGroup>),
    Method(66, u"LineGroups", Entry{112}, Optional(u"Index"), Locale, Returns(AnyObject)),
    ReadOnly(67, u"Pie3DGroup", Entry{113}, Object<NjCmnMsoChartGroup>),
    Method(68, u"PieGroups", Entry{114}, Optional(u"Index"), Locale, Returns(AnyObject)),
    Method(69, u"DoughnutGroups", Entry{115}, Optional(u"Index"), Locale, Returns(AnyObject)),
    Method(70, u"RadarGroups", Entry{116}, Optional(u"Index"), Locale, Returns(AnyObject)),
    ReadOnly(71, u"SurfaceGroup", Entry{117}, Object<NjCmnMsoChartGroup>),
    Method(72, u"XYGroups", Entry{118}, Optional(u"Index"), Locale, Returns(AnyObject)),
    Method(73, u"Delete", Entry{119}, Returns(Variant)),
    Method(74, u"Copy", Entry{120}, Returns(Variant)),
    Method(75, u"Select", Entry{121}, Optional(u"Replace"), Returns(Variant)),
    ReadWrite(76, u"ShowReportFilterFieldButtons", Entry{122, 123}, Value(u"res", Bool)),
    ReadWrite(77, u"ShowLegendFieldButtons", Entry{124, 125}, Value(u"res", Bool)),
    ReadWrite(78, u"ShowAxisFieldButtons", Entry{126, 127}, Value(u"res", Bool)),
    ReadWrite(79, u"ShowValueFieldButtons", Entry{128, 129}, Value(u"res", Bool)),
    ReadWrite(80, u"ShowAllFieldButtons", Entry{130, 131}, Value(u"res", Bool)),
    Method(81, u"FullSeriesCollection", Entry{133}, Optional(u"Index"), Returns(AnyObject)),
    ReadWrite(82, u"CategoryLabelLevel", Entry{135, 134}, Value(u"plevel", Enum<NjCmnXlCategoryLabelLevel>)),
    ReadWrite(83, u"SeriesNameLevel", Entry{137, 136}, Value(u"plevel", Enum<NjCmnXlSeriesNameLevel>)),
    ReadOnly(84, u"HasHiddenContent", Entry{138}, Bool),
    Method(85, u"DeleteHiddenContent", Entry{139}),
    ReadWrite(86, u"ChartColor", Entry{140, 141}, Variant),
    Method(87, u"ClearToMatchColorStyle", Entry{142}),
};
// Rows with Object<...> tie this table to the bindings of the child objects: Legend leads to
// NjCmnMsoLegend and Area3DGroup to NjCmnMsoChartGroup, each defined from a table of its own. Rows
// such as Axes and AreaGroups give AnyObject and so promise no particular class. Renaming a
// binding means changing each row that refers to it.
DEFINE_BINDING(NjCmnMsoChart, kMsoChart);

// Two rows can share a line here, but their numbers still run on from left to right: Workbook is
// 0, Activate 1, IsLinked 2. The entries are contiguous, so in this table the entry is the row
// number plus 7, as in BreakLink with row 3 and entry 10.
constexpr Row kMsoChartData[] = {
    ReadOnly(0, u"Workbook", Entry{7}, AnyObject),    Method(1, u"Activate", Entry{8}),
    ReadOnly(2, u"IsLinked", Entry{9}, Bool),         Method(3, u"BreakLink", Entry{10}),
    Method(4, u"ActivateChartDataWindow", Entry{11}),
};
// The ChartData row of the chart table returns this class.
DEFINE_BINDING(NjCmnMsoChartData, kMsoChartData);
