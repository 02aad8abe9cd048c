// Enumerations of file dialogs and of searching for files.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Gives names to the numbers Office uses for file dialogs, the new-file pane and file searches:
// what to look for, where, how to join conditions and how to sort and show the results. Each table
// is fixed at compile time and is passed to DEFINE_ENUMERATION with its NjCmn name as soon as it
// is complete. Similar ideas appear in several tables under different numbers, so a value makes
// sense only with the enumeration it came from.
constexpr Constant kMsoCondition[] = {
    {u"msoConditionFileTypeAllFiles", 1},
    {u"msoConditionFileTypeOfficeFiles", 2},
    {u"msoConditionFileTypeWordDocuments", 3},
    {u"msoConditionFileTypeExcelWorkbooks", 4},
    {u"msoConditionFileTypePowerPointPresentations", 5},
    {u"msoConditionFileTypeBinders", 6},
    {u"msoConditionFileTypeDatabases", 7},
    {u"msoConditionFileTypeTemplates", 8},
    {u"msoConditionIncludes", 9},
    {u"msoConditionIncludesPhrase", 10},
    {u"msoConditionBeginsWith", 11},
    {u"msoConditionEndsWith", 12},
    {u"msoConditionIncludesNearEachOther", 13},
    {u"msoConditionIsExactly", 14},
    {u"msoConditionIsNot", 15},
    {u"msoConditionYesterday", 16},
    {u"msoConditionToday", 17},
    {u"msoConditionTomorrow", 18},
    {u"msoConditionLastWeek", 19},
    {u"msoConditionThisWeek", 20},
    {u"msoConditionNextWeek", 21},
    {u"msoConditionLastMonth", 22},
    {u"msoConditionThisMonth", 23},
    {u"msoConditionNextMonth", 24},
    {u"msoConditionAnytime", 25},
    {u"msoConditionAnytimeBetween", 26},
    {u"msoConditionOn", 27},
    {u"msoConditionOnOrAfter", 28},
    {u"msoConditionOnOrBefore", 29},
    {u"msoConditionInTheNext", 30},
    {u"msoConditionInTheLast", 31},
    {u"msoConditionEquals", 32},
    {u"msoConditionDoesNotEqual", 33},
    {u"msoConditionAnyNumberBetween", 34},
    {u"msoConditionAtMost", 35},
    {u"msoConditionAtLeast", 36},
    {u"msoConditionMoreThan", 37},
    {u"msoConditionLessThan", 38},
    {u"msoConditionIsYes", 39},
    {u"msoConditionIsNo", 40},
    {u"msoConditionIncludesFormsOf", 41},
    {u"msoConditionFreeText", 42},
    {u"msoConditionFileTypeOutlookItems", 43},
    {u"msoConditionFileTypeMailItem", 44},
    {u"msoConditionFileTypeCalendarItem", 45},
    {u"msoConditionFileTypeContactItem", 46},
    {u"msoConditionFileTypeNoteItem", 47},
    {u"msoConditionFileTypeJournalItem", 48},
    {u"msoConditionFileTypeTaskItem", 49},
    {u"msoConditionFileTypePhotoDrawFiles", 50},
    {u"msoConditionFileTypeDataConnectionFiles", 51},
    {u"msoConditionFileTypePublisherFiles", 52},
    {u"msoConditionFileTypeProjectFiles", 53},
    {u"msoConditionFileTypeDocumentImagingFiles", 54},
    {u"msoConditionFileTypeVisioFiles", 55},
    {u"msoConditionFileTypeDesignerFiles", 56},
    {u"msoConditionFileTypeWebPages", 57},
    {u"msoConditionEqualsLow", 58},
    {u"msoConditionEqualsNormal", 59},
    {u"msoConditionEqualsHigh", 60},
    {u"msoConditionNotEqualToLow", 61},
    {u"msoConditionNotEqualToNormal", 62},
    {u"msoConditionNotEqualToHigh", 63},
    {u"msoConditionEqualsNotStarted", 64},
    {u"msoConditionEqualsInProgress", 65},
    {u"msoConditionEqualsCompleted", 66},
    {u"msoConditionEqualsWaitingForSomeoneElse", 67},
    {u"msoConditionEqualsDeferred", 68},
    {u"msoConditionNotEqualToNotStarted", 69},
    {u"msoConditionNotEqualToInProgress", 70},
    {u"msoConditionNotEqualToCompleted", 71},
    {u"msoConditionNotEqualToWaitingForSomeoneElse", 72},
    {u"msoConditionNotEqualToDeferred", 73},
};
// The conditions aren't in one block per subject. File types take 1 to 8 and again 43 to 57, with
// text, date, number and yes/no tests in between. At the end, each negated test has a fixed
// distance from its positive: 3 for priorities, as with low at 58 and 61, and 5 for task states,
// as with completed at 66 and 71.
DEFINE_ENUMERATION(NjCmnMsoCondition, kMsoCondition);

