// Enumerations of page setup and printing.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Pairs the names of page setup and printing constants with their numbers and hands each table to
// DEFINE_ENUMERATION under the name of its enumeration. A table is constexpr and local to this
// file, so it has to stand above the macro line that names it. The numbers are those of the Excel
// object model and must not be changed to suit the listing order: xlScreenSize is 1 although it
// comes last.
constexpr Constant kXlObjectSize[] = {
    {u"xlFitToPage", 2},
    {u"xlFullPage", 3},
    {u"xlScreenSize", 1},
};
DEFINE_ENUMERATION(NjShtXlObjectSize, kXlObjectSize);

constexpr Constant kXlOrder[] = {
    {u"xlDownThenOver", 1},
    {u"xlOverThenDown", 2},
};
DEFINE_ENUMERATION(NjShtXlOrder, kXlOrder);

// Zero is not a member, so a zeroed value does not mean "no page break"; that is -4142.
constexpr Constant kXlPageBreak[] = {
    {u"xlPageBreakAutomatic", -4105},
    {u"xlPageBreakManual", -4135},
    {u"xlPageBreakNone", -4142},
};
DEFINE_ENUMERATION(NjShtXlPageBreak, kXlPageBreak);

constexpr Constant kXlPageBreakExtent[] = {
    {u"xlPageBreakFull", 1},
    {u"xlPageBreakPartial", 2},
};
DEFINE_ENUMERATION(NjShtXlPageBreakExtent, kXlPageBreakExtent);

constexpr Constant kXlPageOrientation[] = {
    {u"xlLandscape", 2},
    {u"xlPortrait", 1},
};
DEFINE_ENUMERATION(NjShtXlPageOrientation, kXlPageOrientation);

// The names are sorted as text, which puts xlPaperEnvelope10 before xlPaperEnvelope9. The numbers
// run from 1 to 41 without a gap and then jump to 256. They agree with the Windows DMPAPER codes,
// such as 1 for Letter and 9 for A4.
constexpr Constant kXlPaperSize[] = {
    {u"xlPaper10x14", 16},
    {u"xlPaper11x17", 17},
    {u"xlPaperA3", 8},
    {u"xlPaperA4", 9},
    {u"xlPaperA4Small", 10},
    {u"xlPaperA5", 11},
    {u"xlPaperB4", 12},
    {u"xlPaperB5", 13},
    {u"xlPaperCsheet", 24},
    {u"xlPaperDsheet", 25},
    {u"xlPaperEnvelope10", 20},
    {u"xlPaperEnvelope11", 21},
    {u"xlPaperEnvelope12", 22},
    {u"xlPaperEnvelope14", 23},
    {u"xlPaperEnvelope9", 19},
    {u"xlPaperEnvelopeB4", 33},
    {u"xlPaperEnvelopeB5", 34},
    {u"xlPaperEnvelopeB6", 35},
    {u"xlPaperEnvelopeC3", 29},
    {u"xlPaperEnvelopeC4", 30},
    {u"xlPaperEnvelopeC5", 28},
    {u"xlPaperEnvelopeC6", 31},
    {u"xlPaperEnvelopeC65", 32},
    {u"xlPaperEnvelopeDL", 27},
    {u"xlPaperEnvelopeItaly", 36},
    {u"xlPaperEnvelopeMonarch", 37},
    {u"xlPaperEnvelopePersonal", 38},
    {u"xlPaperEsheet", 26},
    {u"xlPaperExecutive", 7},
    {u"xlPaperFanfoldLegalGerman", 41},
    {u"xlPaperFanfoldStdGerman", 40},
    {u"xlPaperFanfoldUS", 39},
    {u"xlPaperFolio", 14},
    {u"xlPaperLedger", 4},
    {u"xlPaperLegal", 5},
    {u"xlPaperLetter", 1},
    {u"xlPaperLetterSmall", 2},
    {u"xlPaperNote", 18},
    {u"xlPaperQuarto", 15},
    {u"xlPaperStatement", 6},
    {u"xlPaperTabloid", 3},
    {u"xlPaperUser", 256},
};
DEFINE_ENUMERATION(NjShtXlPaperSize, kXlPaperSize);

constexpr Constant kXlPrintErrors[] = {
    {u"xlPrintErrorsDisplayed", 0},
    {u"xlPrintErrorsBlank", 1},
    {u"xlPrintErrorsDash", 2},
    {u"xlPrintErrorsNA", 3},
};
DEFINE_ENUMERATION(NjShtXlPrintErrors, kXlPrintErrors);

// Printing no comments is -4142, the number xlPageBreakNone also has, whereas 0 is no member here.
constexpr Constant kXlPrintLocation[] = {
    {u"xlPrintSheetEnd", 1},
    {u"xlPrintInPlace", 16},
    {u"xlPrintNoComments", -4142},
};
DEFINE_ENUMERATION(NjShtXlPrintLocation, kXlPrintLocation);
