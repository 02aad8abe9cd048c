// OLE controls, and embedded and linked objects.
#include "bindings/sheet/drawingobjects/shared_members.h"

using namespace table;

// Builds the tables for an OLE object and for the collection of them on the two shared bases. The
// single object's entries run without a gap from 45 to 66, while the collection has rows for only
// some of these members and so skips entries. The verb to run is optional and defaults to 1.
constexpr Row kOLEObjectOnly[] = {
    ReadOnly(27, u"Border", Entry{45}, Object<NjShtBorder>),
    ReadOnly(28, u"Interior", Entry{46}, Object<NjShtInterior>),
    ReadWrite(29, u"Shadow", Entry{47, 48}, Bool),
    Method(30, u"Activate", Entry{49}, Returns(Variant)),
    ReadWrite(31, u"AutoLoad", Entry{50, 51}, Bool),
    ReadWrite(32, u"AutoUpdate", Entry{52, 53}, Bool),
    ReadOnly(33, u"Object", Entry{54}, AnyObject),
    ReadOnly(34, u"OLEType", Entry{55}, Variant),
    ReadWrite(35, u"SourceName", Entry{56, 57}, Text),
    Method(36, u"Update", Entry{58}, Returns(Variant)),
    Method(37, u"Verb", Entry{59}, Optional(u"Verb", Enum<NjShtXlOLEVerb>, 1), Returns(Variant)),
    ReadWrite(38, u"LinkedCell", Entry{60, 61}, Text),
    ReadWrite(39, u"ListFillRange", Entry{62, 63}, Text),
    ReadOnly(40, u"progID", Entry{64}, Text),
    ReadWrite(41, u"AltHTML", Entry{65, 66}, Text),
};
constexpr auto kOLEObject = Join(kDrawingObjectMembers, kOLEObjectOnly);
DEFINE_BINDING(NjShtOLEObject, kOLEObject);

// The offset from a single object isn't constant, so entries can't be derived by subtraction.
// AutoLoad is one lower, 49 against 50, but SourceName is two lower, 54 against 56. Entries 48, 51
// to 53 and 56 to 61 have no row. All eleven arguments of Add are optional, its position and size
// included, unlike the required Doubles of a picture's Add.
constexpr Row kOLEObjectsOnly[] = {
    ReadOnly(23, u"Border", Entry{44}, Object<NjShtBorder>),
    ReadOnly(24, u"Interior", Entry{45}, Object<NjShtInterior>),
    ReadWrite(25, u"Shadow", Entry{46, 47}, Bool),
    ReadWrite(26, u"AutoLoad", Entry{49, 50}, Bool),
    ReadWrite(27, u"SourceName", Entry{54, 55}, Text),
    Method(28, u"Add", Entry{62}, Optional(u"ClassType"), Optional(u"Filename"), Optional(u"Link"),
           Optional(u"DisplayAsIcon"), Optional(u"IconFileName"), Optional(u"IconIndex"), Optional(u"IconLabel"),
           Optional(u"Left"), Optional(u"Top"), Optional(u"Width"), Optional(u"Height"),
           Returns(Object<NjShtOLEObject>)),
    ReadOnly(29, u"Count", Entry{63}, Int32),
    Method(30, u"Group", Entry{64}, Returns(Object<NjShtGroupObject>)),
    Method(31, u"Item", Entry{65}, In(u"Index"), Returns(AnyObject)),
};
constexpr auto kOLEObjects = Join(kDrawingCollectionMembers, kOLEObjectsOnly);
DEFINE_BINDING(NjShtOLEObjects, kOLEObjects);
