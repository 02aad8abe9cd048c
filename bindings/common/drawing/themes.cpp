// A document theme with its colour, font and effect schemes.
#include "runtime/table.h"

using namespace table;

// Describes a document theme as a root object with three schemes for colours, fonts and effects.
// The theme only hands the schemes out; none can be assigned to it, and content changes by loading
// a file into a scheme or by setting a single colour or font name. Colours are reached through
// Colors, fonts through the minor or major set and then Item.
constexpr Row kOfficeTheme[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"ThemeColorScheme", Entry{10}, Object<NjCmnThemeColorScheme>),
    ReadOnly(4, u"ThemeFontScheme", Entry{11}, Object<NjCmnThemeFontScheme>),
    ReadOnly(5, u"ThemeEffectScheme", Entry{12}, Object<NjCmnThemeEffectScheme>),
};
DEFINE_DERIVED_BINDING(NjCmnOfficeTheme, NjCmnMsoDispObj, kOfficeTheme);

// Colors returns an object whose RGB can be assigned, while GetCustomColor looks up by name and
// returns a plain Int32. Entry 12 has no row between Colors and Load.
constexpr Row kThemeColorScheme[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
    Method(4, u"Colors", Entry{11}, In(u"Index", Enum<NjCmnMsoThemeColorSchemeIndex>),
           Returns(Object<NjCmnThemeColor>)),
    Method(5, u"Load", Entry{13}, In(u"FileName", Text)),
    Method(6, u"Save", Entry{14}, In(u"FileName", Text)),
    Method(7, u"GetCustomColor", Entry{15}, In(u"Name", Text), Returns(Int32)),
};
DEFINE_DERIVED_BINDING(NjCmnThemeColorScheme, NjCmnMsoDispObj, kThemeColorScheme);

constexpr Row kThemeColor[] = {
    ReadWrite(2, u"RGB", Entry{9, 10}, Value(u"RGB", Int32)),
    ReadOnly(3, u"Parent", Entry{11}, AnyObject),
    ReadOnly(4, u"ThemeColorSchemeIndex", Entry{12}, Enum<NjCmnMsoThemeColorSchemeIndex>),
};
DEFINE_DERIVED_BINDING(NjCmnThemeColor, NjCmnMsoDispObj, kThemeColor);

constexpr Row kThemeFontScheme[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Load", Entry{10}, In(u"FileName", Text)),
    Method(4, u"Save", Entry{11}, In(u"FileName", Text)),
    ReadOnly(5, u"MinorFont", Entry{12}, Object<NjCmnThemeFonts>),
    ReadOnly(6, u"MajorFont", Entry{13}, Object<NjCmnThemeFonts>),
};
DEFINE_DERIVED_BINDING(NjCmnThemeFontScheme, NjCmnMsoDispObj, kThemeFontScheme);

// Index is typed as a language enumeration here, unlike the untyped Index of the shape
// collections.
constexpr Row kThemeFonts[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
    Method(4, u"Item", Entry{11}, In(u"Index", Enum<NjCmnMsoFontLanguageIndex>), Returns(Object<NjCmnThemeFont>)),
};
DEFINE_DERIVED_BINDING(NjCmnThemeFonts, NjCmnMsoDispObj, kThemeFonts);

constexpr Row kThemeFont[] = {
    ReadWrite(2, u"Name", Entry{9, 10}, Value(u"Val", Text)),
    ReadOnly(3, u"Parent", Entry{11}, AnyObject),
};
DEFINE_DERIVED_BINDING(NjCmnThemeFont, NjCmnMsoDispObj, kThemeFont);

// Effects can be loaded from a file, but this table has no Save, unlike those for colours and
// fonts.
constexpr Row kThemeEffectScheme[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Load", Entry{10}, In(u"FileName", Text)),
};
DEFINE_DERIVED_BINDING(NjCmnThemeEffectScheme, NjCmnMsoDispObj, kThemeEffectScheme);
