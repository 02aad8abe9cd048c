// The picker dialog with its properties, its results and their fields.
#include "runtime/table.h"

using namespace table;

// CreatePickerResults returns a collection that can be filled and then passed to Show as
// ExistingResults. Show and Resolve return the same type, so one routine can read the outcome of
// either. IsMultiSelect defaults to true, and a caller who wants a single choice must pass false.
constexpr Row kPickerDialog[] = {
    ReadWrite(2, u"DataHandlerId", Entry{9, 10}, Value(u"Id", Text)),
    ReadWrite(3, u"Title", Entry{11, 12}, Value(u"Title", Text)),
    ReadOnly(4, u"Properties", Entry{13}, Object<NjCmnPickerProperties>),
    Method(5, u"CreatePickerResults", Entry{14}, Returns(Object<NjCmnPickerResults>)),
    Method(6, u"Show", Entry{15}, Optional(u"IsMultiSelect", Bool, true),
           Optional(u"ExistingResults", Object<NjCmnPickerResults>), Returns(Object<NjCmnPickerResults>)),
    Method(7, u"Resolve", Entry{16}, In(u"TokenText", Text), In(u"duplicateDlgMode", MachineInt),
           Returns(Object<NjCmnPickerResults>)),
};
DEFINE_DERIVED_BINDING(NjCmnPickerDialog, NjCmnMsoDispObj, kPickerDialog);

// Item finds a property by position, but Remove takes its Id as text. Add accepts the value as
// text, although reading it back from the property gives a Variant.
constexpr Row kPickerProperties[] = {
    Method(2, u"Item", Entry{9}, In(u"Index", MachineInt), Returns(Object<NjCmnPickerProperty>)),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Add", Entry{11}, In(u"Id", Text), In(u"Value", Text), In(u"Type", Enum<NjCmnMsoPickerField>),
           Returns(Object<NjCmnPickerProperty>)),
    Method(5, u"Remove", Entry{12}, In(u"Id", Text)),
};
DEFINE_DERIVED_BINDING(NjCmnPickerProperties, NjCmnMsoDispObj, kPickerProperties);

// The Type given to Add comes back here as the same enum and tells a reader how to treat the
// Variant in Value. There are no put slots, so a new value means removing the property by its Id
// and adding it again.
constexpr Row kPickerProperty[] = {
    ReadOnly(2, u"Id", Entry{9}, Text),
    ReadOnly(3, u"Value", Entry{10}, Variant),
    ReadOnly(4, u"Type", Entry{11}, Enum<NjCmnMsoPickerField>),
};
DEFINE_DERIVED_BINDING(NjCmnPickerProperty, NjCmnMsoDispObj, kPickerProperty);

// Add needs the Id, display name and type; the last three parameters can be omitted. It returns
// the new result, whose writable members can then be filled in. There is no member to remove a
// result.
constexpr Row kPickerResults[] = {
    Method(2, u"Item", Entry{9}, In(u"Index", MachineInt), Returns(Object<NjCmnPickerResult>)),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Add", Entry{11}, In(u"Id", Text), In(u"DisplayName", Text), In(u"Type", Text), Optional(u"SIPId", Text),
           Optional(u"ItemData"), Optional(u"SubItems"), Returns(Object<NjCmnPickerResult>)),
};
DEFINE_DERIVED_BINDING(NjCmnPickerResults, NjCmnMsoDispObj, kPickerResults);

// Id is fixed once the result exists, while the members around it can be written, each with its
// put slot right after the get. DuplicateResults takes the single slot 20, which moves Fields to
// 21 and 22. Type is free text here, not the enum used by properties and fields.
constexpr Row kPickerResult[] = {
    ReadOnly(2, u"Id", Entry{9}, Text),
    ReadWrite(3, u"DisplayName", Entry{10, 11}, Value(u"DisplayName", Text)),
    ReadWrite(4, u"Type", Entry{12, 13}, Value(u"Type", Text)),
    ReadWrite(5, u"SIPId", Entry{14, 15}, Value(u"SIPId", Text)),
    ReadWrite(6, u"ItemData", Entry{16, 17}, Value(u"ItemData")),
    ReadWrite(7, u"SubItems", Entry{18, 19}, Value(u"SubItems")),
    ReadOnly(8, u"DuplicateResults", Entry{20}, Variant),
    ReadWrite(9, u"Fields", Entry{21, 22}, Value(u"Fields", Object<NjCmnPickerFields>)),
};
DEFINE_DERIVED_BINDING(NjCmnPickerResult, NjCmnMsoDispObj, kPickerResult);

// The collection can be read but not extended through this table. A result's Fields is writable,
// so a whole collection can be assigned there instead.
constexpr Row kPickerFields[] = {
    Method(2, u"Item", Entry{9}, In(u"Index", MachineInt), Returns(Object<NjCmnPickerField>)),
    ReadOnly(3, u"Count", Entry{10}, Int32),
};
DEFINE_DERIVED_BINDING(NjCmnPickerFields, NjCmnMsoDispObj, kPickerFields);

// A field describes itself by name, type and whether it is hidden; it has no member for a value.
// Type uses the same enum as a picker property.
constexpr Row kPickerField[] = {
    ReadOnly(2, u"Name", Entry{9}, Text),
    ReadOnly(3, u"Type", Entry{10}, Enum<NjCmnMsoPickerField>),
    ReadOnly(4, u"IsHidden", Entry{11}, Bool),
};
DEFINE_DERIVED_BINDING(NjCmnPickerField, NjCmnMsoDispObj, kPickerField);
