// Enumerations of workbooks and sheets: files, links, sharing and publishing.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Supplies the constants for opening, saving, linking, sharing and publishing workbooks, and for
// the kinds and visibility of sheets. Each table goes to DEFINE_ENUMERATION under its own
// enumeration name, and nothing is computed or changed at run time. Names are unique within a
// table but numbers are not: two tables give several names to one number, so a name leads to one
// number while a number may lead back to more than one name.
constexpr Constant kXlCheckInVersionType[] = {
    {u"xlCheckInMinorVersion", 0},
    {u"xlCheckInMajorVersion", 1},
    {u"xlCheckInOverwriteVersion", 2},
};
DEFINE_ENUMERATION(NjShtXlCheckInVersionType, kXlCheckInVersionType);

constexpr Constant kXlCorruptLoad[] = {
    {u"xlNormalLoad", 0},
    {u"xlRepairFile", 1},
    {u"xlExtractData", 2},
};
DEFINE_ENUMERATION(NjShtXlCorruptLoad, kXlCorruptLoad);

// The three choices are -4104 for showing shapes, 2 for placeholders and 3 for hiding them. Hiding
// is not 0, so the setting cannot be treated as a flag.
constexpr Constant kXlDisplayDrawingObjects[] = {
    {u"xlDisplayShapes", -4104},
    {u"xlHide", 3},
    {u"xlPlaceholders", 2},
};
DEFINE_ENUMERATION(NjShtXlDisplayDrawingObjects, kXlDisplayDrawingObjects);

// The numbers are 1, 2, 4 and 8, one bit each, so a sum identifies its parts: 1 + 4 = 5 can only
// be xlPICT with xlRTF.
constexpr Constant kXlEditionFormat[] = {
    {u"xlBIFF", 2},
    {u"xlPICT", 1},
    {u"xlRTF", 4},
    {u"xlVALU", 8},
};
DEFINE_ENUMERATION(NjShtXlEditionFormat, kXlEditionFormat);

// Two pairs share a number: xlOpenSource and xlSelect are both 3, xlSendPublisher and
// xlUpdateSubscriber both 2. Which name fits depends on whether a publisher or a subscriber is
// meant, and the number alone does not tell.
constexpr Constant kXlEditionOptionsOption[] = {
    {u"xlAutomaticUpdate", 4},
    {u"xlCancel", 1},
    {u"xlChangeAttributes", 6},
    {u"xlManualUpdate", 5},
    {u"xlOpenSource", 3},
    {u"xlSelect", 3},
    {u"xlSendPublisher", 2},
    {u"xlUpdateSubscriber", 2},
};
DEFINE_ENUMERATION(NjShtXlEditionOptionsOption, kXlEditionOptionsOption);

constexpr Constant kXlEditionType[] = {
    {u"xlPublisher", 1},
    {u"xlSubscriber", 2},
};
DEFINE_ENUMERATION(NjShtXlEditionType, kXlEditionType);

// Zero is the most permissive choice, not the absence of selection, which is -4142. A setting left
// at zero therefore lets the user select any cell.
constexpr Constant kXlEnableSelection[] = {
    {u"xlNoRestrictions", 0},
    {u"xlUnlockedCells", 1},
    {u"xlNoSelection", -4142},
};
DEFINE_ENUMERATION(NjShtXlEnableSelection, kXlEnableSelection);

constexpr Constant kXlFileAccess[] = {
    {u"xlReadOnly", 3},
    {u"xlReadWrite", 2},
};
DEFINE_ENUMERATION(NjShtXlFileAccess, kXlFileAccess);

