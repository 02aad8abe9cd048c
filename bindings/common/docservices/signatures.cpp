// A document's digital signatures and signature lines.
#include "runtime/table.h"

using namespace table;

// Registers the signature collection, the single signature, its details and its setup as four
// constant tables, each bound to its own type on top of NjCmnMsoDispObj. A row ties a member's
// number and name to the entry that carries it out and to the types that go in and come out. The
// tables are linked by object type: the set hands out NjCmnSignature, whose Details and Setup rows
// lead on to the other two. Where an Entry holds two numbers the getter comes first, so reading
// Subset goes to 18 and writing it to 19.
constexpr Row kSignatureSet[] = {
    ReadOnly(2, u"Count", Entry{10}, MachineInt),
    Method(3, u"Item", Entry{11}, In(u"iSig", MachineInt), Returns(Object<NjCmnSignature>)),
    Method(4, u"Add", Entry{12}, Returns(Object<NjCmnSignature>)),
    Method(5, u"Commit", Entry{13}),
    ReadOnly(6, u"Parent", Entry{14}, AnyObject),
    Method(7, u"AddNonVisibleSignature", Entry{15}, Optional(u"varSigProv"), Returns(Object<NjCmnSignature>)),
    ReadOnly(8, u"CanAddSignatureLine", Entry{16}, Bool),
    Method(9, u"AddSignatureLine", Entry{17}, Optional(u"varSigProv"), Returns(Object<NjCmnSignature>)),
    ReadWrite(10, u"Subset", Entry{18, 19}, Value(u"psubset", Enum<NjCmnMsoSignatureSubset>)),
    // Write-only, and its value is registered without a name.
    ReadWrite(11, u"ShowSignaturesPane", Entry{None, 20}, Value(nullptr, Bool)),
};
DEFINE_DERIVED_BINDING(NjCmnSignatureSet, NjCmnMsoDispObj, kSignatureSet);

// Entry numbers can't be worked out from member numbers by one fixed offset. Up to
// AttachCertificate they are 7 apart (Signer 2 uses 9), but its setter takes an extra entry, so
// from Delete on they are 8 apart (7 uses 15, SortHint 20 uses 28).
constexpr Row kSignature[] = {
    ReadOnly(2, u"Signer", Entry{9}, Text),
    ReadOnly(3, u"Issuer", Entry{10}, Text),
    ReadOnly(4, u"ExpireDate", Entry{11}, Variant),
    ReadOnly(5, u"IsValid", Entry{12}, Bool),
    ReadWrite(6, u"AttachCertificate", Entry{13, 14}, Value(u"pvarfAttach", Bool)),
    Method(7, u"Delete", Entry{15}),
    ReadOnly(8, u"Parent", Entry{16}, AnyObject),
    ReadOnly(9, u"IsCertificateExpired", Entry{17}, Bool),
    ReadOnly(10, u"IsCertificateRevoked", Entry{18}, Bool),
    ReadOnly(11, u"SignDate", Entry{19}, Variant),
    ReadOnly(12, u"IsSigned", Entry{20}, Bool),
    Method(13, u"Sign", Entry{21}, Optional(u"varSigImg"), Optional(u"varDelSuggSigner"),
           Optional(u"varDelSuggSignerLine2"), Optional(u"varDelSuggSignerEmail")),
    ReadOnly(14, u"Details", Entry{22}, Object<NjCmnSignatureInfo>),
    Method(15, u"ShowDetails", Entry{23}),
    ReadOnly(16, u"CanSetup", Entry{24}, Bool),
    ReadOnly(17, u"Setup", Entry{25}, Object<NjCmnSignatureSetup>),
    ReadOnly(18, u"IsSignatureLine", Entry{26}, Bool),
    ReadOnly(19, u"SignatureLineShape", Entry{27}, AnyObject),
    ReadOnly(20, u"SortHint", Entry{28}, Int32),
};
DEFINE_DERIVED_BINDING(NjCmnSignature, NjCmnMsoDispObj, kSignature);

// The validity, expiry and revocation flags repeat names from kSignature but have entries of their
// own: IsValid is 21 here and 12 there, so the two rows must not be copied over each other.
// SignatureImage is an object that is queried for IPictureDisp, the system's picture interface.
constexpr Row kSignatureInfo[] = {
    ReadOnly(2, u"ReadOnly", Entry{9}, Bool),
    ReadOnly(3, u"SignatureProvider", Entry{10}, Text),
    ReadWrite(4, u"SignatureText", Entry{11, 12}, Value(u"pbstr", Text)),
    ReadWrite(5, u"SignatureImage", Entry{13, 14}, Value(u"ppipictdisp", AnyObject.QueriedFor(IID_IPictureDisp))),
    ReadWrite(6, u"SignatureComment", Entry{15, 16}, Value(u"pbstr", Text)),
    Method(7, u"GetSignatureDetail", Entry{17}, In(u"sigdet", Enum<NjCmnSignatureDetail>), Returns(Variant)),
    Method(8, u"GetCertificateDetail", Entry{18}, In(u"certdet", Enum<NjCmnCertificateDetail>), Returns(Variant)),
    ReadOnly(9, u"ContentVerificationResults", Entry{19}, Enum<NjCmnContentVerificationResults>),
    ReadOnly(10, u"CertificateVerificationResults", Entry{20}, Enum<NjCmnCertificateVerificationResults>),
    ReadOnly(11, u"IsValid", Entry{21}, Bool),
    ReadOnly(12, u"IsCertificateExpired", Entry{22}, Bool),
    ReadOnly(13, u"IsCertificateRevoked", Entry{23}, Bool),
    ReadOnly(14, u"IsCertificateUntrusted", Entry{24}, Bool),
    Method(15, u"ShowSignatureCertificate", Entry{25}, In(u"ParentWindow", AnyObject)),
    Method(16, u"SelectSignatureCertificate", Entry{26}, In(u"ParentWindow", AnyObject)),
    Method(17, u"SelectCertificateDetailByThumbprint", Entry{27}, In(u"bstrThumbprint", Text)),
};
DEFINE_DERIVED_BINDING(NjCmnSignatureInfo, NjCmnMsoDispObj, kSignatureInfo);

// From SuggestedSigner on, each row takes a getter and setter pair, so the getter is twice the
// member number plus 2: 5 gives 12, and 11 gives 24.
constexpr Row kSignatureSetup[] = {
    ReadOnly(2, u"ReadOnly", Entry{9}, Bool),
    ReadOnly(3, u"Id", Entry{10}, Text),
    ReadOnly(4, u"SignatureProvider", Entry{11}, Text),
    ReadWrite(5, u"SuggestedSigner", Entry{12, 13}, Value(u"pbstr", Text)),
    ReadWrite(6, u"SuggestedSignerLine2", Entry{14, 15}, Value(u"pbstr", Text)),
    ReadWrite(7, u"SuggestedSignerEmail", Entry{16, 17}, Value(u"pbstr", Text)),
    ReadWrite(8, u"SigningInstructions", Entry{18, 19}, Value(u"pbstr", Text)),
    ReadWrite(9, u"AllowComments", Entry{20, 21}, Value(u"pvarf", Bool)),
    ReadWrite(10, u"ShowSignDate", Entry{22, 23}, Value(u"pvarf", Bool)),
    ReadWrite(11, u"AdditionalXml", Entry{24, 25}, Value(u"pbstr", Text)),
};
DEFINE_DERIVED_BINDING(NjCmnSignatureSetup, NjCmnMsoDispObj, kSignatureSetup);
