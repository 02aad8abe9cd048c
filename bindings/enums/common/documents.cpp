// Enumerations of document services: properties, sharing, mail merge and the web.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Supplies the named numbers that Office uses for document properties, blogs, broadcasts, custom
// XML, mail merge filters, web output, shared workspaces and synchronisation. Each table pairs
// UTF-16 names with integers and goes, on the line after it ends, to DEFINE_ENUMERATION with its
// NjCmn name. The tables share no state and their order doesn't matter, but a table has to come
// before the macro line that names it. Some start at 0, others at 1, and one is wholly negative,
// so zero can be a real choice in one and have no name in another.
constexpr Constant kDocProperties[] = {
    {u"offPropertyTypeNumber", 1},
    {u"offPropertyTypeBoolean", 2},
    {u"offPropertyTypeDate", 3},
    {u"offPropertyTypeString", 4},
    {u"offPropertyTypeFloat", 5},
};
DEFINE_ENUMERATION(NjCmnDocProperties, kDocProperties);

constexpr Constant kMailFormat[] = {
    {u"mfPlainText", 1},
    {u"mfHTML", 2},
    {u"mfRTF", 3},
};
DEFINE_ENUMERATION(NjCmnMailFormat, kMailFormat);

// The number is a level of support, not a count of categories: 2 stands for several, however many
// there are.
constexpr Constant kMsoBlogCategorySupport[] = {
    {u"msoBlogNoCategories", 0},
    {u"msoBlogOneCategory", 1},
    {u"msoBlogMultipleCategories", 2},
};
DEFINE_ENUMERATION(NjCmnMsoBlogCategorySupport, kMsoBlogCategorySupport);

constexpr Constant kMsoBlogImageType[] = {
    {u"msoblogImageTypeJPEG", 1},
    {u"msoblogImageTypeGIF", 2},
    {u"msoblogImageTypePNG", 3},
};
DEFINE_ENUMERATION(NjCmnMsoBlogImageType, kMsoBlogImageType);

// These are bit flags, unlike the plain sequences around them. A value can hold several at once: 5
// is 1 + 4, a file size limit together with support for updating the document. Test them with a
// bitwise AND rather than equality, and give a further flag the next free power of two, 8.
constexpr Constant kMsoBroadcastCapabilities[] = {
    {u"BroadcastCapFileSizeLimited", 1},
    {u"BroadcastCapSupportsMeetingNotes", 2},
    {u"BroadcastCapSupportsUpdateDoc", 4},
};
DEFINE_ENUMERATION(NjCmnMsoBroadcastCapabilities, kMsoBroadcastCapabilities);

constexpr Constant kMsoBroadcastState[] = {
    {u"NoBroadcast", 0},
    {u"BroadcastStarted", 1},
    {u"BroadcastPaused", 2},
};
DEFINE_ENUMERATION(NjCmnMsoBroadcastState, kMsoBroadcastState);

// The numbers follow the node types of the W3C DOM, which explains the jump from 4 to 7: there 5
// and 6 belong to entity references and entities, which have no name here. Closing the gap would
// turn a processing instruction, 7, into something else.
constexpr Constant kMsoCustomXMLNodeType[] = {
    {u"msoCustomXMLNodeElement", 1},
    {u"msoCustomXMLNodeAttribute", 2},
    {u"msoCustomXMLNodeText", 3},
    {u"msoCustomXMLNodeCData", 4},
    {u"msoCustomXMLNodeProcessingInstruction", 7},
    {u"msoCustomXMLNodeComment", 8},
    {u"msoCustomXMLNodeDocument", 9},
};
DEFINE_ENUMERATION(NjCmnMsoCustomXMLNodeType, kMsoCustomXMLNodeType);

// Zero is a genuine kind of error here, the one raised by the schema, so a test for non-zero
// doesn't tell whether an error exists.
constexpr Constant kMsoCustomXMLValidationErrorType[] = {
    {u"msoCustomXMLValidationErrorSchemaGenerated", 0},
    {u"msoCustomXMLValidationErrorAutomaticallyCleared", 1},
    {u"msoCustomXMLValidationErrorManual", 2},
};
DEFINE_ENUMERATION(NjCmnMsoCustomXMLValidationErrorType, kMsoCustomXMLValidationErrorType);

constexpr Constant kMsoDocInspectorStatus[] = {
    {u"msoDocInspectorStatusDocOk", 0},
    {u"msoDocInspectorStatusIssueFound", 1},
    {u"msoDocInspectorStatusError", 2},
};
DEFINE_ENUMERATION(NjCmnMsoDocInspectorStatus, kMsoDocInspectorStatus);

