// Enumerations of connections, queries, and text and XML import.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Names the numeric constants for data connections, queries, parameters and the import and export
// of text and XML. Each block has the same shape: a constexpr array of pairs, then a
// DEFINE_ENUMERATION line that takes the array by name. Array lengths come from the initialisers,
// so adding a row needs no count to be updated. Zero has no common meaning: it is success in the
// XML result tables, xlParamTypeUnknown among the parameter types, and no member at all in
// kXlCmdType.
constexpr Constant kXlCellInsertionMode[] = {
    {u"xlOverwriteCells", 0},
    {u"xlInsertDeleteCells", 1},
    {u"xlInsertEntireRows", 2},
};
DEFINE_ENUMERATION(NjShtXlCellInsertionMode, kXlCellInsertionMode);

constexpr Constant kXlCmdType[] = {
    {u"xlCmdCube", 1},
    {u"xlCmdSql", 2},
    {u"xlCmdTable", 3},
    {u"xlCmdDefault", 4},
    {u"xlCmdList", 5},
    {u"xlCmdTableCollection", 6},
    {u"xlCmdExcel", 7},
    {u"xlCmdDAX", 8},
};
DEFINE_ENUMERATION(NjShtXlCmdType, kXlCmdType);

// The letters in a date format's name give the order of the date parts, as in xlDMYFormat.
// xlSkipColumn, 9, lies between two date formats, so a range check for 3 to 10 would take it for a
// date as well.
constexpr Constant kXlColumnDataType[] = {
    {u"xlGeneralFormat", 1},
    {u"xlTextFormat", 2},
    {u"xlMDYFormat", 3},
    {u"xlDMYFormat", 4},
    {u"xlYMDFormat", 5},
    {u"xlMYDFormat", 6},
    {u"xlDYMFormat", 7},
    {u"xlYDMFormat", 8},
    {u"xlSkipColumn", 9},
    {u"xlEMDFormat", 10},
};
DEFINE_ENUMERATION(NjShtXlColumnDataType, kXlColumnDataType);

constexpr Constant kXlConnectionType[] = {
    {u"xlConnectionTypeOLEDB", 1},
    {u"xlConnectionTypeODBC", 2},
    {u"xlConnectionTypeXMLMAP", 3},
    {u"xlConnectionTypeTEXT", 4},
    {u"xlConnectionTypeWEB", 5},
    {u"xlConnectionTypeDATAFEED", 6},
    {u"xlConnectionTypeMODEL", 7},
    {u"xlConnectionTypeWORKSHEET", 8},
    {u"xlConnectionTypeNOSOURCE", 9},
};
DEFINE_ENUMERATION(NjShtXlConnectionType, kXlConnectionType);

// Zero is integrated credentials and none is 1, so the value cannot be tested as a yes or no flag.
constexpr Constant kXlCredentialsMethod[] = {
    {u"xlCredentialsMethodIntegrated", 0},
    {u"xlCredentialsMethodNone", 1},
    {u"xlCredentialsMethodStored", 2},
};
DEFINE_ENUMERATION(NjShtXlCredentialsMethod, kXlCredentialsMethod);

constexpr Constant kXlImportDataAs[] = {
    {u"xlQueryTable", 0},
    {u"xlPivotTableReport", 1},
    {u"xlTable", 2},
};
DEFINE_ENUMERATION(NjShtXlImportDataAs, kXlImportDataAs);

constexpr Constant kXlModelChangeSource[] = {
    {u"xlChangeByExcel", 0},
    {u"xlChangeByPowerPivotAddIn", 1},
};
DEFINE_ENUMERATION(NjShtXlModelChangeSource, kXlModelChangeSource);

