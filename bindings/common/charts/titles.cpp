// The titles of a chart and of its axes, and runs of characters in them.
#include "runtime/table.h"

using namespace table;

// Describes chart titles, the two kinds of title derived from them, and the character runs that a
// title's Characters method returns. The two entries of a ReadWrite row are not always in rising
// order: Caption is {8, 7} while Left is {13, 14}. The place inside the braces tells the two
// accessors apart, so sorting a pair would swap them. Left and Top can be written, but Height and
// Width are read-only, unlike those of the chart area.
constexpr Row kMsoChartTitle[] = {
    ReadWrite(0, u"Caption", Entry{8, 7}, Value(u"pbstr", Text)),
    Method(1, u"Characters", Entry{9}, Optional(u"Start"), Optional(u"Length"), Returns(Object<NjCmnMsoCharacters>)),
    ReadOnly(2, u"Font", Entry{10}, Object<NjCmnChartFont>),
    ReadWrite(3, u"HorizontalAlignment", Entry{12, 11}, Value(u"Val")),
    ReadWrite(4, u"Left", Entry{13, 14}, Value(u"pval", Double)),
    ReadWrite(5, u"Orientation", Entry{16, 15}, Value(u"Val")),
    ReadWrite(6, u"Shadow", Entry{17, 18}, Value(u"pval", Bool)),
    ReadWrite(7, u"Text", Entry{20, 19}, Value(u"pbstr", Text)),
    ReadWrite(8, u"Top", Entry{21, 22}, Value(u"pval", Double)),
    ReadWrite(9, u"VerticalAlignment", Entry{24, 23}, Value(u"Val")),
    ReadWrite(10, u"ReadingOrder", Entry{25, 26}, Value(u"pval", MachineInt)),
    ReadWrite(11, u"AutoScaleFont", Entry{28, 27}, Value(u"Val")),
    ReadOnly(12, u"Interior", Entry{29}, Object<NjCmnMsoInterior>),
    ReadOnly(13, u"Fill", Entry{30}, Object<NjCmnChartFillFormat>),
    Method(14, u"Delete", Entry{31}, Returns(Variant)),
    ReadOnly(15, u"Border", Entry{32}, Object<NjCmnMsoBorder>),
    ReadOnly(16, u"Name", Entry{33}, Text),
    ReadOnly(17, u"Parent", Entry{34}, AnyObject),
    Method(18, u"Select", Entry{35}, Returns(Variant)),
    ReadWrite(19, u"IncludeInLayout", Entry{36, 37}, Bool),
    ReadWrite(20, u"Position", Entry{38, 39}, Value(u"pval", Enum<NjCmnXlChartElementPosition>)),
    ReadOnly(21, u"Format", Entry{40}, Object<NjCmnMsoChartFormat>),
    ReadOnly(22, u"Height", Entry{41}, Double),
    ReadOnly(23, u"Application", Entry{42}, AnyObject),
    ReadOnly(24, u"Creator", Entry{43}, Int32),
    ReadOnly(25, u"Width", Entry{44}, Double),
    ReadWrite(26, u"Formula", Entry{46, 45}, Value(u"pbstr", Text)),
    ReadWrite(27, u"FormulaR1C1", Entry{48, 47}, Value(u"pbstr", Text)),
    ReadWrite(28, u"FormulaLocal", Entry{50, 49}, Value(u"pbstr", Text)),
    ReadWrite(29, u"FormulaR1C1Local", Entry{52, 51}, Value(u"pbstr", Text)),
};
DEFINE_BINDING(NjCmnMsoChartTitle, kMsoChartTitle);

// Axis titles and display unit labels take the whole chart title table as their base and add no
// rows. A change to a row of the chart title therefore changes all three types.
DEFINE_DERIVED_BINDING(NjCmnMsoAxisTitle, NjCmnMsoChartTitle, kNoMembers);
DEFINE_DERIVED_BINDING(NjCmnMsoDisplayUnitLabel, NjCmnMsoChartTitle, kNoMembers);

// Here the pairs do rise, as in {8, 9} for Caption. Caption, Text and PhoneticCharacters pass a
// bare type without Value, so the table gives their value no parameter name.
constexpr Row kMsoCharacters[] = {
    ReadOnly(0, u"Parent", Entry{7}, AnyObject),
    ReadWrite(1, u"Caption", Entry{8, 9}, Text),
    ReadOnly(2, u"Count", Entry{10}, Int32),
    Method(3, u"Delete", Entry{11}, Returns(Variant)),
    ReadOnly(4, u"Font", Entry{12}, Object<NjCmnChartFont>),
    Method(5, u"Insert", Entry{13}, In(u"bstr", Text), Returns(Variant)),
    ReadWrite(6, u"Text", Entry{14, 15}, Text),
    ReadWrite(7, u"PhoneticCharacters", Entry{16, 17}, Text),
    ReadOnly(8, u"Application", Entry{18}, AnyObject),
    ReadOnly(9, u"Creator", Entry{19}, Int32),
};
DEFINE_BINDING(NjCmnMsoCharacters, kMsoCharacters);
