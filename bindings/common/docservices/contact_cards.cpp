// The card that is shown for a contact, and its data.
#include "runtime/table.h"

using namespace table;

// Binds a card that can be shown and closed, and a second, read-only interface with the contact's
// data. Both derive from NjCmnMsoDispObj, so their own rows start at 2 and entry 9. Show takes its
// rectangle as left, right, top, bottom.
constexpr Row kContactCard[] = {
    Method(2, u"Close", Entry{9}),
    Method(3, u"Show", Entry{10}, In(u"CardStyle", Enum<NjCmnMsoContactCardStyle>), In(u"RectangleLeft", Int32),
           In(u"RectangleRight", Int32), In(u"RectangleTop", Int32), In(u"RectangleBottom", Int32),
           In(u"HorizontalPosition", Int32), Optional(u"ShowWithDelay", Bool, false)),
};
DEFINE_DERIVED_BINDING(NjCmnContactCard, NjCmnMsoDispObj, kContactCard);

constexpr Row kMsoContactCard[] = {
    ReadOnly(2, u"Address", Entry{9}, Text),
    ReadOnly(3, u"AddressType", Entry{10}, Enum<NjCmnMsoContactCardAddressType>),
    ReadOnly(4, u"CardType", Entry{11}, Enum<NjCmnMsoContactCardType>),
    ReadOnly(5, u"Parent", Entry{12}, AnyObject),
};
DEFINE_DERIVED_BINDING(NjCmnMsoContactCard, NjCmnMsoDispObj, kMsoContactCard);