// Counts from 1, so And is 1 and Or is 2, one higher than the same words in kMsoFilterConjunction.
constexpr Constant kMsoConnector[] = {
    {u"msoConnectorAnd", 1},
    {u"msoConnectorOr", 2},
};
DEFINE_ENUMERATION(NjCmnMsoConnector, kMsoConnector);

// The first two deal with opening and saving documents; the pickers, 3 and 4, let the user choose
// files or a folder.
constexpr Constant kMsoFileDialogType[] = {
    {u"msoFileDialogOpen", 1},
    {u"msoFileDialogSaveAs", 2},
    {u"msoFileDialogFilePicker", 3},
    {u"msoFileDialogFolderPicker", 4},
};
DEFINE_ENUMERATION(NjCmnMsoFileDialogType, kMsoFileDialogType);

constexpr Constant kMsoFileDialogView[] = {
    {u"msoFileDialogViewList", 1},
    {u"msoFileDialogViewDetails", 2},
    {u"msoFileDialogViewProperties", 3},
    {u"msoFileDialogViewPreview", 4},
    {u"msoFileDialogViewThumbnail", 5},
    {u"msoFileDialogViewLargeIcons", 6},
    {u"msoFileDialogViewSmallIcons", 7},
    {u"msoFileDialogViewWebView", 8},
    {u"msoFileDialogViewTiles", 9},
};
DEFINE_ENUMERATION(NjCmnMsoFileDialogView, kMsoFileDialogView);

constexpr Constant kMsoFileFindListBy[] = {
    {u"msoListbyName", 1},
    {u"msoListbyTitle", 2},
};
DEFINE_ENUMERATION(NjCmnMsoFileFindListBy, kMsoFileFindListBy);

constexpr Constant kMsoFileFindOptions[] = {
    {u"msoOptionsNew", 1},
    {u"msoOptionsAdd", 2},
    {u"msoOptionsWithin", 3},
};
DEFINE_ENUMERATION(NjCmnMsoFileFindOptions, kMsoFileFindOptions);

// File name is 5 and size is 6 here, but 1 and 2 in kMsoSortBy. The two sort lists also offer
// different keys: author is found just here, file type just there.
constexpr Constant kMsoFileFindSortBy[] = {
    {u"msoFileFindSortbyAuthor", 1},
    {u"msoFileFindSortbyDateCreated", 2},
    {u"msoFileFindSortbyLastSavedBy", 3},
    {u"msoFileFindSortbyDateSaved", 4},
    {u"msoFileFindSortbyFileName", 5},
    {u"msoFileFindSortbySize", 6},
    {u"msoFileFindSortbyTitle", 7},
};
DEFINE_ENUMERATION(NjCmnMsoFileFindSortBy, kMsoFileFindSortBy);

constexpr Constant kMsoFileFindView[] = {
    {u"msoViewFileInfo", 1},
    {u"msoViewPreview", 2},
    {u"msoViewSummaryInfo", 3},
};
DEFINE_ENUMERATION(NjCmnMsoFileFindView, kMsoFileFindView);

// Zero is an actual action, editing the file, so it can't serve as a sign that no action was
// given.
constexpr Constant kMsoFileNewAction[] = {
    {u"msoEditFile", 0},
    {u"msoCreateNewFile", 1},
    {u"msoOpenFile", 2},
};
DEFINE_ENUMERATION(NjCmnMsoFileNewAction, kMsoFileNewAction);

