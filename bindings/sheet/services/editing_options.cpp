// The options for auto-correct, spelling, error checking and auto-recovery.
#include "runtime/table.h"

using namespace table;

// Four independent groups of options are bound here, and none of them hands out another. Most rows
// are settings with a read and a write entry; only auto-correct also has methods, which add and
// delete replacements. The spelling table has no Application, Creator and Parent rows, so its
// numbering starts with a setting.
constexpr Row kAutoCorrect[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"AddReplacement", Entry{10}, In(u"What", Text), In(u"Replacement", Text), Returns(Variant)),
    ReadWrite(4, u"CapitalizeNamesOfDays", Entry{11, 12}, Bool),
    Method(5, u"DeleteReplacement", Entry{13}, In(u"What", Text), Returns(Variant)),
    GetOrPut(6, u"ReplacementList", Entry{14, 15}, Optional(u"Index"), Value(u"RHS")),
    ReadWrite(7, u"ReplaceText", Entry{16, 17}, Bool),
    ReadWrite(8, u"TwoInitialCapitals", Entry{18, 19}, Bool),
    ReadWrite(9, u"CorrectSentenceCap", Entry{20, 21}, Bool),
    ReadWrite(10, u"CorrectCapsLock", Entry{22, 23}, Bool),
    ReadWrite(11, u"DisplayAutoCorrectOptions", Entry{24, 25}, Bool),
    ReadWrite(12, u"AutoExpandListRange", Entry{26, 27}, Bool),
    ReadWrite(13, u"AutoFillFormulasInLists", Entry{28, 29}, Bool),
};
// ReplacementList takes an optional Index as well as a value, so it uses GetOrPut instead of
// ReadWrite. Entry 14 reads the list and entry 15 writes it, with the new value passed as RHS. The
// single-entry methods around it break the even pairing: DeleteReplacement is row 5 at 13, and
// ReplaceText is row 7 at 16 and 17.
DEFINE_BINDING(NjShtAutoCorrect, kAutoCorrect);

// With settings from row 0 on, the entries are twice the row number plus 7 and plus 8: HebrewModes
// is row 10, so it reads at 27 and writes at 28. A setting put in the middle would shift the
// numbers of all later rows.
constexpr Row kSpellingOptions[] = {
    ReadWrite(0, u"DictLang", Entry{7, 8}, Int32),
    ReadWrite(1, u"UserDict", Entry{9, 10}, Text),
    ReadWrite(2, u"IgnoreCaps", Entry{11, 12}, Bool),
    ReadWrite(3, u"SuggestMainOnly", Entry{13, 14}, Bool),
    ReadWrite(4, u"IgnoreMixedDigits", Entry{15, 16}, Bool),
    ReadWrite(5, u"IgnoreFileNames", Entry{17, 18}, Bool),
    ReadWrite(6, u"GermanPostReform", Entry{19, 20}, Bool),
    ReadWrite(7, u"KoreanCombineAux", Entry{21, 22}, Bool),
    ReadWrite(8, u"KoreanUseAutoChangeList", Entry{23, 24}, Bool),
    ReadWrite(9, u"KoreanProcessCompound", Entry{25, 26}, Bool),
    ReadWrite(10, u"HebrewModes", Entry{27, 28}, Enum<NjShtXlHebrewModes>),
    ReadWrite(11, u"ArabicModes", Entry{29, 30}, Enum<NjShtXlArabicModes>),
    ReadWrite(12, u"ArabicStrictAlefHamza", Entry{31, 32}, Bool),
    ReadWrite(13, u"ArabicStrictFinalYaa", Entry{33, 34}, Bool),
    ReadWrite(14, u"ArabicStrictTaaMarboota", Entry{35, 36}, Bool),
    ReadWrite(15, u"RussianStrictE", Entry{37, 38}, Bool),
    ReadWrite(16, u"SpanishModes", Entry{39, 40}, Enum<NjShtXlSpanishModes>),
    ReadWrite(17, u"PortugalReform", Entry{41, 42}, Enum<NjShtXlPortugueseReform>),
    ReadWrite(18, u"BrazilReform", Entry{43, 44}, Enum<NjShtXlPortugueseReform>),
};
// PortugalReform and BrazilReform share one enumeration but keep separate entries, so each can be
// set without the other.
DEFINE_BINDING(NjShtSpellingOptions, kSpellingOptions);

// The checks are separate Bool rows, next to BackgroundChecking, which is a Bool too.
// IndicatorColorIndex is the exception and takes a colour index enumeration with the NjCmn prefix.
constexpr Row kErrorCheckingOptions[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"BackgroundChecking", Entry{10, 11}, Bool),
    ReadWrite(4, u"IndicatorColorIndex", Entry{12, 13}, Enum<NjCmnXlColorIndex>),
    ReadWrite(5, u"EvaluateToError", Entry{14, 15}, Bool),
    ReadWrite(6, u"TextDate", Entry{16, 17}, Bool),
    ReadWrite(7, u"NumberAsText", Entry{18, 19}, Bool),
    ReadWrite(8, u"InconsistentFormula", Entry{20, 21}, Bool),
    ReadWrite(9, u"OmittedCells", Entry{22, 23}, Bool),
    ReadWrite(10, u"UnlockedFormulaCells", Entry{24, 25}, Bool),
    ReadWrite(11, u"EmptyCellReferences", Entry{26, 27}, Bool),
    ReadWrite(12, u"ListDataValidation", Entry{28, 29}, Bool),
    ReadWrite(13, u"InconsistentTableFormula", Entry{30, 31}, Bool),
};
DEFINE_BINDING(NjShtErrorCheckingOptions, kErrorCheckingOptions);

// Enabled, Time and Path are three separate settings, so writing one goes through its own entry
// and does not carry the others.
constexpr Row kAutoRecover[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Enabled", Entry{10, 11}, Bool),
    ReadWrite(4, u"Time", Entry{12, 13}, Int32),
    ReadWrite(5, u"Path", Entry{14, 15}, Text),
};
DEFINE_BINDING(NjShtAutoRecover, kAutoRecover);