// These numbers equal the ODBC SQL type codes, for example 12 for SQL_VARCHAR and -5 for
// SQL_BIGINT, so they go below zero and must not be renumbered into a plain run.
// xlParamTypeVarChar stands right after the 8 but has the value 12, ahead of 9, 10 and 11.
constexpr Constant kXlParameterDataType[] = {
    {u"xlParamTypeUnknown", 0},
    {u"xlParamTypeChar", 1},
    {u"xlParamTypeNumeric", 2},
    {u"xlParamTypeDecimal", 3},
    {u"xlParamTypeInteger", 4},
    {u"xlParamTypeSmallInt", 5},
    {u"xlParamTypeFloat", 6},
    {u"xlParamTypeReal", 7},
    {u"xlParamTypeDouble", 8},
    {u"xlParamTypeVarChar", 12},
    {u"xlParamTypeDate", 9},
    {u"xlParamTypeTime", 10},
    {u"xlParamTypeTimestamp", 11},
    {u"xlParamTypeLongVarChar", -1},
    {u"xlParamTypeBinary", -2},
    {u"xlParamTypeVarBinary", -3},
    {u"xlParamTypeLongVarBinary", -4},
    {u"xlParamTypeBigInt", -5},
    {u"xlParamTypeTinyInt", -6},
    {u"xlParamTypeBit", -7},
    {u"xlParamTypeWChar", -8},
};
DEFINE_ENUMERATION(NjShtXlParameterDataType, kXlParameterDataType);

constexpr Constant kXlParameterType[] = {
    {u"xlPrompt", 0},
    {u"xlConstant", 1},
    {u"xlRange", 2},
};
DEFINE_ENUMERATION(NjShtXlParameterType, kXlParameterType);

// The value 3 is not used; the run goes from 2 to 4.
constexpr Constant kXlQueryType[] = {
    {u"xlODBCQuery", 1},
    {u"xlDAORecordset", 2},
    {u"xlWebQuery", 4},
    {u"xlOLEDBQuery", 5},
    {u"xlTextImport", 6},
    {u"xlADORecordset", 7},
};
DEFINE_ENUMERATION(NjShtXlQueryType, kXlQueryType);

constexpr Constant kXlRobustConnect[] = {
    {u"xlAsRequired", 0},
    {u"xlAlways", 1},
    {u"xlNever", 2},
};
DEFINE_ENUMERATION(NjShtXlRobustConnect, kXlRobustConnect);

constexpr Constant kXlTextParsingType[] = {
    {u"xlDelimited", 1},
    {u"xlFixedWidth", 2},
};
DEFINE_ENUMERATION(NjShtXlTextParsingType, kXlTextParsingType);

// The absence of a qualifier is -4142, not zero.
constexpr Constant kXlTextQualifier[] = {
    {u"xlTextQualifierDoubleQuote", 1},
    {u"xlTextQualifierNone", -4142},
    {u"xlTextQualifierSingleQuote", 2},
};
DEFINE_ENUMERATION(NjShtXlTextQualifier, kXlTextQualifier);

constexpr Constant kXlTextVisualLayoutType[] = {
    {u"xlTextVisualLTR", 1},
    {u"xlTextVisualRTL", 2},
};
DEFINE_ENUMERATION(NjShtXlTextVisualLayoutType, kXlTextVisualLayoutType);

constexpr Constant kXlWebFormatting[] = {
    {u"xlWebFormattingAll", 1},
    {u"xlWebFormattingRTF", 2},
    {u"xlWebFormattingNone", 3},
};
DEFINE_ENUMERATION(NjShtXlWebFormatting, kXlWebFormatting);

constexpr Constant kXlWebSelectionType[] = {
    {u"xlEntirePage", 1},
    {u"xlAllTables", 2},
    {u"xlSpecifiedTables", 3},
};
DEFINE_ENUMERATION(NjShtXlWebSelectionType, kXlWebSelectionType);

constexpr Constant kXlXmlExportResult[] = {
    {u"xlXmlExportSuccess", 0},
    {u"xlXmlExportValidationFailed", 1},
};
DEFINE_ENUMERATION(NjShtXlXmlExportResult, kXlXmlExportResult);

// Validation failure is 2 on import but 1 on export, while 1 on import means truncated elements.
// Only zero, success, can be read alike in both result tables.
constexpr Constant kXlXmlImportResult[] = {
    {u"xlXmlImportSuccess", 0},
    {u"xlXmlImportElementsTruncated", 1},
    {u"xlXmlImportValidationFailed", 2},
};
DEFINE_ENUMERATION(NjShtXlXmlImportResult, kXlXmlImportResult);

constexpr Constant kXlXmlLoadOption[] = {
    {u"xlXmlLoadPromptUser", 0},
    {u"xlXmlLoadOpenXml", 1},
    {u"xlXmlLoadImportToList", 2},
    {u"xlXmlLoadMapXml", 3},
};
DEFINE_ENUMERATION(NjShtXlXmlLoadOption, kXlXmlLoadOption);
