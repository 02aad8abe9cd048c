// Pictures on a sheet.
#include "bindings/sheet/drawingobjects/shared_members.h"

using namespace table;

// Builds the tables for a picture and for the collection of pictures, joining border, interior,
// shadow and formula rows to the shared base of each kind.
constexpr Row kPictureOnly[] = {
    ReadOnly(27, u"Border", Entry{45}, Object<NjShtBorder>),
    ReadOnly(28, u"Interior", Entry{46}, Object<NjShtInterior>),
    ReadWrite(29, u"Shadow", Entry{47, 48}, Bool),
    ReadWrite(30, u"Formula", Entry{49, 50}, Text),
};
constexpr auto kPicture = Join(kDrawingObjectMembers, kPictureOnly);
DEFINE_BINDING(NjShtPicture, kPicture);

// The first four rows match a picture's with entries lower by one. Three methods return a picture:
// Add from a position and size, Insert from a required file name, and Paste with an optional link.
// Entry 55 is passed over between Item and Paste, so Paste stands at 56 although its row number
// directly follows.
constexpr Row kPicturesOnly[] = {
    ReadOnly(23, u"Border", Entry{44}, Object<NjShtBorder>),
    ReadOnly(24, u"Interior", Entry{45}, Object<NjShtInterior>),
    ReadWrite(25, u"Shadow", Entry{46, 47}, Bool),
    ReadWrite(26, u"Formula", Entry{48, 49}, Text),
    Method(27, u"Add", Entry{50}, In(u"Left", Double), In(u"Top", Double), In(u"Width", Double), In(u"Height", Double),
           Returns(Object<NjShtPicture>)),
    ReadOnly(28, u"Count", Entry{51}, Int32),
    Method(29, u"Group", Entry{52}, Returns(Object<NjShtGroupObject>)),
    Method(30, u"Insert", Entry{53}, In(u"Filename", Text), Optional(u"Converter"), Returns(Object<NjShtPicture>)),
    Method(31, u"Item", Entry{54}, In(u"Index"), Returns(AnyObject)),
    Method(32, u"Paste", Entry{56}, Optional(u"Link"), Returns(Object<NjShtPicture>)),
};
constexpr auto kPictures = Join(kDrawingCollectionMembers, kPicturesOnly);
DEFINE_BINDING(NjShtPictures, kPictures);