// Same five kinds and numbers as kDocProperties, under the mso prefix instead of off. A change to
// one table has to be matched in the other if the two are to stay equivalent.
constexpr Constant kMsoDocProperties[] = {
    {u"msoPropertyTypeNumber", 1},
    {u"msoPropertyTypeBoolean", 2},
    {u"msoPropertyTypeDate", 3},
    {u"msoPropertyTypeString", 4},
    {u"msoPropertyTypeFloat", 5},
};
DEFINE_ENUMERATION(NjCmnMsoDocProperties, kMsoDocProperties);

constexpr Constant kMsoExtraInfoMethod[] = {
    {u"msoMethodGet", 0},
    {u"msoMethodPost", 1},
};
DEFINE_ENUMERATION(NjCmnMsoExtraInfoMethod, kMsoExtraInfoMethod);

constexpr Constant kMsoFeatureInstall[] = {
    {u"msoFeatureInstallNone", 0},
    {u"msoFeatureInstallOnDemand", 1},
    {u"msoFeatureInstallOnDemandWithUI", 2},
};
DEFINE_ENUMERATION(NjCmnMsoFeatureInstall, kMsoFeatureInstall);

// The numbers don't pair each test with its opposite throughout. 0 and 1, 6 and 7, and 8 and 9 are
// opposites, but the opposite of less than, 2, is greater than or equal, 5, and not its neighbour
// 3. The blank tests, 6 and 7, need no value to compare with.
constexpr Constant kMsoFilterComparison[] = {
    {u"msoFilterComparisonEqual", 0},
    {u"msoFilterComparisonNotEqual", 1},
    {u"msoFilterComparisonLessThan", 2},
    {u"msoFilterComparisonGreaterThan", 3},
    {u"msoFilterComparisonLessThanEqual", 4},
    {u"msoFilterComparisonGreaterThanEqual", 5},
    {u"msoFilterComparisonIsBlank", 6},
    {u"msoFilterComparisonIsNotBlank", 7},
    {u"msoFilterComparisonContains", 8},
    {u"msoFilterComparisonNotContains", 9},
};
DEFINE_ENUMERATION(NjCmnMsoFilterComparison, kMsoFilterComparison);

// Counts from 0, so 1 means Or. In kMsoConnector, which serves file searches, 1 means And; the two
// can't be swapped.
constexpr Constant kMsoFilterConjunction[] = {
    {u"msoFilterConjunctionAnd", 0},
    {u"msoFilterConjunctionOr", 1},
};
DEFINE_ENUMERATION(NjCmnMsoFilterConjunction, kMsoFilterConjunction);

constexpr Constant kMsoHTMLProjectOpen[] = {
    {u"msoHTMLProjectOpenSourceView", 1},
    {u"msoHTMLProjectOpenTextView", 2},
};
DEFINE_ENUMERATION(NjCmnMsoHTMLProjectOpen, kMsoHTMLProjectOpen);

// The states are alternatives, not flags, even though 3 equals 1 + 2: it means that both document
// and project are unlocked, not that both locks are held.
constexpr Constant kMsoHTMLProjectState[] = {
    {u"msoHTMLProjectStateDocumentLocked", 1},
    {u"msoHTMLProjectStateProjectLocked", 2},
    {u"msoHTMLProjectStateDocumentProjectUnlocked", 3},
};
DEFINE_ENUMERATION(NjCmnMsoHTMLProjectState, kMsoHTMLProjectState);

constexpr Constant kMsoHyperlinkType[] = {
    {u"msoHyperlinkRange", 0},
    {u"msoHyperlinkShape", 1},
    {u"msoHyperlinkInlineShape", 2},
};
DEFINE_ENUMERATION(NjCmnMsoHyperlinkType, kMsoHyperlinkType);

constexpr Constant kMsoIodGroup[] = {
    {u"msoIodGroupPIAs", 0},
    {u"msoIodGroupVSTOR35Mgd", 1},
    {u"msoIodGroupVSTOR40Mgd", 2},
};
DEFINE_ENUMERATION(NjCmnMsoIodGroup, kMsoIodGroup);

