// A shared workspace with its files, folders, links, members and tasks.
#include "runtime/table.h"

using namespace table;

// Describes a shared workspace as one root object with five collections: members, tasks, files,
// folders and links. Each collection has Item, Count, Add, Parent and ItemCountExceeded, and its
// Add returns the new element. The elements take care of their own removal through Delete. The
// types derive from NjCmnMsoDispObj, so their rows start at 2, after the two of the base. On the
// workspace, URL is read-only while SourceURL can be written, and both arguments of CreateNew may
// be left out.
constexpr Row kSharedWorkspace[] = {
    ReadWrite(2, u"Name", Entry{9, 10}, Value(u"Name", Text)),
    ReadOnly(3, u"Members", Entry{11}, Object<NjCmnSharedWorkspaceMembers>),
    ReadOnly(4, u"Tasks", Entry{12}, Object<NjCmnSharedWorkspaceTasks>),
    ReadOnly(5, u"Files", Entry{13}, Object<NjCmnSharedWorkspaceFiles>),
    ReadOnly(6, u"Folders", Entry{14}, Object<NjCmnSharedWorkspaceFolders>),
    ReadOnly(7, u"Links", Entry{15}, Object<NjCmnSharedWorkspaceLinks>),
    Method(8, u"Refresh", Entry{16}),
    Method(9, u"CreateNew", Entry{17}, Optional(u"URL"), Optional(u"Name")),
    Method(10, u"Delete", Entry{18}),
    ReadOnly(11, u"Parent", Entry{19}, AnyObject),
    ReadOnly(12, u"URL", Entry{20}, Text),
    ReadOnly(13, u"Connected", Entry{21}, Bool),
    ReadOnly(14, u"LastRefreshed", Entry{22}, Variant),
    ReadWrite(15, u"SourceURL", Entry{23, 24}, Value(u"pbstrSourceURL", Text)),
    Method(16, u"RemoveDocument", Entry{25}),
    Method(17, u"Disconnect", Entry{26}),
};
DEFINE_DERIVED_BINDING(NjCmnSharedWorkspace, NjCmnMsoDispObj, kSharedWorkspace);

// Item is entry 10, as in the folders, links and members below, so entry 9 has no row although row
// 2 is the first. Index and Count are both MachineInt, not the Int32 that many other collections
// use.
constexpr Row kSharedWorkspaceFiles[] = {
    Method(2, u"Item", Entry{10}, In(u"Index", MachineInt), Returns(Object<NjCmnSharedWorkspaceFile>)),
    ReadOnly(3, u"Count", Entry{11}, MachineInt),
    Method(4, u"Add", Entry{12}, In(u"FileName", Text), Optional(u"ParentFolder"),
           Optional(u"OverwriteIfFileAlreadyExists"), Optional(u"KeepInSync"),
           Returns(Object<NjCmnSharedWorkspaceFile>)),
    ReadOnly(5, u"Parent", Entry{13}, AnyObject),
    ReadOnly(6, u"ItemCountExceeded", Entry{14}, Bool),
};
DEFINE_DERIVED_BINDING(NjCmnSharedWorkspaceFiles, NjCmnMsoDispObj, kSharedWorkspaceFiles);

// A file starts at entry 9 again, so the offset of its collection must not be carried over. Apart
// from Delete its rows only read.
constexpr Row kSharedWorkspaceFile[] = {
    ReadOnly(2, u"URL", Entry{9}, Text),
    ReadOnly(3, u"CreatedBy", Entry{10}, Text),
    ReadOnly(4, u"CreatedDate", Entry{11}, Variant),
    ReadOnly(5, u"ModifiedBy", Entry{12}, Text),
    ReadOnly(6, u"ModifiedDate", Entry{13}, Variant),
    Method(7, u"Delete", Entry{14}),
    ReadOnly(8, u"Parent", Entry{15}, AnyObject),
};
DEFINE_DERIVED_BINDING(NjCmnSharedWorkspaceFile, NjCmnMsoDispObj, kSharedWorkspaceFile);

