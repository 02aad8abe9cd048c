// The two ways to search for files, with their criteria and results.
#include "runtime/table.h"

using namespace table;

// Criteria are set through the read-write rows and the collections, Execute runs the search and
// returns a number, and FoundFiles gives the results. Execute's three parameters can be left out
// and have defaults of 1, 1 and true; these belong to the declared interface, so changing one
// changes what a call without arguments asks for.
constexpr Row kFileSearch[] = {
    ReadWrite(2, u"SearchSubFolders", Entry{9, 10}, Value(u"SearchSubFoldersRetVal", Bool)),
    ReadWrite(3, u"MatchTextExactly", Entry{11, 12}, Value(u"MatchTextRetVal", Bool)),
    ReadWrite(4, u"MatchAllWordForms", Entry{13, 14}, Value(u"MatchAllWordFormsRetVal", Bool)),
    ReadWrite(5, u"FileName", Entry{15, 16}, Value(u"FileNameRetVal", Text)),
    ReadWrite(6, u"FileType", Entry{17, 18}, Value(u"FileTypeRetVal", Enum<NjCmnMsoFileType>)),
    ReadWrite(7, u"LastModified", Entry{19, 20}, Value(u"LastModifiedRetVal", Enum<NjCmnMsoLastModified>)),
    ReadWrite(8, u"TextOrProperty", Entry{21, 22}, Value(u"TextOrProperty", Text)),
    ReadWrite(9, u"LookIn", Entry{23, 24}, Value(u"LookInRetVal", Text)),
    Method(10, u"Execute", Entry{25}, Optional(u"SortBy", Enum<NjCmnMsoSortBy>, 1),
           Optional(u"SortOrder", Enum<NjCmnMsoSortOrder>, 1), Optional(u"AlwaysAccurate", Bool, true),
           Returns(MachineInt)),
    Method(11, u"NewSearch", Entry{26}),
    ReadOnly(12, u"FoundFiles", Entry{27}, Object<NjCmnFoundFiles>),
    ReadOnly(13, u"PropertyTests", Entry{28}, Object<NjCmnPropertyTests>),
    ReadOnly(14, u"SearchScopes", Entry{29}, Object<NjCmnSearchScopes>),
    ReadOnly(15, u"SearchFolders", Entry{30}, Object<NjCmnSearchFolders>),
    ReadOnly(16, u"FileTypes", Entry{31}, Object<NjCmnFileTypes>),
    Method(17, u"RefreshScopes", Entry{32}),
};
DEFINE_DERIVED_BINDING(NjCmnFileSearch, NjCmnMsoDispObj, kFileSearch);

// Add takes a file type, but Remove takes an index. Removing a known type therefore means looping
// over Count and comparing the value of Item first.
constexpr Row kFileTypes[] = {
    Method(2, u"Item", Entry{9}, In(u"Index", MachineInt), Returns(Enum<NjCmnMsoFileType>)),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
    Method(4, u"Add", Entry{11}, In(u"FileType", Enum<NjCmnMsoFileType>)),
    Method(5, u"Remove", Entry{12}, In(u"Index", MachineInt)),
};
DEFINE_DERIVED_BINDING(NjCmnFileTypes, NjCmnMsoDispObj, kFileTypes);

// Item has a Locale between the index and the result. It holds a place in the native argument
// list, so moving or dropping it would shift what the callee receives. Item on the file types
// above has no such parameter.
constexpr Row kFoundFiles[] = {
    Method(2, u"Item", Entry{9}, In(u"Index", MachineInt), Locale, Returns(Text)),
    ReadOnly(3, u"Count", Entry{10}, Int32),
};
DEFINE_DERIVED_BINDING(NjCmnFoundFiles, NjCmnMsoDispObj, kFoundFiles);

// Item carries a Locale as it does for found files. In Add, the name and condition are required,
// and the two values can be left out, which suits conditions that compare with one value or none.
// The connector defaults to 1. Add returns nothing, so the new test has to be fetched through
// Item.
constexpr Row kPropertyTests[] = {
    Method(2, u"Item", Entry{9}, In(u"Index", MachineInt), Locale, Returns(Object<NjCmnPropertyTest>)),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Add", Entry{11}, In(u"Name", Text), In(u"Condition", Enum<NjCmnMsoCondition>), Optional(u"Value"),
           Optional(u"SecondValue"), Optional(u"Connector", Enum<NjCmnMsoConnector>, 1)),
    Method(5, u"Remove", Entry{12}, In(u"Index", MachineInt)),
};
DEFINE_DERIVED_BINDING(NjCmnPropertyTests, NjCmnMsoDispObj, kPropertyTests);