// Four numbers occur twice: 17 for xlTemplate and xlTemplate8, 18 for xlAddIn and xlAddIn8, 39 for
// xlExcel5 and xlExcel7, and 51 for xlOpenXMLWorkbook and xlWorkbookDefault. A lookup from number
// to name has to settle on one of each pair. The number selects the format independently of the
// file name, so the extension has to be chosen to match: 51 goes with .xlsx, 52 with .xlsm, 50
// with .xlsb and 56 with .xls.
constexpr Constant kXlFileFormat[] = {
    {u"xlAddIn", 18},
    {u"xlCSV", 6},
    {u"xlCSVMac", 22},
    {u"xlCSVMSDOS", 24},
    {u"xlCSVWindows", 23},
    {u"xlDBF2", 7},
    {u"xlDBF3", 8},
    {u"xlDBF4", 11},
    {u"xlDIF", 9},
    {u"xlExcel2", 16},
    {u"xlExcel2FarEast", 27},
    {u"xlExcel3", 29},
    {u"xlExcel4", 33},
    {u"xlExcel5", 39},
    {u"xlExcel7", 39},
    {u"xlExcel9795", 43},
    {u"xlExcel4Workbook", 35},
    {u"xlIntlAddIn", 26},
    {u"xlIntlMacro", 25},
    {u"xlWorkbookNormal", -4143},
    {u"xlSYLK", 2},
    {u"xlTemplate", 17},
    {u"xlCurrentPlatformText", -4158},
    {u"xlTextMac", 19},
    {u"xlTextMSDOS", 21},
    {u"xlTextPrinter", 36},
    {u"xlTextWindows", 20},
    {u"xlWJ2WD1", 14},
    {u"xlWK1", 5},
    {u"xlWK1ALL", 31},
    {u"xlWK1FMT", 30},
    {u"xlWK3", 15},
    {u"xlWK4", 38},
    {u"xlWK3FM3", 32},
    {u"xlWKS", 4},
    {u"xlWorks2FarEast", 28},
    {u"xlWQ1", 34},
    {u"xlWJ3", 40},
    {u"xlWJ3FJ3", 41},
    {u"xlUnicodeText", 42},
    {u"xlHtml", 44},
    {u"xlWebArchive", 45},
    {u"xlXMLSpreadsheet", 46},
    {u"xlExcel12", 50},
    {u"xlOpenXMLWorkbook", 51},
    {u"xlOpenXMLWorkbookMacroEnabled", 52},
    {u"xlOpenXMLTemplateMacroEnabled", 53},
    {u"xlTemplate8", 17},
    {u"xlOpenXMLTemplate", 54},
    {u"xlAddIn8", 18},
    {u"xlOpenXMLAddIn", 55},
    {u"xlExcel8", 56},
    {u"xlOpenDocumentSpreadsheet", 60},
    {u"xlOpenXMLStrictWorkbook", 61},
    {u"xlWorkbookDefault", 51},
};
DEFINE_ENUMERATION(NjShtXlFileFormat, kXlFileFormat);

// The larger number is the lower quality: standard is 0 and minimum is 1.
constexpr Constant kXlFixedFormatQuality[] = {
    {u"xlQualityStandard", 0},
    {u"xlQualityMinimum", 1},
};
DEFINE_ENUMERATION(NjShtXlFixedFormatQuality, kXlFixedFormatQuality);

constexpr Constant kXlFixedFormatType[] = {
    {u"xlTypePDF", 0},
    {u"xlTypeXPS", 1},
};
DEFINE_ENUMERATION(NjShtXlFixedFormatType, kXlFixedFormatType);

constexpr Constant kXlHighlightChangesTime[] = {
    {u"xlSinceMyLastSave", 1},
    {u"xlAllChanges", 2},
    {u"xlNotYetReviewed", 3},
};
DEFINE_ENUMERATION(NjShtXlHighlightChangesTime, kXlHighlightChangesTime);

constexpr Constant kXlHtmlType[] = {
    {u"xlHtmlStatic", 0},
    {u"xlHtmlCalc", 1},
    {u"xlHtmlList", 2},
    {u"xlHtmlChart", 3},
};
DEFINE_ENUMERATION(NjShtXlHtmlType, kXlHtmlType);

// The numbers jump from 2 to 5. kXlLinkInfoType repeats 2, 5 and 6 for the same kinds of link but
// has no entry for Excel links, and kXlLinkType has only 1 and 2.
constexpr Constant kXlLink[] = {
    {u"xlExcelLinks", 1},
    {u"xlOLELinks", 2},
    {u"xlPublishers", 5},
    {u"xlSubscribers", 6},
};
DEFINE_ENUMERATION(NjShtXlLink, kXlLink);

constexpr Constant kXlLinkInfo[] = {
    {u"xlEditionDate", 2},
    {u"xlUpdateState", 1},
    {u"xlLinkInfoStatus", 3},
};
DEFINE_ENUMERATION(NjShtXlLinkInfo, kXlLinkInfo);

constexpr Constant kXlLinkInfoType[] = {
    {u"xlLinkInfoOLELinks", 2},
    {u"xlLinkInfoPublishers", 5},
    {u"xlLinkInfoSubscribers", 6},
};
DEFINE_ENUMERATION(NjShtXlLinkInfoType, kXlLinkInfoType);

