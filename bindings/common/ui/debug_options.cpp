// The application's debug options and its own unit tests.
#include "runtime/table.h"

using namespace table;

// The four options are pairs with the get slot first, such as OutputToFile with 13 to read and 14
// to write. UnitTestManager is stored as IUnknown and declared without a class, so the table does
// not give its result the members of the manager bound below.
constexpr Row kMsoDebugOptions[] = {
    ReadWrite(2, u"FeatureReports", Entry{9, 10}, Value(u"puintFeatureReports", MachineInt)),
    ReadWrite(3, u"OutputToDebugger", Entry{11, 12}, Value(u"pvarfOutputToDebugger", Bool)),
    ReadWrite(4, u"OutputToFile", Entry{13, 14}, Value(u"pvarfOutputToFile", Bool)),
    ReadWrite(5, u"OutputToMessageBox", Entry{15, 16}, Value(u"pvarfOutputToMessageBox", Bool)),
    ReadOnly(6, u"UnitTestManager", Entry{17}, AnyObject.StoredAsUnknown()),
    Method(7, u"AddIgnoredAssertTag", Entry{18}, In(u"bstrTagToIgnore", Text)),
    Method(8, u"RemoveIgnoredAssertTag", Entry{19}, In(u"bstrTagToIgnore", Text)),
};
DEFINE_DERIVED_BINDING(NjCmnMsoDebugOptions, NjCmnMsoDispObj, kMsoDebugOptions);

// UnitTests is the way from the manager to the tests. The two Notify members take no arguments and
// return no value, so a caller learns of trouble from them through the call's status alone.
constexpr Row kMsoDebugOptionsUTManager[] = {
    ReadOnly(2, u"UnitTests", Entry{9}, Object<NjCmnMsoDebugOptions_UTs>),
    Method(3, u"NotifyStartOfTestSuiteRun", Entry{10}),
    Method(4, u"NotifyEndOfTestSuiteRun", Entry{11}),
    ReadWrite(5, u"ReportErrors", Entry{12, 13}, Value(u"pfReportErrors", Bool)),
};
DEFINE_DERIVED_BINDING(NjCmnMsoDebugOptions_UTManager, NjCmnMsoDispObj, kMsoDebugOptionsUTManager);

// Item finds a test by number and GetUnitTest by collection and test name; both return one test.
// The other two lookups return another collection of this same type, so their results can be
// counted, indexed and narrowed again. Slot 11 is not used: Count is at 10 and
// GetUnitTestsInCollection at 12.
constexpr Row kMsoDebugOptionsUTs[] = {
    Method(2, u"Item", Entry{9}, In(u"Index", MachineInt), Returns(Object<NjCmnMsoDebugOptions_UT>)),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
    Method(4, u"GetUnitTestsInCollection", Entry{12}, In(u"bstrCollectionName", Text),
           Returns(Object<NjCmnMsoDebugOptions_UTs>)),
    Method(5, u"GetUnitTest", Entry{13}, In(u"bstrCollectionName", Text), In(u"bstrUnitTestName", Text),
           Returns(Object<NjCmnMsoDebugOptions_UT>)),
    Method(6, u"GetMatchingUnitTestsInCollection", Entry{14}, In(u"bstrCollectionName", Text),
           In(u"bstrUnitTestNameFilter", Text), Returns(Object<NjCmnMsoDebugOptions_UTs>)),
};
DEFINE_DERIVED_BINDING(NjCmnMsoDebugOptions_UTs, NjCmnMsoDispObj, kMsoDebugOptionsUTs);

// Name and CollectionName are the two texts that GetUnitTest takes, in the opposite order: there
// the collection name comes first. Run returns a result object and not a Boolean, so a call that
// succeeds does not by itself mean that the test passed.
constexpr Row kMsoDebugOptionsUT[] = {
    ReadOnly(2, u"Name", Entry{9}, Text),
    ReadOnly(3, u"CollectionName", Entry{10}, Text),
    Method(4, u"Run", Entry{11}, Returns(Object<NjCmnMsoDebugOptions_UTRunResult>)),
};
DEFINE_DERIVED_BINDING(NjCmnMsoDebugOptions_UT, NjCmnMsoDispObj, kMsoDebugOptionsUT);

// The outcome of a run is read from Passed, with ErrorString beside it as text. Both are
// read-only.
constexpr Row kMsoDebugOptionsUTRunResult[] = {
    ReadOnly(2, u"Passed", Entry{9}, Bool),
    ReadOnly(3, u"ErrorString", Entry{10}, Text),
};
DEFINE_DERIVED_BINDING(NjCmnMsoDebugOptions_UTRunResult, NjCmnMsoDispObj, kMsoDebugOptionsUTRunResult);
