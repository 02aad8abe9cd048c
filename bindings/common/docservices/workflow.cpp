// A document's workflow tasks and templates.
#include "runtime/table.h"

using namespace table;

// Registers two separate collection and item pairs, one for tasks and one for templates. In both,
// Count gives the size and Item takes a required Int32 index and returns the element's type. No
// row has a setter, so the properties can be read but not assigned, and Show is the one action on
// an element.
constexpr Row kWorkflowTasks[] = {
    Method(2, u"Item", Entry{9}, In(u"Index", Int32), Returns(Object<NjCmnWorkflowTask>)),
    ReadOnly(3, u"Count", Entry{10}, Int32),
};
DEFINE_DERIVED_BINDING(NjCmnWorkflowTasks, NjCmnMsoDispObj, kWorkflowTasks);

constexpr Row kWorkflowTask[] = {
    ReadOnly(2, u"Id", Entry{9}, Text),
    ReadOnly(3, u"ListID", Entry{10}, Text),
    ReadOnly(4, u"WorkflowID", Entry{11}, Text),
    ReadOnly(5, u"Name", Entry{12}, Text),
    ReadOnly(6, u"Description", Entry{13}, Text),
    ReadOnly(7, u"AssignedTo", Entry{14}, Text),
    ReadOnly(8, u"CreatedBy", Entry{15}, Text),
    ReadOnly(9, u"DueDate", Entry{16}, Date),
    ReadOnly(10, u"CreatedDate", Entry{17}, Date),
    Method(11, u"Show", Entry{18}, Returns(MachineInt)),
};
DEFINE_DERIVED_BINDING(NjCmnWorkflowTask, NjCmnMsoDispObj, kWorkflowTask);

constexpr Row kWorkflowTemplates[] = {
    Method(2, u"Item", Entry{9}, In(u"Index", Int32), Returns(Object<NjCmnWorkflowTemplate>)),
    ReadOnly(3, u"Count", Entry{10}, Int32),
};
DEFINE_DERIVED_BINDING(NjCmnWorkflowTemplates, NjCmnMsoDispObj, kWorkflowTemplates);

// Show has the same signature as in kWorkflowTask but a different place, member 7 at entry 14
// instead of 11 at 18, so the two rows aren't interchangeable.
constexpr Row kWorkflowTemplate[] = {
    ReadOnly(2, u"Id", Entry{9}, Text),
    ReadOnly(3, u"Name", Entry{10}, Text),
    ReadOnly(4, u"Description", Entry{11}, Text),
    ReadOnly(5, u"DocumentLibraryName", Entry{12}, Text),
    ReadOnly(6, u"DocumentLibraryURL", Entry{13}, Text),
    Method(7, u"Show", Entry{14}, Returns(MachineInt)),
};
DEFINE_DERIVED_BINDING(NjCmnWorkflowTemplate, NjCmnMsoDispObj, kWorkflowTemplate);
