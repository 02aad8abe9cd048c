// The text of a shape: its frame, its columns and its ranges.
#include "runtime/table.h"

using namespace table;

// Describes the text of a shape: an older and a fuller frame, the text range inside it and its
// columns. A frame holds margins, orientation and anchoring, and the fuller one leads to the
// range, the column settings and the ruler. Most work on the text itself happens on ranges, whose
// methods mostly return further ranges of the same class, so calls can be chained. Each table is
// numbered from member 2 and entry 9, after those of the base.
constexpr Row kTextFrame[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"MarginBottom", Entry{10, 11}, Value(u"MarginBottom", Float)),
    ReadWrite(4, u"MarginLeft", Entry{12, 13}, Value(u"MarginLeft", Float)),
    ReadWrite(5, u"MarginRight", Entry{14, 15}, Value(u"MarginRight", Float)),
    ReadWrite(6, u"MarginTop", Entry{16, 17}, Value(u"MarginTop", Float)),
    ReadWrite(7, u"Orientation", Entry{18, 19}, Value(u"Orientation", Enum<NjCmnMsoTextOrientation>)),
};
DEFINE_DERIVED_BINDING(NjCmnTextFrame, NjCmnMsoDispObj, kTextFrame);

// The rows up to Orientation repeat the smaller frame's table, with the same member numbers and
// entries, and the additions go on from member 8 and entry 20. The two tables are not joined, so a
// change to a shared row has to be made in both. HasText, TextRange, Column and Ruler are
// read-only; DeleteText is the member here that removes text.
constexpr Row kTextFrame2[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"MarginBottom", Entry{10, 11}, Value(u"MarginBottom", Float)),
    ReadWrite(4, u"MarginLeft", Entry{12, 13}, Value(u"MarginLeft", Float)),
    ReadWrite(5, u"MarginRight", Entry{14, 15}, Value(u"MarginRight", Float)),
    ReadWrite(6, u"MarginTop", Entry{16, 17}, Value(u"MarginTop", Float)),
    ReadWrite(7, u"Orientation", Entry{18, 19}, Value(u"Orientation", Enum<NjCmnMsoTextOrientation>)),
    ReadWrite(8, u"HorizontalAnchor", Entry{20, 21}, Value(u"HorizontalAnchor", Enum<NjCmnMsoHorizontalAnchor>)),
    ReadWrite(9, u"VerticalAnchor", Entry{22, 23}, Value(u"VerticalAnchor", Enum<NjCmnMsoVerticalAnchor>)),
    ReadWrite(10, u"PathFormat", Entry{24, 25}, Value(u"PathFormat", Enum<NjCmnMsoPathFormat>)),
    ReadWrite(11, u"WarpFormat", Entry{26, 27}, Value(u"WarpFormat", Enum<NjCmnMsoWarpFormat>)),
    ReadWrite(12, u"WordArtformat", Entry{28, 29}, Value(u"WordArtformat", Enum<NjCmnMsoPresetTextEffect>)),
    ReadWrite(13, u"WordWrap", Entry{30, 31}, Value(u"WordWrap", Enum<NjCmnMsoTriState>)),
    ReadWrite(14, u"AutoSize", Entry{32, 33}, Value(u"AutoSize", Enum<NjCmnMsoAutoSize>)),
    ReadOnly(15, u"ThreeD", Entry{34}, Object<NjCmnThreeDFormat>),
    ReadOnly(16, u"HasText", Entry{35}, Enum<NjCmnMsoTriState>),
    ReadOnly(17, u"TextRange", Entry{36}, Object<NjCmnTextRange2>),
    ReadOnly(18, u"Column", Entry{37}, Object<NjCmnTextColumn2>),
    ReadOnly(19, u"Ruler", Entry{38}, Object<NjCmnRuler2>),
    Method(20, u"DeleteText", Entry{39}),
    ReadWrite(21, u"NoTextRotation", Entry{40, 41}, Value(u"NoTextRotation", Enum<NjCmnMsoTriState>)),
};
// Of these rows, TextRange leads on to the table below, and Ruler to a class bound with the text
// formats.
DEFINE_DERIVED_BINDING(NjCmnTextFrame2, NjCmnMsoDispObj, kTextFrame2);

