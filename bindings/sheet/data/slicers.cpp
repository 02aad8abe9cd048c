// Slicers and timelines with their caches, levels and items.
#include "runtime/table.h"

using namespace table;

// Describes slicers, their caches and the timeline objects as member tables, each bound to its
// type. A slicer yields its cache and the cache yields its slicers, so the two can be walked in
// either direction. From the cache the path goes on to pivot tables, to levels and to items, and a
// level has items of its own. Timeline data is split: the cache yields the date filter state,
// while the slicer yields the view state. A ReadWrite row uses two consecutive entries and the
// other kinds use one, so the distance between row and entry numbers grows with each writable
// member above.
constexpr Row kSlicers[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtSlicer>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtSlicer>)),
    Method(6, u"Add", Entry{14}, In(u"SlicerDestination"), Optional(u"Level"), Optional(u"Name"), Optional(u"Caption"),
           Optional(u"Top"), Optional(u"Left"), Optional(u"Width"), Optional(u"Height"), Returns(Object<NjShtSlicer>)),
};
DEFINE_BINDING(NjShtSlicers, kSlicers);

// Rows 3 to 14 are twelve writable members in a run, so they take the 24 entries from 10 to 33.
// SlicerCache, at row 15, therefore lands on 34, which is 15 plus the usual 7 plus 12. Style adds
// one more pair, so from Delete onwards the distance is 20: row 19 is entry 39 and row 24 is entry
// 44. Making a read-only member writable would need a second entry number, not just another row
// kind.
constexpr Row kSlicer[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Name", Entry{10, 11}, Text),
    ReadWrite(4, u"Caption", Entry{12, 13}, Text),
    ReadWrite(5, u"Top", Entry{14, 15}, Double),
    ReadWrite(6, u"Left", Entry{16, 17}, Double),
    ReadWrite(7, u"DisableMoveResizeUI", Entry{18, 19}, Bool),
    ReadWrite(8, u"Width", Entry{20, 21}, Double),
    ReadWrite(9, u"Height", Entry{22, 23}, Double),
    ReadWrite(10, u"RowHeight", Entry{24, 25}, Double),
    ReadWrite(11, u"ColumnWidth", Entry{26, 27}, Double),
    ReadWrite(12, u"NumberOfColumns", Entry{28, 29}, Int32),
    ReadWrite(13, u"DisplayHeader", Entry{30, 31}, Bool),
    ReadWrite(14, u"Locked", Entry{32, 33}, Bool),
    ReadOnly(15, u"SlicerCache", Entry{34}, Object<NjShtSlicerCache>),
    ReadOnly(16, u"SlicerCacheLevel", Entry{35}, Object<NjShtSlicerCacheLevel>),
    ReadOnly(17, u"Shape", Entry{36}, Object<NjShtShape>),
    ReadWrite(18, u"Style", Entry{37, 38}, Variant),
    Method(19, u"Delete", Entry{39}),
    Method(20, u"Cut", Entry{40}),
    Method(21, u"Copy", Entry{41}),
    ReadOnly(22, u"ActiveItem", Entry{42}, Object<NjShtSlicerItem>),
    ReadOnly(23, u"TimelineViewState", Entry{43}, Object<NjShtTimelineViewState>),
    ReadOnly(24, u"SlicerCacheType", Entry{44}, Enum<NjShtXlSlicerCacheType>),
};
DEFINE_BINDING(NjShtSlicer, kSlicer);

// Seven writable rows are scattered through this table, so the distance from row to entry grows
// from 7 to 14: Index is row 3 on entry 10, and ClearDateFilter is row 28 on entry 42.
// VisibleSlicerItems yields a collection and is read-only, whereas VisibleSlicerItemsList is a
// Variant that can be written, so a selection is replaced as a whole through the list. The three
// clearing methods take no arguments and have separate entries: 32, 35 and 42.
constexpr Row kSlicerCache[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Index", Entry{10}, Int32),
    ReadOnly(4, u"OLAP", Entry{11}, Bool),
    ReadOnly(5, u"SourceType", Entry{12}, Enum<NjShtXlPivotTableSourceType>),
    ReadOnly(6, u"WorkbookConnection", Entry{13}, Object<NjShtWorkbookConnection>),
    ReadOnly(7, u"Slicers", Entry{14}, Object<NjShtSlicers>),
    ReadOnly(8, u"PivotTables", Entry{15}, Object<NjShtSlicerPivotTables>),
    ReadOnly(9, u"SlicerCacheLevels", Entry{16}, Object<NjShtSlicerCacheLevels>),
    ReadWrite(10, u"Name", Entry{17, 18}, Text),
    ReadOnly(11, u"VisibleSlicerItems", Entry{19}, Object<NjShtSlicerItems>),
    ReadWrite(12, u"VisibleSlicerItemsList", Entry{20, 21}, Variant),
    ReadOnly(13, u"SlicerItems", Entry{22}, Object<NjShtSlicerItems>),
    ReadWrite(14, u"CrossFilterType", Entry{23, 24}, Enum<NjShtXlSlicerCrossFilterType>),
    ReadWrite(15, u"SortItems", Entry{25, 26}, Enum<NjShtXlSlicerSort>),
    ReadOnly(16, u"SourceName", Entry{27}, Text),
    ReadWrite(17, u"SortUsingCustomLists", Entry{28, 29}, Bool),
    ReadWrite(18, u"ShowAllItems", Entry{30, 31}, Bool),
    Method(19, u"ClearManualFilter", Entry{32}),
    Method(20, u"Delete", Entry{33}),
    ReadOnly(21, u"TimelineState", Entry{34}, Object<NjShtTimelineState>),
    Method(22, u"ClearAllFilters", Entry{35}),
    ReadOnly(23, u"SlicerCacheType", Entry{36}, Enum<NjShtXlSlicerCacheType>),
    ReadOnly(24, u"FilterCleared", Entry{37}, Bool),
    ReadOnly(25, u"List", Entry{38}, Bool),
    ReadWrite(26, u"RequireManualUpdate", Entry{39, 40}, Bool),
    ReadOnly(27, u"ListObject", Entry{41}, Object<NjShtListObject>),
    Method(28, u"ClearDateFilter", Entry{42}),
};
DEFINE_BINDING(NjShtSlicerCache, kSlicerCache);

