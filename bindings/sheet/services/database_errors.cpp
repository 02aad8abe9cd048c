// The errors of the last ODBC or OLE DB query.
#include "runtime/table.h"

using namespace table;

// Two pairs of tables bind the query errors, one pair for ODBC and one for OLE DB. In each pair a
// collection gives a count and hands out single errors, whose details can only be read. The two
// collections have the same rows and differ only in the type they return, so a change to one
// usually belongs in the other.
constexpr Row kODBCErrors[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index", Int32), Returns(Object<NjShtODBCError>)),
    Method(5, u"_Default", Entry{12}, In(u"Index", Int32), Returns(Object<NjShtODBCError>)),
};
// Index is Int32, so an error is looked up by number and not by a name. Item and _Default take the
// same argument but call separate entries, 11 and 12.
DEFINE_BINDING(NjShtODBCErrors, kODBCErrors);

constexpr Row kODBCError[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"SqlState", Entry{10}, Text),
    ReadOnly(4, u"ErrorString", Entry{11}, Text),
};
DEFINE_BINDING(NjShtODBCError, kODBCError);

constexpr Row kOLEDBErrors[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index", Int32), Returns(Object<NjShtOLEDBError>)),
    Method(5, u"_Default", Entry{12}, In(u"Index", Int32), Returns(Object<NjShtOLEDBError>)),
};
DEFINE_BINDING(NjShtOLEDBErrors, kOLEDBErrors);

// The first five rows match the ODBC error, and the three Int32 codes come after them at entries
// 12 to 14.
constexpr Row kOLEDBError[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"SqlState", Entry{10}, Text),
    ReadOnly(4, u"ErrorString", Entry{11}, Text),
    ReadOnly(5, u"Native", Entry{12}, Int32),
    ReadOnly(6, u"Number", Entry{13}, Int32),
    ReadOnly(7, u"Stage", Entry{14}, Int32),
};
DEFINE_BINDING(NjShtOLEDBError, kOLEDBError);
