// Language settings, the new-file list, the e-services dialog, the mail envelope and the clip art notifications.
#include "runtime/table.h"

using namespace table;

// The two methods take different enumerations: LanguageID wants an NjCmnMsoAppLanguageID and gives
// a number, the other wants an NjCmnMsoLanguageID and gives a Bool.
constexpr Row kLanguageSettings[] = {
    Method(2, u"LanguageID", Entry{9}, In(u"Id", Enum<NjCmnMsoAppLanguageID>), Returns(MachineInt)),
    Method(3, u"LanguagePreferredForEditing", Entry{10}, In(u"lid", Enum<NjCmnMsoLanguageID>), Returns(Bool)),
    ReadOnly(4, u"Parent", Entry{11}, AnyObject),
};
DEFINE_DERIVED_BINDING(NjCmnLanguageSettings, NjCmnMsoDispObj, kLanguageSettings);

// Both methods take the same four parameters in the same order. Only FileName is required, and the
// optional ones state neither a type nor a default.
constexpr Row kNewFile[] = {
    Method(2, u"Add", Entry{9}, In(u"FileName", Text), Optional(u"Section"), Optional(u"DisplayName"),
           Optional(u"Action"), Returns(Bool)),
    Method(3, u"Remove", Entry{10}, In(u"FileName", Text), Optional(u"Section"), Optional(u"DisplayName"),
           Optional(u"Action"), Returns(Bool)),
};
DEFINE_DERIVED_BINDING(NjCmnNewFile, NjCmnMsoDispObj, kNewFile);

// No base here, so rows start at 0 and entries at 7. Close has a typed optional parameter that
// defaults to false.
constexpr Row kMsoEServicesDialog[] = {
    Method(0, u"Close", Entry{7}, Optional(u"ApplyWebComponentChanges", Bool, false)),
    Method(1, u"AddTrustedDomain", Entry{8}, In(u"Domain", Text)),
    ReadOnly(2, u"ApplicationName", Entry{9}, Text),
    ReadOnly(3, u"Application", Entry{10}, AnyObject),
    ReadOnly(4, u"WebComponent", Entry{11}, AnyObject),
    ReadOnly(5, u"ClipArt", Entry{12}, AnyObject),
};
DEFINE_BINDING(NjCmnMsoEServicesDialog, kMsoEServicesDialog);

// Introduction is read-write and uses up entries 7 and 8, so each later row lies one further on:
// Item, row 1, is at entry 9, not 8.
constexpr Row kMsoEnvelopeVB[] = {
    ReadWrite(0, u"Introduction", Entry{7, 8}, Value(u"pbstrIntro", Text)),
    ReadOnly(1, u"Item", Entry{9}, AnyObject),
    ReadOnly(2, u"Parent", Entry{10}, AnyObject),
    ReadOnly(3, u"CommandBars", Entry{11}, AnyObject),
};
DEFINE_BINDING(NjCmnMsoEnvelopeVB, kMsoEnvelopeVB);

constexpr Row kMsoDispCagNotifySink[] = {
    Method(0, u"InsertClip", Entry{7}, In(u"pClipMoniker", AnyObject), In(u"pItemMoniker", AnyObject)),
    Method(1, u"WindowIsClosing", Entry{8}),
};
DEFINE_BINDING(NjCmnMsoDispCagNotifySink, kMsoDispCagNotifySink);