// msoMetaPropertyTypeMax is 22, one past the last real type, 21, so it marks the end of the range
// and describes no property. A type added after 21 would take its number and push it up. Zero is
// the unknown type.
constexpr Constant kMsoMetaPropertyType[] = {
    {u"msoMetaPropertyTypeUnknown", 0},
    {u"msoMetaPropertyTypeBoolean", 1},
    {u"msoMetaPropertyTypeChoice", 2},
    {u"msoMetaPropertyTypeCalculated", 3},
    {u"msoMetaPropertyTypeComputed", 4},
    {u"msoMetaPropertyTypeCurrency", 5},
    {u"msoMetaPropertyTypeDateTime", 6},
    {u"msoMetaPropertyTypeFillInChoice", 7},
    {u"msoMetaPropertyTypeGuid", 8},
    {u"msoMetaPropertyTypeInteger", 9},
    {u"msoMetaPropertyTypeLookup", 10},
    {u"msoMetaPropertyTypeMultiChoiceLookup", 11},
    {u"msoMetaPropertyTypeMultiChoice", 12},
    {u"msoMetaPropertyTypeMultiChoiceFillIn", 13},
    {u"msoMetaPropertyTypeNote", 14},
    {u"msoMetaPropertyTypeNumber", 15},
    {u"msoMetaPropertyTypeText", 16},
    {u"msoMetaPropertyTypeUrl", 17},
    {u"msoMetaPropertyTypeUser", 18},
    {u"msoMetaPropertyTypeUserMulti", 19},
    {u"msoMetaPropertyTypeBusinessData", 20},
    {u"msoMetaPropertyTypeBusinessDataSecondary", 21},
    {u"msoMetaPropertyTypeMax", 22},
};
DEFINE_ENUMERATION(NjCmnMsoMetaPropertyType, kMsoMetaPropertyType);

// The whole range lies below zero. First, Prev and Next are moves in themselves, while
// msoMoveRowNbr says that the target is given by a separate row number. Here -2 means the next
// row, not the mixed value that it stands for in many other Office enumerations.
constexpr Constant kMsoMoveRow[] = {
    {u"msoMoveRowFirst", -4},
    {u"msoMoveRowPrev", -3},
    {u"msoMoveRowNext", -2},
    {u"msoMoveRowNbr", -1},
};
DEFINE_ENUMERATION(NjCmnMsoMoveRow, kMsoMoveRow);

// The numbers are positions in the list, not pixels; the size is readable from the name alone.
// They rise with width, not area: 1800x1440 is 9 and has 2,592,000 pixels, while 1920x1200 is 10
// and has 2,304,000.
constexpr Constant kMsoScreenSize[] = {
    {u"msoScreenSize544x376", 0},
    {u"msoScreenSize640x480", 1},
    {u"msoScreenSize720x512", 2},
    {u"msoScreenSize800x600", 3},
    {u"msoScreenSize1024x768", 4},
    {u"msoScreenSize1152x882", 5},
    {u"msoScreenSize1152x900", 6},
    {u"msoScreenSize1280x1024", 7},
    {u"msoScreenSize1600x1200", 8},
    {u"msoScreenSize1800x1440", 9},
    {u"msoScreenSize1920x1200", 10},
};
DEFINE_ENUMERATION(NjCmnMsoScreenSize, kMsoScreenSize);

constexpr Constant kMsoScriptLanguage[] = {
    {u"msoScriptLanguageJava", 1},
    {u"msoScriptLanguageVisualBasic", 2},
    {u"msoScriptLanguageASP", 3},
    {u"msoScriptLanguageOther", 4},
};
DEFINE_ENUMERATION(NjCmnMsoScriptLanguage, kMsoScriptLanguage);

constexpr Constant kMsoScriptLocation[] = {
    {u"msoScriptLocationInHead", 1},
    {u"msoScriptLocationInBody", 2},
};
DEFINE_ENUMERATION(NjCmnMsoScriptLocation, kMsoScriptLocation);

// A smaller number is more urgent: 1 is high and 3 is low, so an ascending sort puts urgent tasks
// first.
constexpr Constant kMsoSharedWorkspaceTaskPriority[] = {
    {u"msoSharedWorkspaceTaskPriorityHigh", 1},
    {u"msoSharedWorkspaceTaskPriorityNormal", 2},
    {u"msoSharedWorkspaceTaskPriorityLow", 3},
};
DEFINE_ENUMERATION(NjCmnMsoSharedWorkspaceTaskPriority, kMsoSharedWorkspaceTaskPriority);

// The order isn't one of progress. Deferred, 4, and waiting, 5, come after completed, 3, so a test
// such as "at least 3" would count unfinished tasks as done.
constexpr Constant kMsoSharedWorkspaceTaskStatus[] = {
    {u"msoSharedWorkspaceTaskStatusNotStarted", 1},
    {u"msoSharedWorkspaceTaskStatusInProgress", 2},
    {u"msoSharedWorkspaceTaskStatusCompleted", 3},
    {u"msoSharedWorkspaceTaskStatusDeferred", 4},
    {u"msoSharedWorkspaceTaskStatusWaiting", 5},
};
DEFINE_ENUMERATION(NjCmnMsoSharedWorkspaceTaskStatus, kMsoSharedWorkspaceTaskStatus);

constexpr Constant kMsoSyncAvailableType[] = {
    {u"msoSyncAvailableNone", 0},
    {u"msoSyncAvailableOffline", 1},
    {u"msoSyncAvailableAnywhere", 2},
};
DEFINE_ENUMERATION(NjCmnMsoSyncAvailableType, kMsoSyncAvailableType);

