// The recognizers that find smart tags in cells.
#include "runtime/table.h"

using namespace table;

// The recognizer collection and the single recognizer are bound here, with a switch at both
// levels: Recognize on the collection and Enabled on one recognizer.
constexpr Row kSmartTagRecognizers[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtSmartTagRecognizer>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtSmartTagRecognizer>)),
    ReadWrite(6, u"Recognize", Entry{14, 15}, Bool),
};
// Entry 13 is skipped, so Recognize reads at 14 and writes at 15.
DEFINE_BINDING(NjShtSmartTagRecognizers, kSmartTagRecognizers);

// Only Enabled can be written. progID, _Default and FullName are read-only text with an entry
// each.
constexpr Row kSmartTagRecognizer[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Enabled", Entry{10, 11}, Bool),
    ReadOnly(4, u"progID", Entry{12}, Text),
    ReadOnly(5, u"_Default", Entry{13}, Text),
    ReadOnly(6, u"FullName", Entry{14}, Text),
};
DEFINE_BINDING(NjShtSmartTagRecognizer, kSmartTagRecognizer);