// ParentFolder is optional and has no fixed type, as in Add for files.
constexpr Row kSharedWorkspaceFolders[] = {
    Method(2, u"Item", Entry{10}, In(u"Index", MachineInt), Returns(Object<NjCmnSharedWorkspaceFolder>)),
    ReadOnly(3, u"Count", Entry{11}, MachineInt),
    Method(4, u"Add", Entry{12}, In(u"FolderName", Text), Optional(u"ParentFolder"),
           Returns(Object<NjCmnSharedWorkspaceFolder>)),
    ReadOnly(5, u"Parent", Entry{13}, AnyObject),
    ReadOnly(6, u"ItemCountExceeded", Entry{14}, Bool),
};
DEFINE_DERIVED_BINDING(NjCmnSharedWorkspaceFolders, NjCmnMsoDispObj, kSharedWorkspaceFolders);

// Delete is the only one among the workspace elements that takes an argument. The argument name is
// part of the interface and has to stay as spelled.
constexpr Row kSharedWorkspaceFolder[] = {
    ReadOnly(2, u"FolderName", Entry{9}, Text),
    // "Event" is how the interface spells it.
    Method(3, u"Delete", Entry{10}, Optional(u"DeleteEventIfFolderContainsFiles")),
    ReadOnly(4, u"Parent", Entry{11}, AnyObject),
};
DEFINE_DERIVED_BINDING(NjCmnSharedWorkspaceFolder, NjCmnMsoDispObj, kSharedWorkspaceFolder);

// URL is the one argument that Add requires. Description and Notes have no stated type here but
// are Text on the link itself.
constexpr Row kSharedWorkspaceLinks[] = {
    Method(2, u"Item", Entry{10}, In(u"Index", MachineInt), Returns(Object<NjCmnSharedWorkspaceLink>)),
    ReadOnly(3, u"Count", Entry{11}, MachineInt),
    Method(4, u"Add", Entry{12}, In(u"URL", Text), Optional(u"Description"), Optional(u"Notes"),
           Returns(Object<NjCmnSharedWorkspaceLink>)),
    ReadOnly(5, u"Parent", Entry{13}, AnyObject),
    ReadOnly(6, u"ItemCountExceeded", Entry{14}, Bool),
};
DEFINE_DERIVED_BINDING(NjCmnSharedWorkspaceLinks, NjCmnMsoDispObj, kSharedWorkspaceLinks);

// Three rows can be written, which is why 10 rows fill entries 9 to 21. Links and tasks are the
// elements with writable rows, and they alone have a Save method beside Delete.
constexpr Row kSharedWorkspaceLink[] = {
    ReadWrite(2, u"URL", Entry{9, 10}, Value(u"URL", Text)),
    ReadWrite(3, u"Description", Entry{11, 12}, Value(u"Description", Text)),
    ReadWrite(4, u"Notes", Entry{13, 14}, Value(u"Notes", Text)),
    ReadOnly(5, u"CreatedBy", Entry{15}, Text),
    ReadOnly(6, u"CreatedDate", Entry{16}, Variant),
    ReadOnly(7, u"ModifiedBy", Entry{17}, Text),
    ReadOnly(8, u"ModifiedDate", Entry{18}, Variant),
    Method(9, u"Save", Entry{19}),
    Method(10, u"Delete", Entry{20}),
    ReadOnly(11, u"Parent", Entry{21}, AnyObject),
};
DEFINE_DERIVED_BINDING(NjCmnSharedWorkspaceLink, NjCmnMsoDispObj, kSharedWorkspaceLink);

