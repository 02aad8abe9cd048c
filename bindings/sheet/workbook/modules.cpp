// Module sheets.
#include "bindings/sheet/sheet_members.h"
#include "runtime/table.h"

using namespace table;

// Binds the collection of module sheets and the single module sheet. The collection has one plain
// table, while the module's table is put together at compile time from kSheetMembers and the
// module's own rows. Several calls exist in more than one form, such as __PrintOut, _PrintOut and
// PrintOut, each with its own entry and argument list. Entry numbers have gaps in both sets of
// rows, so they must be kept as written and not counted off from the rows.
constexpr Row kModules[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, Optional(u"Before"), Optional(u"After"), Optional(u"Count"),
           Returns(Object<NjShtModule>)),
    Method(4, u"Copy", Entry{11}, Optional(u"Before"), Optional(u"After"), Locale),
    ReadOnly(5, u"Count", Entry{12}, Int32),
    Method(6, u"Delete", Entry{13}, Locale),
    Method(7, u"Item", Entry{15}, In(u"Index"), Returns(AnyObject)),
    Method(8, u"Move", Entry{16}, Optional(u"Before"), Optional(u"After"), Locale),
    Method(9, u"__PrintOut", Entry{18}, Optional(u"From"), Optional(u"To"), Optional(u"Copies"), Optional(u"Preview"),
           Optional(u"ActivePrinter"), Optional(u"PrintToFile"), Optional(u"Collate"), Locale),
    Method(10, u"Select", Entry{20}, Optional(u"Replace"), Locale),
    ReadOnly(11, u"HPageBreaks", Entry{21}, Object<NjShtHPageBreaks>),
    ReadOnly(12, u"VPageBreaks", Entry{22}, Object<NjShtVPageBreaks>),
    ReadWrite(13, u"Visible", Entry{23, 24}, Variant, Locale),
    Method(14, u"_Default", Entry{25}, In(u"Index"), Returns(AnyObject)),
    Method(15, u"_PrintOut", Entry{26}, Optional(u"From"), Optional(u"To"), Optional(u"Copies"), Optional(u"Preview"),
           Optional(u"ActivePrinter"), Optional(u"PrintToFile"), Optional(u"Collate"), Optional(u"PrToFileName"),
           Locale),
    Method(16, u"PrintOut", Entry{27}, Optional(u"From"), Optional(u"To"), Optional(u"Copies"), Optional(u"Preview"),
           Optional(u"ActivePrinter"), Optional(u"PrintToFile"), Optional(u"Collate"), Optional(u"PrToFileName"),
           Optional(u"IgnorePrintAreas"), Locale),
    Method(17, u"Add2", Entry{28}, Optional(u"Before"), Optional(u"After"), Optional(u"Count"), Optional(u"NewLayout"),
           Returns(AnyObject)),
};
DEFINE_BINDING(NjShtModules, kModules);

// Row numbers start at 18 because the rows of kSheetMembers come ahead of these, which leaves 0 to
// 17 to them. _Protect and _SaveAs end with Locale, and Protect and SaveAs take the same arguments
// without it. _PrintOut and PrintOut both stop at Collate, while the collection's calls of those
// names go on to PrToFileName and further. Visible is an enum here but a Variant in the
// collection.
constexpr Row kModuleOnly[] = {
    Method(18, u"_Protect", Entry{31}, Optional(u"Password"), Optional(u"DrawingObjects"), Optional(u"Contents"),
           Optional(u"Scenarios"), Optional(u"UserInterfaceOnly"), Locale),
    ReadOnly(19, u"ProtectContents", Entry{32}, Bool, Locale),
    ReadOnly(20, u"ProtectionMode", Entry{34}, Bool, Locale),
    Method(21, u"_SaveAs", Entry{36}, In(u"Filename", Text), Optional(u"FileFormat"), Optional(u"Password"),
           Optional(u"WriteResPassword"), Optional(u"ReadOnlyRecommended"), Optional(u"CreateBackup"),
           Optional(u"AddToMru"), Optional(u"TextCodepage"), Optional(u"TextVisualLayout"), Locale),
    Method(22, u"Select", Entry{37}, Optional(u"Replace"), Locale),
    Method(23, u"Unprotect", Entry{38}, Optional(u"Password"), Locale),
    ReadWrite(24, u"Visible", Entry{39, 40}, Enum<NjShtXlSheetVisibility>, Locale),
    ReadOnly(25, u"Shapes", Entry{41}, Object<NjShtShapes>),
    Method(26, u"InsertFile", Entry{42}, In(u"Filename"), Optional(u"Merge"), Returns(Variant)),
    Method(27, u"SaveAs", Entry{43}, In(u"Filename", Text), Optional(u"FileFormat"), Optional(u"Password"),
           Optional(u"WriteResPassword"), Optional(u"ReadOnlyRecommended"), Optional(u"CreateBackup"),
           Optional(u"AddToMru"), Optional(u"TextCodepage"), Optional(u"TextVisualLayout")),
    Method(28, u"Protect", Entry{44}, Optional(u"Password"), Optional(u"DrawingObjects"), Optional(u"Contents"),
           Optional(u"Scenarios"), Optional(u"UserInterfaceOnly")),
    Method(29, u"_PrintOut", Entry{45}, Optional(u"From"), Optional(u"To"), Optional(u"Copies"), Optional(u"Preview"),
           Optional(u"ActivePrinter"), Optional(u"PrintToFile"), Optional(u"Collate")),
    Method(30, u"PrintOut", Entry{46}, Optional(u"From"), Optional(u"To"), Optional(u"Copies"), Optional(u"Preview"),
           Optional(u"ActivePrinter"), Optional(u"PrintToFile"), Optional(u"Collate")),
};
// The order of the arguments matters, as the module's own rows are numbered to follow the sheet
// members. The result is constexpr, so both inputs must be usable at compile time, and auto saves
// naming the type that Join returns.
constexpr auto kModule = Join(kSheetMembers, kModuleOnly);
DEFINE_BINDING(NjShtModule, kModule);