// The five rows mirror the parameters of Add in name and order. All are read-only, so a test is
// changed by removing it and adding a new one. The two values are Variants because their type
// depends on the property tested.
constexpr Row kPropertyTest[] = {
    ReadOnly(2, u"Name", Entry{9}, Text),
    ReadOnly(3, u"Condition", Entry{10}, Enum<NjCmnMsoCondition>),
    ReadOnly(4, u"Value", Entry{11}, Variant),
    ReadOnly(5, u"SecondValue", Entry{12}, Variant),
    ReadOnly(6, u"Connector", Entry{13}, Enum<NjCmnMsoConnector>),
};
DEFINE_DERIVED_BINDING(NjCmnPropertyTest, NjCmnMsoDispObj, kPropertyTest);

// The put entries follow in a run of their own after the get entries.
constexpr Row kFind[] = {
    ReadWrite(0, u"SearchPath", Entry{7, 29}, Value(u"pbstr", Text)),
    ReadWrite(1, u"Name", Entry{8, 30}, Value(u"pbstr", Text)),
    ReadWrite(2, u"SubDir", Entry{9, 31}, Value(u"retval", Bool)),
    ReadWrite(3, u"Title", Entry{10, 32}, Value(u"pbstr", Text)),
    ReadWrite(4, u"Author", Entry{11, 33}, Value(u"pbstr", Text)),
    ReadWrite(5, u"Keywords", Entry{12, 34}, Value(u"pbstr", Text)),
    ReadWrite(6, u"Subject", Entry{13, 35}, Value(u"pbstr", Text)),
    ReadWrite(7, u"Options", Entry{14, 36}, Value(u"penmOptions", Enum<NjCmnMsoFileFindOptions>)),
    ReadWrite(8, u"MatchCase", Entry{15, 37}, Value(u"retval", Bool)),
    ReadWrite(9, u"Text", Entry{16, 38}, Value(u"pbstr", Text)),
    ReadWrite(10, u"PatternMatch", Entry{17, 39}, Value(u"retval", Bool)),
    ReadWrite(11, u"DateSavedFrom", Entry{18, 40}, Value(u"pdatSavedFrom")),
    ReadWrite(12, u"DateSavedTo", Entry{19, 41}, Value(u"pdatSavedTo")),
    ReadWrite(13, u"SavedBy", Entry{20, 42}, Value(u"pbstr", Text)),
    ReadWrite(14, u"DateCreatedFrom", Entry{21, 43}, Value(u"pdatCreatedFrom")),
    ReadWrite(15, u"DateCreatedTo", Entry{22, 44}, Value(u"pdatCreatedTo")),
    ReadWrite(16, u"View", Entry{23, 45}, Value(u"penmView", Enum<NjCmnMsoFileFindView>)),
    ReadWrite(17, u"SortBy", Entry{24, 46}, Value(u"penmSortBy", Enum<NjCmnMsoFileFindSortBy>)),
    ReadWrite(18, u"ListBy", Entry{25, 47}, Value(u"penmListBy", Enum<NjCmnMsoFileFindListBy>)),
    ReadWrite(19, u"SelectedFile", Entry{26, 48}, Value(u"pintSelectedFile", MachineInt)),
    ReadOnly(20, u"Results", Entry{27}, Object<NjCmnFoundFiles>),
    Method(21, u"Show", Entry{28}, Returns(MachineInt)),
    Method(22, u"Execute", Entry{49}),
    Method(23, u"Load", Entry{50}, In(u"bstrQueryName", Text)),
    Method(24, u"Save", Entry{51}, In(u"bstrQueryName", Text)),
    Method(25, u"Delete", Entry{52}, In(u"bstrQueryName", Text)),
    ReadWrite(26, u"FileType", Entry{53, 54}, Value(u"plFileType", Int32)),
};
// Without a base, rows start at 0 and slots at 7. For rows 0 to 19 the get slot is the row number
// plus 7, and the put slot is 22 above the get: SortBy, row 17, reads through 24 and writes
// through 46. FileType at the end breaks the pattern with 53 and 54, so it must not be computed
// that way. The four date rows declare no type for their value. Results shares the NjCmnFoundFiles
// collection with the other search, so code that reads results works for both.
DEFINE_BINDING(NjCmnFind, kFind);
