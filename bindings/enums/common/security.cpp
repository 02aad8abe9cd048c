// Enumerations of signatures, certificates, encryption and permissions.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Declares the constants for certificates, signatures, encryption, macro security and document
// permissions, and registers each table under its binding name through the macro line below it.
// Most tables number their members from 0 as selectors or states, and there zero is an ordinary
// member. kMsoPermission differs from the rest, because its values are bits that can be combined.
constexpr Constant kCertificateDetail[] = {
    {u"certdetAvailable", 0},
    {u"certdetSubject", 1},
    {u"certdetIssuer", 2},
    {u"certdetExpirationDate", 3},
    {u"certdetThumbprint", 4},
};
DEFINE_ENUMERATION(NjCmnCertificateDetail, kCertificateDetail);

// Zero is the error result and 3 the valid one, so a result must not be tested as a truth value:
// expired (5) and revoked (6) are non-zero too.
constexpr Constant kCertificateVerificationResults[] = {
    {u"certverresError", 0},
    {u"certverresVerifying", 1},
    {u"certverresUnverified", 2},
    {u"certverresValid", 3},
    {u"certverresInvalid", 4},
    {u"certverresExpired", 5},
    {u"certverresRevoked", 6},
    {u"certverresUntrusted", 7},
};
DEFINE_ENUMERATION(NjCmnCertificateVerificationResults, kCertificateVerificationResults);

// Agrees with the certificate results from 0 to 3 but not at 4, which means modified content here
// and an invalid certificate there.
constexpr Constant kContentVerificationResults[] = {
    {u"contverresError", 0},
    {u"contverresVerifying", 1},
    {u"contverresUnverified", 2},
    {u"contverresValid", 3},
    {u"contverresModified", 4},
};
DEFINE_ENUMERATION(NjCmnContentVerificationResults, kContentVerificationResults);

constexpr Constant kEncryptionCipherMode[] = {
    {u"cipherModeECB", 0},
    {u"cipherModeCBC", 1},
};
DEFINE_ENUMERATION(NjCmnEncryptionCipherMode, kEncryptionCipherMode);

// These select which property of an encryption provider is meant. encprovdetCipherMode (4) asks
// for the mode, and the modes themselves are in kEncryptionCipherMode.
constexpr Constant kEncryptionProviderDetail[] = {
    {u"encprovdetUrl", 0},
    {u"encprovdetAlgorithm", 1},
    {u"encprovdetBlockCipher", 2},
    {u"encprovdetCipherBlockSize", 3},
    {u"encprovdetCipherMode", 4},
};
DEFINE_ENUMERATION(NjCmnEncryptionProviderDetail, kEncryptionProviderDetail);

constexpr Constant kMsoAutomationSecurity[] = {
    {u"msoAutomationSecurityLow", 1},
    {u"msoAutomationSecurityByUI", 2},
    {u"msoAutomationSecurityForceDisable", 3},
};
DEFINE_ENUMERATION(NjCmnMsoAutomationSecurity, kMsoAutomationSecurity);

// Single rights are powers of two and combine with a bitwise or. View and Read share the value 1,
// so a number does not lead back to one name. Change is 1 + 2 + 4 + 8 = 15, and AllCommon adds 16
// + 32 + 64 to reach 127. FullControl is the single bit 64 and does not contain the lower bits.
constexpr Constant kMsoPermission[] = {
    {u"msoPermissionView", 1},
    {u"msoPermissionRead", 1},
    {u"msoPermissionEdit", 2},
    {u"msoPermissionSave", 4},
    {u"msoPermissionExtract", 8},
    {u"msoPermissionChange", 15},
    {u"msoPermissionPrint", 16},
    {u"msoPermissionObjModel", 32},
    {u"msoPermissionFullControl", 64},
    {u"msoPermissionAllCommon", 127},
};
DEFINE_ENUMERATION(NjCmnMsoPermission, kMsoPermission);

// Two members sound alike but differ: msoSignatureSubsetSignaturesAllSigs is 0 and
// msoSignatureSubsetAll is 5.
constexpr Constant kMsoSignatureSubset[] = {
    {u"msoSignatureSubsetSignaturesAllSigs", 0},
    {u"msoSignatureSubsetSignaturesNonVisible", 1},
    {u"msoSignatureSubsetSignatureLines", 2},
    {u"msoSignatureSubsetSignatureLinesSigned", 3},
    {u"msoSignatureSubsetSignatureLinesUnsigned", 4},
    {u"msoSignatureSubsetAll", 5},
};
DEFINE_ENUMERATION(NjCmnMsoSignatureSubset, kMsoSignatureSubset);

// In the DelSugg group each detail is followed by its Set member, one higher: the signer is 16 and
// its Set member 17, the e-mail 20 and 21. A new entry must not split these pairs.
constexpr Constant kSignatureDetail[] = {
    {u"sigdetLocalSigningTime", 0},
    {u"sigdetApplicationName", 1},
    {u"sigdetApplicationVersion", 2},
    {u"sigdetOfficeVersion", 3},
    {u"sigdetWindowsVersion", 4},
    {u"sigdetNumberOfMonitors", 5},
    {u"sigdetHorizResolution", 6},
    {u"sigdetVertResolution", 7},
    {u"sigdetColorDepth", 8},
    {u"sigdetSignedData", 9},
    {u"sigdetDocPreviewImg", 10},
    {u"sigdetIPFormHash", 11},
    {u"sigdetIPCurrentView", 12},
    {u"sigdetSignatureType", 13},
    {u"sigdetHashAlgorithm", 14},
    {u"sigdetShouldShowViewWarning", 15},
    {u"sigdetDelSuggSigner", 16},
    {u"sigdetDelSuggSignerSet", 17},
    {u"sigdetDelSuggSignerLine2", 18},
    {u"sigdetDelSuggSignerLine2Set", 19},
    {u"sigdetDelSuggSignerEmail", 20},
    {u"sigdetDelSuggSignerEmailSet", 21},
};
DEFINE_ENUMERATION(NjCmnSignatureDetail, kSignatureDetail);

constexpr Constant kSignatureLineImage[] = {
    {u"siglnimgSoftwareRequired", 0},
    {u"siglnimgUnsigned", 1},
    {u"siglnimgSignedValid", 2},
    {u"siglnimgSignedInvalid", 3},
    {u"siglnimgSigned", 4},
};
DEFINE_ENUMERATION(NjCmnSignatureLineImage, kSignatureLineImage);

// The hash algorithm is 1 here but 14 in kSignatureDetail, so the selectors of the two tables are
// not interchangeable.
constexpr Constant kSignatureProviderDetail[] = {
    {u"sigprovdetUrl", 0},
    {u"sigprovdetHashAlgorithm", 1},
    {u"sigprovdetUIOnly", 2},
    {u"sigprovdetUseOfficeUI", 3},
    {u"sigprovdetUseOfficeStampUI", 4},
};
DEFINE_ENUMERATION(NjCmnSignatureProviderDetail, kSignatureProviderDetail);

// sigtypeMax is one above the last named kind of signature, msoSignatureLine's counterpart
// sigtypeSignatureLine at 2.
constexpr Constant kSignatureType[] = {
    {u"sigtypeUnknown", 0},
    {u"sigtypeNonVisible", 1},
    {u"sigtypeSignatureLine", 2},
    {u"sigtypeMax", 3},
};
DEFINE_ENUMERATION(NjCmnSignatureType, kSignatureType);