// Zero is the plain success, but a non-zero status is not always a failure: 9 says that the source
// is open, and 10 that the values were copied. Callers have to compare with particular members.
constexpr Constant kXlLinkStatus[] = {
    {u"xlLinkStatusOK", 0},
    {u"xlLinkStatusMissingFile", 1},
    {u"xlLinkStatusMissingSheet", 2},
    {u"xlLinkStatusOld", 3},
    {u"xlLinkStatusSourceNotCalculated", 4},
    {u"xlLinkStatusIndeterminate", 5},
    {u"xlLinkStatusNotStarted", 6},
    {u"xlLinkStatusInvalidName", 7},
    {u"xlLinkStatusSourceNotOpen", 8},
    {u"xlLinkStatusSourceOpen", 9},
    {u"xlLinkStatusCopiedValues", 10},
};
DEFINE_ENUMERATION(NjShtXlLinkStatus, kXlLinkStatus);

constexpr Constant kXlLinkType[] = {
    {u"xlLinkTypeExcelLinks", 1},
    {u"xlLinkTypeOLELinks", 2},
};
DEFINE_ENUMERATION(NjShtXlLinkType, kXlLinkType);

constexpr Constant kXlPlatform[] = {
    {u"xlMacintosh", 1},
    {u"xlMSDOS", 3},
    {u"xlWindows", 2},
};
DEFINE_ENUMERATION(NjShtXlPlatform, kXlPlatform);

// Normal priority is -4143, the number that xlWorkbookNormal has in kXlFileFormat. The numbers do
// not follow urgency: high is -4127, low is -4134 and normal is the smallest of all, so priorities
// cannot be compared by size.
constexpr Constant kXlPriority[] = {
    {u"xlPriorityHigh", -4127},
    {u"xlPriorityLow", -4134},
    {u"xlPriorityNormal", -4143},
};
DEFINE_ENUMERATION(NjShtXlPriority, kXlPriority);

// The numbers are not bits and must not be added: 1 + 4 would give 5, which is xlRDIEmailHeader.
// To remove everything there is the separate member 99. Between 1 and 23 the numbers 2, 3, 9 and
// 17 have no member, so a loop over that span would meet undefined kinds.
constexpr Constant kXlRemoveDocInfoType[] = {
    {u"xlRDIComments", 1},
    {u"xlRDIRemovePersonalInformation", 4},
    {u"xlRDIEmailHeader", 5},
    {u"xlRDIRoutingSlip", 6},
    {u"xlRDISendForReview", 7},
    {u"xlRDIDocumentProperties", 8},
    {u"xlRDIDocumentWorkspace", 10},
    {u"xlRDIInkAnnotations", 11},
    {u"xlRDIScenarioComments", 12},
    {u"xlRDIPublishInfo", 13},
    {u"xlRDIDocumentServerProperties", 14},
    {u"xlRDIDocumentManagementPolicy", 15},
    {u"xlRDIContentType", 16},
    {u"xlRDIDefinedNameComments", 18},
    {u"xlRDIInactiveDataConnections", 19},
    {u"xlRDIPrinterPath", 20},
    {u"xlRDIInlineWebExtensions", 21},
    {u"xlRDITaskpaneWebExtensions", 22},
    {u"xlRDIExcelDataModel", 23},
    {u"xlRDIAll", 99},
};
DEFINE_ENUMERATION(NjShtXlRemoveDocInfoType, kXlRemoveDocInfoType);

constexpr Constant kXlRoutingSlipDelivery[] = {
    {u"xlAllAtOnce", 2},
    {u"xlOneAfterAnother", 1},
};
DEFINE_ENUMERATION(NjShtXlRoutingSlipDelivery, kXlRoutingSlipDelivery);

constexpr Constant kXlRoutingSlipStatus[] = {
    {u"xlNotYetRouted", 0},
    {u"xlRoutingComplete", 2},
    {u"xlRoutingInProgress", 1},
};
DEFINE_ENUMERATION(NjShtXlRoutingSlipStatus, kXlRoutingSlipStatus);

// By number the events pair up as open 1 and close 2, then activate 3 and deactivate 4; the
// listing is alphabetical instead.
constexpr Constant kXlRunAutoMacro[] = {
    {u"xlAutoActivate", 3},
    {u"xlAutoClose", 2},
    {u"xlAutoDeactivate", 4},
    {u"xlAutoOpen", 1},
};
DEFINE_ENUMERATION(NjShtXlRunAutoMacro, kXlRunAutoMacro);