// Paragraphs, Sentences, Words, Characters, Lines, Runs and MathZones share one shape: Start and
// Length, both defaulting to -1, and a range as result. Because the result is a range again, Words
// can be called on what Paragraphs returns. Find and Replace default After, MatchCase and
// WholeWords to 0. NewText and Formula are optional without a default in the row. Entry 13 has no
// row, so Item is 12 and Parent 14. RotatedBounds returns its four corners through eight Out
// parameters, and their order has to stay that of the entry.
constexpr Row kTextRange2[] = {
    ReadWrite(2, u"Text", Entry{9, 10}, Value(u"pbstrText", Text)),
    ReadOnly(3, u"Count", Entry{11}, MachineInt),
    Method(4, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjCmnTextRange2>)),
    ReadOnly(5, u"Parent", Entry{14}, AnyObject),
    Method(6, u"Paragraphs", Entry{15}, Optional(u"Start", MachineInt, -1), Optional(u"Length", MachineInt, -1),
           Returns(Object<NjCmnTextRange2>)),
    Method(7, u"Sentences", Entry{16}, Optional(u"Start", MachineInt, -1), Optional(u"Length", MachineInt, -1),
           Returns(Object<NjCmnTextRange2>)),
    Method(8, u"Words", Entry{17}, Optional(u"Start", MachineInt, -1), Optional(u"Length", MachineInt, -1),
           Returns(Object<NjCmnTextRange2>)),
    Method(9, u"Characters", Entry{18}, Optional(u"Start", MachineInt, -1), Optional(u"Length", MachineInt, -1),
           Returns(Object<NjCmnTextRange2>)),
    Method(10, u"Lines", Entry{19}, Optional(u"Start", MachineInt, -1), Optional(u"Length", MachineInt, -1),
           Returns(Object<NjCmnTextRange2>)),
    Method(11, u"Runs", Entry{20}, Optional(u"Start", MachineInt, -1), Optional(u"Length", MachineInt, -1),
           Returns(Object<NjCmnTextRange2>)),
    ReadOnly(12, u"ParagraphFormat", Entry{21}, Object<NjCmnParagraphFormat2>),
    ReadOnly(13, u"Font", Entry{22}, Object<NjCmnFont2>),
    ReadOnly(14, u"Length", Entry{23}, MachineInt),
    ReadOnly(15, u"Start", Entry{24}, MachineInt),
    ReadOnly(16, u"BoundLeft", Entry{25}, Float),
    ReadOnly(17, u"BoundTop", Entry{26}, Float),
    ReadOnly(18, u"BoundWidth", Entry{27}, Float),
    ReadOnly(19, u"BoundHeight", Entry{28}, Float),
    Method(20, u"TrimText", Entry{29}, Returns(Object<NjCmnTextRange2>)),
    Method(21, u"InsertAfter", Entry{30}, Optional(u"NewText", Text), Returns(Object<NjCmnTextRange2>)),
    Method(22, u"InsertBefore", Entry{31}, Optional(u"NewText", Text), Returns(Object<NjCmnTextRange2>)),
    Method(23, u"InsertSymbol", Entry{32}, In(u"FontName", Text), In(u"CharNumber", MachineInt),
           Optional(u"Unicode", Enum<NjCmnMsoTriState>, 0), Returns(Object<NjCmnTextRange2>)),
    Method(24, u"Select", Entry{33}),
    Method(25, u"Cut", Entry{34}),
    Method(26, u"Copy", Entry{35}),
    Method(27, u"Delete", Entry{36}),
    Method(28, u"Paste", Entry{37}, Returns(Object<NjCmnTextRange2>)),
    Method(29, u"PasteSpecial", Entry{38}, In(u"Format", Enum<NjCmnMsoClipboardFormat>),
           Returns(Object<NjCmnTextRange2>)),
    Method(30, u"ChangeCase", Entry{39}, In(u"Type", Enum<NjCmnMsoTextChangeCase>)),
    Method(31, u"AddPeriods", Entry{40}),
    Method(32, u"RemovePeriods", Entry{41}),
    Method(33, u"Find", Entry{42}, In(u"FindWhat", Text), Optional(u"After", MachineInt, 0),
           Optional(u"MatchCase", Enum<NjCmnMsoTriState>, 0), Optional(u"WholeWords", Enum<NjCmnMsoTriState>, 0),
           Returns(Object<NjCmnTextRange2>)),
    Method(34, u"Replace", Entry{43}, In(u"FindWhat", Text), In(u"ReplaceWhat", Text),
           Optional(u"After", MachineInt, 0), Optional(u"MatchCase", Enum<NjCmnMsoTriState>, 0),
           Optional(u"WholeWords", Enum<NjCmnMsoTriState>, 0), Returns(Object<NjCmnTextRange2>)),
    // Scripts rely on the last two keys being in lower case.
    Method(35, u"RotatedBounds", Entry{44}, Out(u"X1", Float), Out(u"Y1", Float), Out(u"X2", Float), Out(u"Y2", Float),
           Out(u"X3", Float), Out(u"Y3", Float), Out(u"x4", Float), Out(u"y4", Float)),
    ReadWrite(36, u"LanguageID", Entry{45, 46}, Value(u"LanguageID", Enum<NjCmnMsoLanguageID>)),
    Method(37, u"RtlRun", Entry{47}),
    Method(38, u"LtrRun", Entry{48}),
    Method(39, u"MathZones", Entry{49}, Optional(u"Start", MachineInt, -1), Optional(u"Length", MachineInt, -1),
           Returns(Object<NjCmnTextRange2>)),
    Method(40, u"InsertChartField", Entry{50}, In(u"ChartFieldType", Enum<NjCmnMsoChartFieldType>),
           Optional(u"Formula", Text), Optional(u"Position", MachineInt, -1), Returns(Object<NjCmnTextRange2>)),
};
// The class appears as a result type in its own table, which works because the header has declared
// it before the rows are built.
DEFINE_DERIVED_BINDING(NjCmnTextRange2, NjCmnMsoDispObj, kTextRange2);

// There is no Parent row here, so Number takes member 2 and entries 9 and 10 straight after the
// base. TextDirection names its assigned value Direction, as the paragraph format does.
constexpr Row kTextColumn2[] = {
    ReadWrite(2, u"Number", Entry{9, 10}, Value(u"Number", MachineInt)),
    ReadWrite(3, u"Spacing", Entry{11, 12}, Value(u"Spacing", Float)),
    ReadWrite(4, u"TextDirection", Entry{13, 14}, Value(u"Direction", Enum<NjCmnMsoTextDirection>)),
};
DEFINE_DERIVED_BINDING(NjCmnTextColumn2, NjCmnMsoDispObj, kTextColumn2);
