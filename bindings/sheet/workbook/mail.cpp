// Sending a workbook by mail, or along a route of recipients.
#include "runtime/table.h"

using namespace table;

// Binds the mailer and the routing slip, two separate tables with no reference from one to the
// other. In the mailer the recipients, enclosures and subject can be written, while the sender,
// the send time and the received flag can only be read.
constexpr Row kMailer[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"BCCRecipients", Entry{10, 11}, Variant),
    ReadWrite(4, u"CCRecipients", Entry{12, 13}, Variant),
    ReadWrite(5, u"Enclosures", Entry{14, 15}, Variant),
    ReadOnly(6, u"Received", Entry{16}, Bool),
    ReadOnly(7, u"SendDateTime", Entry{17}, Date),
    ReadOnly(8, u"Sender", Entry{18}, Text),
    ReadWrite(9, u"Subject", Entry{19, 20}, Text),
    ReadWrite(10, u"ToRecipients", Entry{21, 22}, Variant),
    ReadWrite(11, u"WhichAddress", Entry{23, 24}, Variant),
};
DEFINE_BINDING(NjShtMailer, kMailer);

// Recipients is built with GetOrPut instead of ReadWrite because it takes an optional Index as
// well as the value to store, named RHS. Like a ReadWrite row it uses two entries, 14 and 15, so
// Reset comes at 16.
constexpr Row kRoutingSlip[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Delivery", Entry{10, 11}, Enum<NjShtXlRoutingSlipDelivery>),
    ReadWrite(4, u"Message", Entry{12, 13}, Variant),
    GetOrPut(5, u"Recipients", Entry{14, 15}, Optional(u"Index"), Value(u"RHS")),
    Method(6, u"Reset", Entry{16}, Returns(Variant)),
    ReadWrite(7, u"ReturnWhenDone", Entry{17, 18}, Bool),
    ReadOnly(8, u"Status", Entry{19}, Enum<NjShtXlRoutingSlipStatus>),
    ReadWrite(9, u"Subject", Entry{20, 21}, Variant),
    ReadWrite(10, u"TrackStatus", Entry{22, 23}, Bool),
};
DEFINE_BINDING(NjShtRoutingSlip, kRoutingSlip);