// AddPivotTable declares its argument as a pivot table object, but RemovePivotTable leaves the
// type of its argument open. Keep that difference when editing, since the two rows look like a
// matching pair. Entry 13 has no row, so AddPivotTable is on 14 although _Default is on 12.
constexpr Row kSlicerPivotTables[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtPivotTable>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtPivotTable>)),
    Method(6, u"AddPivotTable", Entry{14}, In(u"PivotTable", Object<NjShtPivotTable>)),
    Method(7, u"RemovePivotTable", Entry{15}, In(u"PivotTable")),
};
DEFINE_BINDING(NjShtSlicerPivotTables, kSlicerPivotTables);

// Level is optional in both lookups, unlike the required Index of the slicer and item collections.
// A call without an argument is thus a valid form here and still yields a level.
constexpr Row kSlicerCacheLevels[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, Optional(u"Level"), Returns(Object<NjShtSlicerCacheLevel>)),
    Method(5, u"_Default", Entry{12}, Optional(u"Level"), Returns(Object<NjShtSlicerCacheLevel>)),
};
DEFINE_BINDING(NjShtSlicerCacheLevels, kSlicerCacheLevels);

// CrossFilterType and SortItems are writable here and also on the cache, through different
// entries: 14 to 17 here, 23 to 26 there. VisibleSlicerItemsList is read-only on a level, so
// writing the list has to go through the cache.
constexpr Row kSlicerCacheLevel[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"SlicerItems", Entry{10}, Object<NjShtSlicerItems>),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    ReadOnly(5, u"Ordinal", Entry{12}, Int32),
    ReadOnly(6, u"Name", Entry{13}, Text),
    ReadWrite(7, u"CrossFilterType", Entry{14, 15}, Enum<NjShtXlSlicerCrossFilterType>),
    ReadWrite(8, u"SortItems", Entry{16, 17}, Enum<NjShtXlSlicerSort>),
    ReadOnly(9, u"VisibleSlicerItemsList", Entry{18}, Variant),
};
DEFINE_BINDING(NjShtSlicerCacheLevel, kSlicerCacheLevel);

// This one collection type serves the cache's SlicerItems and VisibleSlicerItems as well as the
// SlicerItems of a level. Nothing in the type tells which of them a given collection came from,
// and a change to these rows affects all three.
constexpr Row kSlicerItems[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtSlicerItem>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtSlicerItem>)),
};
DEFINE_BINDING(NjShtSlicerItems, kSlicerItems);

// Parent is declared as a slicer cache rather than as any object, so an item reached through a
// level is also declared to have a cache as its parent. Selected is the one writable member. Its
// pair, 15 and 16, moves HasData to entry 17, although it is row 9.
constexpr Row kSlicerItem[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, Object<NjShtSlicerCache>),
    ReadOnly(3, u"Caption", Entry{10}, Text),
    ReadOnly(4, u"Name", Entry{11}, Text),
    ReadOnly(5, u"SourceName", Entry{12}, Variant),
    ReadOnly(6, u"SourceNameStandard", Entry{13}, Text),
    ReadOnly(7, u"Value", Entry{14}, Text),
    ReadWrite(8, u"Selected", Entry{15, 16}, Bool),
    ReadOnly(9, u"HasData", Entry{17}, Bool),
};
DEFINE_BINDING(NjShtSlicerItem, kSlicerItem);

// The dates and filter values can only be read, and SetFilterDateRange is the one member that
// changes the range. It takes both ends in a single call, so no half-set range passes through this
// interface. Its result is a status value, which a caller should look at before relying on the new
// range.
constexpr Row kTimelineState[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"StartDate", Entry{10}, Variant),
    ReadOnly(4, u"EndDate", Entry{11}, Variant),
    ReadOnly(5, u"FilterType", Entry{12}, Enum<NjShtXlPivotFilterType>),
    ReadOnly(6, u"FilterValue1", Entry{13}, Variant),
    ReadOnly(7, u"FilterValue2", Entry{14}, Variant),
    ReadOnly(8, u"SingleRangeFilterState", Entry{15}, Bool),
    Method(9, u"SetFilterDateRange", Entry{16}, In(u"StartDate"), In(u"EndDate"), Returns(Enum<NjShtXlFilterStatus>)),
};
DEFINE_BINDING(NjShtTimelineState, kTimelineState);

// Reached from a slicer, not from its cache, so these settings go with one displayed timeline. All
// five of its own members are writable and fill entries 10 to 19 without a gap.
constexpr Row kTimelineViewState[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"ShowHeader", Entry{10, 11}, Bool),
    ReadWrite(4, u"ShowSelectionLabel", Entry{12, 13}, Bool),
    ReadWrite(5, u"ShowTimeLevel", Entry{14, 15}, Bool),
    ReadWrite(6, u"ShowHorizontalScrollbar", Entry{16, 17}, Bool),
    ReadWrite(7, u"Level", Entry{18, 19}, Enum<NjShtXlTimelineLevel>),
};
DEFINE_BINDING(NjShtTimelineViewState, kTimelineViewState);