constexpr Constant kMsoSyncCompareType[] = {
    {u"msoSyncCompareAndMerge", 0},
    {u"msoSyncCompareSideBySide", 1},
};
DEFINE_ENUMERATION(NjCmnMsoSyncCompareType, kMsoSyncCompareType);

// Zero is a real decision, client wins, so a value left at zero can't be told apart from a
// deliberate choice of the local copy.
constexpr Constant kMsoSyncConflictResolutionType[] = {
    {u"msoSyncConflictClientWins", 0},
    {u"msoSyncConflictServerWins", 1},
    {u"msoSyncConflictMerge", 2},
};
DEFINE_ENUMERATION(NjCmnMsoSyncConflictResolutionType, kMsoSyncConflictResolutionType);

// Zero means no error. Failures without a known cause have three numbers: 9 for uploads, 10 for
// downloads and 16 for the rest, so a check for 16 alone misses the first two.
constexpr Constant kMsoSyncErrorType[] = {
    {u"msoSyncErrorNone", 0},
    {u"msoSyncErrorUnauthorizedUser", 1},
    {u"msoSyncErrorCouldNotConnect", 2},
    {u"msoSyncErrorOutOfSpace", 3},
    {u"msoSyncErrorFileNotFound", 4},
    {u"msoSyncErrorFileTooLarge", 5},
    {u"msoSyncErrorFileInUse", 6},
    {u"msoSyncErrorVirusUpload", 7},
    {u"msoSyncErrorVirusDownload", 8},
    {u"msoSyncErrorUnknownUpload", 9},
    {u"msoSyncErrorUnknownDownload", 10},
    {u"msoSyncErrorCouldNotOpen", 11},
    {u"msoSyncErrorCouldNotUpdate", 12},
    {u"msoSyncErrorCouldNotCompare", 13},
    {u"msoSyncErrorCouldNotResolve", 14},
    {u"msoSyncErrorNoNetwork", 15},
    {u"msoSyncErrorUnknown", 16},
};
DEFINE_ENUMERATION(NjCmnMsoSyncErrorType, kMsoSyncErrorType);

// Initiated, succeeded and failed run 0 to 2 for downloads and 3 to 5 for uploads, so an upload
// event is its download counterpart plus 3: failed is 2 and 5. The download without changes is 6,
// outside the first run, and a range test on 0 to 2 would pass it by.
constexpr Constant kMsoSyncEventType[] = {
    {u"msoSyncEventDownloadInitiated", 0},
    {u"msoSyncEventDownloadSucceeded", 1},
    {u"msoSyncEventDownloadFailed", 2},
    {u"msoSyncEventUploadInitiated", 3},
    {u"msoSyncEventUploadSucceeded", 4},
    {u"msoSyncEventUploadFailed", 5},
    {u"msoSyncEventDownloadNoChange", 6},
    {u"msoSyncEventOffline", 7},
};
DEFINE_ENUMERATION(NjCmnMsoSyncEventType, kMsoSyncEventType);

// Two names share 0, so the number alone can't say which was meant: a name leads to one number,
// but 0 leads back to two names. Numbers from 1 up are unique. Both names are needed, since a
// script may use either.
constexpr Constant kMsoSyncStatusType[] = {
    {u"msoSyncStatusNoSharedWorkspace", 0},
    {u"msoSyncStatusNotRoaming", 0},
    {u"msoSyncStatusLatest", 1},
    {u"msoSyncStatusNewerAvailable", 2},
    {u"msoSyncStatusLocalChanges", 3},
    {u"msoSyncStatusConflict", 4},
    {u"msoSyncStatusSuspended", 5},
    {u"msoSyncStatusError", 6},
};
DEFINE_ENUMERATION(NjCmnMsoSyncStatusType, kMsoSyncStatusType);

constexpr Constant kMsoSyncVersionType[] = {
    {u"msoSyncVersionLastViewed", 0},
    {u"msoSyncVersionServer", 1},
};
DEFINE_ENUMERATION(NjCmnMsoSyncVersionType, kMsoSyncVersionType);

// The numbers are ranks, not browser versions: msoTargetBrowserIE4 is 2 and msoTargetBrowserV4 is
// 1.
constexpr Constant kMsoTargetBrowser[] = {
    {u"msoTargetBrowserV3", 0},
    {u"msoTargetBrowserV4", 1},
    {u"msoTargetBrowserIE4", 2},
    {u"msoTargetBrowserIE5", 3},
    {u"msoTargetBrowserIE6", 4},
};
DEFINE_ENUMERATION(NjCmnMsoTargetBrowser, kMsoTargetBrowser);
