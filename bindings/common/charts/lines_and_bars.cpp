// The lines and bars that accompany the series of a chart.
#include "runtime/table.h"

using namespace table;

// One table serves two classes, since gridlines and series lines agree in each row: the same
// names, entries 7 to 14 and results. An edit here changes both bindings, so a row that fits only
// one of them calls for a table of its own.
constexpr Row kGridOrSeriesLines[] = {
    ReadOnly(0, u"Name", Entry{7}, Text),
    Method(1, u"Select", Entry{8}, Returns(Variant)),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Border", Entry{10}, Object<NjCmnMsoBorder>),
    Method(4, u"Delete", Entry{11}, Returns(Variant)),
    ReadOnly(5, u"Format", Entry{12}, Object<NjCmnMsoChartFormat>),
    ReadOnly(6, u"Application", Entry{13}, AnyObject),
    ReadOnly(7, u"Creator", Entry{14}, Int32),
};
DEFINE_BINDING(NjCmnGridLines, kGridOrSeriesLines);
// The same rows are bound a second time under another class name. Scripts still see two classes,
// and the SeriesLines row of a chart group returns this one.
DEFINE_BINDING(NjCmnMsoSeriesLines, kGridOrSeriesLines);

// Names and entries match the table above row for row. The difference is that Select and Delete
// return nothing here, while there they return a Variant. That changes the parameters of the
// native call, so the two tables must stay apart.
constexpr Row kMsoDropLines[] = {
    ReadOnly(0, u"Name", Entry{7}, Text),
    Method(1, u"Select", Entry{8}),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Border", Entry{10}, Object<NjCmnMsoBorder>),
    Method(4, u"Delete", Entry{11}),
    ReadOnly(5, u"Format", Entry{12}, Object<NjCmnMsoChartFormat>),
    ReadOnly(6, u"Application", Entry{13}, AnyObject),
    ReadOnly(7, u"Creator", Entry{14}, Int32),
};
DEFINE_BINDING(NjCmnMsoDropLines, kMsoDropLines);

// Parent comes first here, which moves Name to entry 8 and Select to 9, where the drop lines have
// them at 7 and 8. From Border at entry 10 on, the two tables agree again.
constexpr Row kMsoHiLoLines[] = {
    ReadOnly(0, u"Parent", Entry{7}, AnyObject),
    ReadOnly(1, u"Name", Entry{8}, Text),
    Method(2, u"Select", Entry{9}),
    ReadOnly(3, u"Border", Entry{10}, Object<NjCmnMsoBorder>),
    Method(4, u"Delete", Entry{11}),
    ReadOnly(5, u"Format", Entry{12}, Object<NjCmnMsoChartFormat>),
    ReadOnly(6, u"Application", Entry{13}, AnyObject),
    ReadOnly(7, u"Creator", Entry{14}, Int32),
};
DEFINE_BINDING(NjCmnMsoHiLoLines, kMsoHiLoLines);

// Interior and Fill at entries 12 and 13 push Format to 14, where the line tables have it at 12.
// Up bars and down bars share these rows, so an edit reaches both classes.
constexpr Row kUpOrDownBars[] = {
    ReadOnly(0, u"Name", Entry{7}, Text),
    Method(1, u"Select", Entry{8}, Returns(Variant)),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Border", Entry{10}, Object<NjCmnMsoBorder>),
    Method(4, u"Delete", Entry{11}, Returns(Variant)),
    ReadOnly(5, u"Interior", Entry{12}, Object<NjCmnMsoInterior>),
    ReadOnly(6, u"Fill", Entry{13}, Object<NjCmnChartFillFormat>),
    ReadOnly(7, u"Format", Entry{14}, Object<NjCmnMsoChartFormat>),
    ReadOnly(8, u"Application", Entry{15}, AnyObject),
    ReadOnly(9, u"Creator", Entry{16}, Int32),
};
DEFINE_BINDING(NjCmnMsoDownBars, kUpOrDownBars);
// The UpBars and DownBars rows of a chart group return different classes, though both are built
// from the same table.
DEFINE_BINDING(NjCmnMsoUpBars, kUpOrDownBars);