constexpr Constant kMsoFileNewSection[] = {
    {u"msoOpenDocument", 0},
    {u"msoNew", 1},
    {u"msoNewfromExistingFile", 2},
    {u"msoNewfromTemplate", 3},
    {u"msoBottomSection", 4},
};
DEFINE_ENUMERATION(NjCmnMsoFileNewSection, kMsoFileNewSection);

// Values 1 to 8 equal the matching file type conditions in kMsoCondition. From 9 on, the condition
// is the file type plus 34: Outlook items are 9 and 43, web pages 23 and 57. The offset holds as
// long as both lists keep the same order.
constexpr Constant kMsoFileType[] = {
    {u"msoFileTypeAllFiles", 1},
    {u"msoFileTypeOfficeFiles", 2},
    {u"msoFileTypeWordDocuments", 3},
    {u"msoFileTypeExcelWorkbooks", 4},
    {u"msoFileTypePowerPointPresentations", 5},
    {u"msoFileTypeBinders", 6},
    {u"msoFileTypeDatabases", 7},
    {u"msoFileTypeTemplates", 8},
    {u"msoFileTypeOutlookItems", 9},
    {u"msoFileTypeMailItem", 10},
    {u"msoFileTypeCalendarItem", 11},
    {u"msoFileTypeContactItem", 12},
    {u"msoFileTypeNoteItem", 13},
    {u"msoFileTypeJournalItem", 14},
    {u"msoFileTypeTaskItem", 15},
    {u"msoFileTypePhotoDrawFiles", 16},
    {u"msoFileTypeDataConnectionFiles", 17},
    {u"msoFileTypePublisherFiles", 18},
    {u"msoFileTypeProjectFiles", 19},
    {u"msoFileTypeDocumentImagingFiles", 20},
    {u"msoFileTypeVisioFiles", 21},
    {u"msoFileTypeDesignerFiles", 22},
    {u"msoFileTypeWebPages", 23},
};
DEFINE_ENUMERATION(NjCmnMsoFileType, kMsoFileType);

// Zero leaves validation at its default, while 1 skips it, so this can't be read as a switch where
// 1 turns validation on.
constexpr Constant kMsoFileValidationMode[] = {
    {u"msoFileValidationDefault", 0},
    {u"msoFileValidationSkip", 1},
};
DEFINE_ENUMERATION(NjCmnMsoFileValidationMode, kMsoFileValidationMode);

// A shorter list than the date tests in kMsoCondition and numbered separately: yesterday is 1 here
// and 16 there. It has no future periods, since a file's last change lies in the past. Any time,
// 7, sets no limit.
constexpr Constant kMsoLastModified[] = {
    {u"msoLastModifiedYesterday", 1},
    {u"msoLastModifiedToday", 2},
    {u"msoLastModifiedLastWeek", 3},
    {u"msoLastModifiedThisWeek", 4},
    {u"msoLastModifiedLastMonth", 5},
    {u"msoLastModifiedThisMonth", 6},
    {u"msoLastModifiedAnyTime", 7},
};
DEFINE_ENUMERATION(NjCmnMsoLastModified, kMsoLastModified);

// Counts from 0, so zero means My Computer and not an unset place.
constexpr Constant kMsoSearchIn[] = {
    {u"msoSearchInMyComputer", 0},
    {u"msoSearchInOutlook", 1},
    {u"msoSearchInMyNetworkPlaces", 2},
    {u"msoSearchInCustom", 3},
};
DEFINE_ENUMERATION(NjCmnMsoSearchIn, kMsoSearchIn);

// Unsorted is 5, at the end, not 0. Code that takes zero for "no sorting" would pass a number
// without a name here.
constexpr Constant kMsoSortBy[] = {
    {u"msoSortByFileName", 1},
    {u"msoSortBySize", 2},
    {u"msoSortByFileType", 3},
    {u"msoSortByLastModified", 4},
    {u"msoSortByNone", 5},
};
DEFINE_ENUMERATION(NjCmnMsoSortBy, kMsoSortBy);

// Starts at 1, so neither direction corresponds to zero or can be used directly as a true or false
// flag.
constexpr Constant kMsoSortOrder[] = {
    {u"msoSortOrderAscending", 1},
    {u"msoSortOrderDescending", 2},
};
DEFINE_ENUMERATION(NjCmnMsoSortOrder, kMsoSortOrder);
