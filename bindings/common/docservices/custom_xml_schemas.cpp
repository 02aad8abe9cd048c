// The schemas of a custom XML part, and the errors of validating against them.
#include "runtime/table.h"

using namespace table;

// Describes the schemas that a custom XML part holds as its SchemaCollection, and the errors it
// lists under Errors. Validate on the collection gives just a Bool; the details are in the error
// objects, each of which points to its node. Rows start at 2 and entry 9, after those of
// NjCmnMsoDispObj. NamespaceURI is a method with an Int32 index on the collection, but a plain
// property on a single schema.
constexpr Row kCustomXMLSchemaCollection[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjCmnCustomXMLSchema>)),
    Method(5, u"NamespaceURI", Entry{12}, In(u"Index", Int32), Returns(Text)),
    Method(6, u"Add", Entry{13}, Optional(u"NamespaceURI", Text), Optional(u"Alias", Text), Optional(u"FileName", Text),
           Optional(u"InstallForAllUsers", Bool, false), Returns(Object<NjCmnCustomXMLSchema>)),
    Method(7, u"AddCollection", Entry{14}, In(u"SchemaCollection", Object<NjCmnCustomXMLSchemaCollection>)),
    Method(8, u"Validate", Entry{15}, Returns(Bool)),
};
DEFINE_DERIVED_BINDING(NjCmnCustomXMLSchemaCollection, NjCmnMsoDispObj, kCustomXMLSchemaCollection);

constexpr Row kCustomXMLSchema[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Location", Entry{10}, Text),
    ReadOnly(4, u"NamespaceURI", Entry{11}, Text),
    Method(5, u"Delete", Entry{12}),
    Method(6, u"Reload", Entry{13}),
};
DEFINE_DERIVED_BINDING(NjCmnCustomXMLSchema, NjCmnMsoDispObj, kCustomXMLSchema);

// Add lets a caller record an error of its own. It returns nothing, and ClearedOnUpdate is true
// unless the caller says otherwise.
constexpr Row kCustomXMLValidationErrors[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index", Int32), Returns(Object<NjCmnCustomXMLValidationError>)),
    Method(5, u"Add", Entry{12}, In(u"Node", Object<NjCmnCustomXMLNode>), In(u"ErrorName", Text),
           Optional(u"ErrorText", Text), Optional(u"ClearedOnUpdate", Bool, true)),
};
DEFINE_DERIVED_BINDING(NjCmnCustomXMLValidationErrors, NjCmnMsoDispObj, kCustomXMLValidationErrors);

// Name, Node and Text have counterparts among the arguments of Add; Type and ErrorCode have none
// and can only be read.
constexpr Row kCustomXMLValidationError[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    ReadOnly(4, u"Node", Entry{11}, Object<NjCmnCustomXMLNode>),
    ReadOnly(5, u"Text", Entry{12}, Text),
    ReadOnly(6, u"Type", Entry{13}, Enum<NjCmnMsoCustomXMLValidationErrorType>),
    Method(7, u"Delete", Entry{14}),
    ReadOnly(8, u"ErrorCode", Entry{15}, Int32),
};
DEFINE_DERIVED_BINDING(NjCmnCustomXMLValidationError, NjCmnMsoDispObj, kCustomXMLValidationError);