// Unlike the lines and bars above, error bars have ClearFormats, at entry 12, and a writable
// EndStyle limited to NjCmnXlEndStyleCap. Format therefore moves on to entry 15.
constexpr Row kMsoErrorBars[] = {
    ReadOnly(0, u"Parent", Entry{7}, AnyObject),
    ReadOnly(1, u"Name", Entry{8}, Text),
    Method(2, u"Select", Entry{9}, Returns(Variant)),
    ReadOnly(3, u"Border", Entry{10}, Object<NjCmnMsoBorder>),
    Method(4, u"Delete", Entry{11}, Returns(Variant)),
    Method(5, u"ClearFormats", Entry{12}, Returns(Variant)),
    ReadWrite(6, u"EndStyle", Entry{13, 14}, Enum<NjCmnXlEndStyleCap>),
    ReadOnly(7, u"Format", Entry{15}, Object<NjCmnMsoChartFormat>),
    ReadOnly(8, u"Application", Entry{16}, AnyObject),
    ReadOnly(9, u"Creator", Entry{17}, Int32),
};
DEFINE_BINDING(NjCmnMsoErrorBars, kMsoErrorBars);

// Backward and Forward exist twice: at {8, 9} and {18, 19}, and again as Backward2 and Forward2 at
// {39, 40} and {41, 42}, after Creator. All four are Double but call different entries, so one
// can't stand in for the other. Intercept and Name each have a companion Boolean, InterceptIsAuto
// and NameIsAuto, with entries of their own.
constexpr Row kMsoTrendline[] = {
    ReadOnly(0, u"Parent", Entry{7}, AnyObject),
    ReadWrite(1, u"Backward", Entry{8, 9}, Double),
    ReadOnly(2, u"Border", Entry{10}, Object<NjCmnMsoBorder>),
    Method(3, u"ClearFormats", Entry{11}, Returns(Variant)),
    ReadOnly(4, u"DataLabel", Entry{12}, Object<NjCmnMsoDataLabel>),
    Method(5, u"Delete", Entry{13}, Returns(Variant)),
    ReadWrite(6, u"DisplayEquation", Entry{14, 15}, Bool),
    ReadWrite(7, u"DisplayRSquared", Entry{16, 17}, Bool),
    ReadWrite(8, u"Forward", Entry{18, 19}, Double),
    ReadOnly(9, u"Index", Entry{20}, Int32),
    ReadWrite(10, u"Intercept", Entry{21, 22}, Double),
    ReadWrite(11, u"InterceptIsAuto", Entry{23, 24}, Bool),
    ReadWrite(12, u"Name", Entry{25, 26}, Text),
    ReadWrite(13, u"NameIsAuto", Entry{27, 28}, Bool),
    ReadWrite(14, u"Order", Entry{29, 30}, Int32),
    ReadWrite(15, u"Period", Entry{31, 32}, Int32),
    Method(16, u"Select", Entry{33}, Returns(Variant)),
    ReadWrite(17, u"Type", Entry{34, 35}, Enum<NjCmnXlTrendlineType>),
    ReadOnly(18, u"Format", Entry{36}, Object<NjCmnMsoChartFormat>),
    ReadOnly(19, u"Application", Entry{37}, AnyObject),
    ReadOnly(20, u"Creator", Entry{38}, Int32),
    ReadWrite(21, u"Backward2", Entry{39, 40}, Double),
    ReadWrite(22, u"Forward2", Entry{41, 42}, Double),
};
DEFINE_BINDING(NjCmnMsoTrendline, kMsoTrendline);

// In Add, Type alone has a default, -4132, so a call without arguments still passes a definite
// trendline type; the other eight parameters are optional without a default in the row. Their
// order is the order of the native call and differs from the property order of a trendline:
// Forward comes before Backward here. Index is optional for Item and _Default, whereas the legend
// entries require it. Entry 11, after Item, has no row, so Application is at 12.
constexpr Row kTrendlines[] = {
    ReadOnly(0, u"Parent", Entry{7}, AnyObject),
    Method(1, u"Add", Entry{8}, Optional(u"Type", Enum<NjCmnXlTrendlineType>, -4132), Optional(u"Order"),
           Optional(u"Period"), Optional(u"Forward"), Optional(u"Backward"), Optional(u"Intercept"),
           Optional(u"DisplayEquation"), Optional(u"DisplayRSquared"), Optional(u"Name"),
           Returns(Object<NjCmnMsoTrendline>)),
    ReadOnly(2, u"Count", Entry{9}, Int32),
    Method(3, u"Item", Entry{10}, Optional(u"Index"), Returns(Object<NjCmnMsoTrendline>)),
    ReadOnly(4, u"Application", Entry{12}, AnyObject),
    ReadOnly(5, u"Creator", Entry{13}, Int32),
    Method(6, u"_Default", Entry{14}, Optional(u"Index"), Returns(Object<NjCmnMsoTrendline>)),
};
DEFINE_BINDING(NjCmnTrendlines, kTrendlines);
