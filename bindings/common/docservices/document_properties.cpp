// A document's built-in, custom and content-type properties.
#include "runtime/table.h"

using namespace table;

// Describes two separate families of properties: document properties, bound directly from row 0,
// and meta properties, derived from NjCmnMsoDispObj and numbered from row 2 and entry 9. The
// direct ones therefore list Application and Creator themselves. Parent keeps row 0 and the next
// member starts at entry 8, so entry 7 stays unused. Entry 11 has no row either: Add is 10 and
// Application is 12.
constexpr Row kDocumentProperties[] = {
    // Parent is registered without a result and reading it does nothing, here and on a single property.
    ReadOnly(0, u"Parent", NotServed),
    Method(1, u"Item", Entry{8}, In(u"Index"), Locale, Returns(Object<NjCmnDocumentProperty>)),
    ReadOnly(2, u"Count", Entry{9}, Int32),
    Method(3, u"Add", Entry{10}, In(u"Name", Text), In(u"LinkToContent", Bool), Optional(u"Type"), Optional(u"Value"),
           Optional(u"LinkSource"), Locale, Returns(Object<NjCmnDocumentProperty>)),
    ReadOnly(4, u"Application", Entry{12}, AnyObject),
    ReadOnly(5, u"Creator", Entry{13}, Int32),
};
DEFINE_BINDING(NjCmnDocumentProperties, kDocumentProperties);

// Locale belongs to the signature of Name, Value and Type but not to that of LinkToContent and
// LinkSource, so these rows can't be made uniform.
constexpr Row kDocumentProperty[] = {
    ReadOnly(0, u"Parent", NotServed),
    Method(1, u"Delete", Entry{8}),
    ReadWrite(2, u"Name", Entry{9, 10}, Value(u"pbstrRetVal", Text), Locale),
    ReadWrite(3, u"Value", Entry{11, 12}, Value(u"pvargRetVal"), Locale),
    ReadWrite(4, u"Type", Entry{13, 14}, Value(u"ptypeRetVal", Enum<NjCmnMsoDocProperties>), Locale),
    ReadWrite(5, u"LinkToContent", Entry{15, 16}, Value(u"pfLinkRetVal", Bool)),
    ReadWrite(6, u"LinkSource", Entry{17, 18}, Value(u"pbstrSourceRetVal", Text)),
    ReadOnly(7, u"Application", Entry{19}, AnyObject),
    ReadOnly(8, u"Creator", Entry{20}, Int32),
};
DEFINE_BINDING(NjCmnDocumentProperty, kDocumentProperty);

// Validate returns a text here, not the Bool that a schema collection gives.
constexpr Row kMetaProperties[] = {
    Method(2, u"Item", Entry{9}, In(u"Index"), Returns(Object<NjCmnMetaProperty>)),
    Method(3, u"GetItemByInternalName", Entry{10}, In(u"InternalName", Text), Returns(Object<NjCmnMetaProperty>)),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"Validate", Entry{12}, Returns(Text)),
    ReadOnly(6, u"ValidationError", Entry{13}, Text),
    ReadOnly(7, u"Parent", Entry{14}, AnyObject),
    ReadOnly(8, u"SchemaXml", Entry{15}, Text),
};
DEFINE_DERIVED_BINDING(NjCmnMetaProperties, NjCmnMsoDispObj, kMetaProperties);

// Value is ReadWrite in the table for every meta property. IsReadOnly is a separate member to ask
// first, and nothing in these rows ties the two together.
constexpr Row kMetaProperty[] = {
    ReadWrite(2, u"Value", Entry{9, 10}, Value(u"pvarValue")),
    ReadOnly(3, u"Name", Entry{11}, Text),
    ReadOnly(4, u"Id", Entry{12}, Text),
    ReadOnly(5, u"IsReadOnly", Entry{13}, Bool),
    ReadOnly(6, u"IsRequired", Entry{14}, Bool),
    ReadOnly(7, u"Type", Entry{15}, Enum<NjCmnMsoMetaPropertyType>),
    Method(8, u"Validate", Entry{16}, Returns(Text)),
    ReadOnly(9, u"ValidationError", Entry{17}, Text),
    ReadOnly(10, u"Parent", Entry{18}, AnyObject),
};
DEFINE_DERIVED_BINDING(NjCmnMetaProperty, NjCmnMsoDispObj, kMetaProperty);