// Add needs the first three texts, in the order email, domain name, display name. Only Role may be
// left out.
constexpr Row kSharedWorkspaceMembers[] = {
    Method(2, u"Item", Entry{10}, In(u"Index", MachineInt), Returns(Object<NjCmnSharedWorkspaceMember>)),
    ReadOnly(3, u"Count", Entry{11}, MachineInt),
    Method(4, u"Add", Entry{12}, In(u"Email", Text), In(u"DomainName", Text), In(u"DisplayName", Text),
           Optional(u"Role"), Returns(Object<NjCmnSharedWorkspaceMember>)),
    ReadOnly(5, u"Parent", Entry{13}, AnyObject),
    ReadOnly(6, u"ItemCountExceeded", Entry{14}, Bool),
};
DEFINE_DERIVED_BINDING(NjCmnSharedWorkspaceMembers, NjCmnMsoDispObj, kSharedWorkspaceMembers);

// clang-format off
constexpr Row kSharedWorkspaceMember[] = {
    ReadOnly(2, u"DomainName", Entry{9}, Text),
    ReadOnly(3, u"Name", Entry{10}, Text),
    ReadOnly(4, u"Email", Entry{11}, Text),
    Method(5, u"Delete", Entry{12}),
    ReadOnly(6, u"Id", Entry{13}, Text),
    ReadOnly(7, u"Parent", Entry{14}, AnyObject),
};
// The order differs from that of Add: domain name, name, email. The role given to Add has no row
// here, so it can't be read back through a member.
DEFINE_DERIVED_BINDING(NjCmnSharedWorkspaceMember, NjCmnMsoDispObj, kSharedWorkspaceMember);
// clang-format on

constexpr Row kSharedWorkspaceTasks[] = {
    Method(2, u"Item", Entry{9}, In(u"Index", MachineInt), Returns(Object<NjCmnSharedWorkspaceTask>)),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
    Method(4, u"Add", Entry{11}, In(u"Title", Text), Optional(u"Status"), Optional(u"Priority"), Optional(u"Assignee"),
           Optional(u"Description"), Optional(u"DueDate"), Returns(Object<NjCmnSharedWorkspaceTask>)),
    ReadOnly(5, u"Parent", Entry{12}, AnyObject),
    ReadOnly(6, u"ItemCountExceeded", Entry{13}, Bool),
};
// Item is entry 9 here, not 10, so every entry is one lower than in the other four collections:
// Add is 11 and ItemCountExceeded is 13. Copying rows from a sibling would call the wrong methods.
DEFINE_DERIVED_BINDING(NjCmnSharedWorkspaceTasks, NjCmnMsoDispObj, kSharedWorkspaceTasks);

// Add on the collection names the person Assignee, while the task calls it AssignedTo. Status and
// Priority are enums here, though Add leaves their types open. Six ReadWrite rows come first and
// use entries 9 to 20, so CreatedBy is row 8 but entry 21. DueDate carries no type, unlike the
// Text and enum rows around it.
constexpr Row kSharedWorkspaceTask[] = {
    ReadWrite(2, u"Title", Entry{9, 10}, Value(u"Title", Text)),
    ReadWrite(3, u"AssignedTo", Entry{11, 12}, Value(u"AssignedTo", Text)),
    ReadWrite(4, u"Status", Entry{13, 14}, Value(u"Status", Enum<NjCmnMsoSharedWorkspaceTaskStatus>)),
    ReadWrite(5, u"Priority", Entry{15, 16}, Value(u"Priority", Enum<NjCmnMsoSharedWorkspaceTaskPriority>)),
    ReadWrite(6, u"Description", Entry{17, 18}, Value(u"Description", Text)),
    ReadWrite(7, u"DueDate", Entry{19, 20}, Value(u"DueDate")),
    ReadOnly(8, u"CreatedBy", Entry{21}, Text),
    ReadOnly(9, u"CreatedDate", Entry{22}, Variant),
    ReadOnly(10, u"ModifiedBy", Entry{23}, Text),
    ReadOnly(11, u"ModifiedDate", Entry{24}, Variant),
    Method(12, u"Save", Entry{25}),
    Method(13, u"Delete", Entry{26}),
    ReadOnly(14, u"Parent", Entry{27}, AnyObject),
};
DEFINE_DERIVED_BINDING(NjCmnSharedWorkspaceTask, NjCmnMsoDispObj, kSharedWorkspaceTask);