// Both choices are non-zero, so a truth test would take xlDoNotSaveChanges, 2, for consent to
// save.
constexpr Constant kXlSaveAction[] = {
    {u"xlDoNotSaveChanges", 2},
    {u"xlSaveChanges", 1},
};
DEFINE_ENUMERATION(NjShtXlSaveAction, kXlSaveAction);

constexpr Constant kXlSaveAsAccessMode[] = {
    {u"xlExclusive", 3},
    {u"xlNoChange", 1},
    {u"xlShared", 2},
};
DEFINE_ENUMERATION(NjShtXlSaveAsAccessMode, kXlSaveAsAccessMode);

constexpr Constant kXlSaveConflictResolution[] = {
    {u"xlLocalSessionChanges", 2},
    {u"xlOtherSessionChanges", 3},
    {u"xlUserResolution", 1},
};
DEFINE_ENUMERATION(NjShtXlSaveConflictResolution, kXlSaveConflictResolution);

// kXlWBATemplate repeats four of these numbers for the sheet a new workbook is made from, for
// example -4167 for a worksheet. The dialog sheet, -4116, is found only here.
constexpr Constant kXlSheetType[] = {
    {u"xlChart", -4109},
    {u"xlDialogSheet", -4116},
    {u"xlExcel4IntlMacroSheet", 4},
    {u"xlExcel4MacroSheet", 3},
    {u"xlWorksheet", -4167},
};
DEFINE_ENUMERATION(NjShtXlSheetType, kXlSheetType);

// Visible and hidden are -1 and 0, the COM values of True and False, so a Boolean converts to the
// right member. The third state breaks the analogy: xlSheetVeryHidden is 2, and a test for
// non-zero would count it as visible.
constexpr Constant kXlSheetVisibility[] = {
    {u"xlSheetVisible", -1},
    {u"xlSheetHidden", 0},
    {u"xlSheetVeryHidden", 2},
};
DEFINE_ENUMERATION(NjShtXlSheetVisibility, kXlSheetVisibility);

constexpr Constant kXlSourceType[] = {
    {u"xlSourceWorkbook", 0},
    {u"xlSourceSheet", 1},
    {u"xlSourcePrintArea", 2},
    {u"xlSourceAutoFilter", 3},
    {u"xlSourceRange", 4},
    {u"xlSourceChart", 5},
    {u"xlSourcePivotTable", 6},
    {u"xlSourceQuery", 7},
};
DEFINE_ENUMERATION(NjShtXlSourceType, kXlSourceType);

// Text has the number of xlCurrentPlatformText in kXlFileFormat, -4158.
constexpr Constant kXlSubscribeToFormat[] = {
    {u"xlSubscribeToPicture", -4147},
    {u"xlSubscribeToText", -4158},
};
DEFINE_ENUMERATION(NjShtXlSubscribeToFormat, kXlSubscribeToFormat);

constexpr Constant kXlTabPosition[] = {
    {u"xlTabPositionFirst", 0},
    {u"xlTabPositionLast", 1},
};
DEFINE_ENUMERATION(NjShtXlTabPosition, kXlTabPosition);

constexpr Constant kXlUpdateLinks[] = {
    {u"xlUpdateLinksUserSetting", 1},
    {u"xlUpdateLinksNever", 2},
    {u"xlUpdateLinksAlways", 3},
};
DEFINE_ENUMERATION(NjShtXlUpdateLinks, kXlUpdateLinks);

// Keep these numbers equal to their counterparts in kXlSheetType: chart -4109, international macro
// sheet 4, macro sheet 3 and worksheet -4167.
constexpr Constant kXlWBATemplate[] = {
    {u"xlWBATChart", -4109},
    {u"xlWBATExcel4IntlMacroSheet", 4},
    {u"xlWBATExcel4MacroSheet", 3},
    {u"xlWBATWorksheet", -4167},
};
DEFINE_ENUMERATION(NjShtXlWBATemplate, kXlWBATemplate);

// A name that is no XLM macro is 3, not 0, so the number cannot serve as a yes-or-no answer.
constexpr Constant kXlXLMMacroType[] = {
    {u"xlCommand", 2},
    {u"xlFunction", 1},
    {u"xlNotXLM", 3},
};
DEFINE_ENUMERATION(NjShtXlXLMMacroType, kXlXLMMacroType);
