/*
 * Serves a script project and its code modules, with virtual tables routing the interface slots to
 * the methods here. A module edits its own lines and name, then tells the project through
 * MarkChanged; selecting and removing a module also go through the project. The project lists its
 * current modules in modules_ while everMade_ owns the objects, so removal takes a module off the
 * list without destroying it. Lines, offsets and positions count from 0, and arguments out of
 * range are either clipped, refused or answered with null, depending on the method.
 */
#include "standin/application/script_project.h"

#include <QRegularExpression>

namespace standin {
namespace {

// Builds the expression from the inside out: the target first, then the word boundaries, then the
// case option.
QRegularExpression SearchPattern(const QString& target, uint32_t options) {
    // Without the pattern option the target is escaped, so that "a.b" finds only those three
    // characters and not "axb".
    QString pattern = (options & IJdeComponent::kPatternSearch) != 0 ? target : QRegularExpression::escape(target);
    // The group holds alternatives together. For the pattern "a|b" it gives \b(?:a|b)\b, whereas
    // \ba|b\b would also match the start of "ax".
    if ((options & IJdeComponent::kWholeWord) != 0) pattern = "\\b(?:" + pattern + ")\\b";
    // At the very front the option covers the whole expression, boundaries and group included.
    return QRegularExpression((options & IJdeComponent::kMatchCase) != 0 ? pattern : "(?i)" + pattern);
}

}  // namespace

// Code modules

const VirtualTable<CodeModule>& CodeModule::Table() {
    // Built on the first call and then shared by all modules. The three function queries share one
    // method because its answer is the same for each.
    static const auto table = VirtualTable<CodeModule>(Unserved::Null)
                                  .Counted()
                                  .Serve<&CodeModule::ApplicationCore>(IJdeObject::Application)
                                  .Serve<&CodeModule::Name>(IJdeComponent::Name)
                                  .Serve<&CodeModule::SetName>(IJdeComponent::SetName)
                                  .Serve<&CodeModule::Kind>(IJdeComponent::Kind)
                                  .Serve<&CodeModule::Activate>(IJdeComponent::Activate)
                                  .Serve<&CodeModule::Remove>(IJdeComponent::Remove)
                                  .Serve<&CodeModule::LineCount>(IJdeComponent::LineCount)
                                  .Serve<&CodeModule::GetLines>(IJdeComponent::GetLines)
                                  .Serve<&CodeModule::InsertLines>(IJdeComponent::InsertLines)
                                  .Serve<&CodeModule::AddFromString>(IJdeComponent::AddFromString)
                                  .Serve<&CodeModule::DeleteLines>(IJdeComponent::DeleteLines)
                                  .Serve<&CodeModule::Find>(IJdeComponent::Find)
                                  .Serve<&CodeModule::AddFromFile>(IJdeComponent::AddFromFile)
                                  .Serve<&CodeModule::FindFunction>(IJdeComponent::FunctionStartLine)
                                  .Serve<&CodeModule::FindFunction>(IJdeComponent::FunctionBodyLine)
                                  .Serve<&CodeModule::FindFunction>(IJdeComponent::FunctionLineCount)
                                  .Refuse(IJdeComponent::CreateEventMacro);
    return table;
}

// Handing on the project's application core makes references to the module count on the
// application too.
CodeModule::CodeModule(ScriptProject& project, QString name)
    : EnvironmentPart(project.ApplicationCore()), project_(project), name_(std::move(name)) {}

HRESULT CodeModule::QueryInterface(const IID& iid, void** object) {
    return AnswerQuery(iid == IUnknown::kIid || iid == IJdeComponent::kIid ? Component() : nullptr, object);
}

// Refuses an empty name and one that another module bears. Named also finds this module itself, so
// setting the name that it already has is accepted. The comparison regards case.
void CodeModule::SetName(BSTR name) {
    const IJdeComponent* bearer = project_.Named(name);
    Require(SysStringLen(name) != 0 && (!bearer || bearer == Component()));
    name_ = ToQString(name);
    project_.MarkChanged();
}

void CodeModule::Activate() {
    project_.Select(*this);
}

// Answers 1 when the module was still listed and 0 when it had been removed before.
int32_t CodeModule::Remove() {
    return project_.Remove(*this) ? 1 : 0;
}

void CodeModule::GetLines(QString* code, int32_t line, int32_t count) const {
    if (line >= 0 && count > 0) *code = lines_.mid(line, count).join(u'\n');
}

// A line equal to LineCount appends. Text that ends in a line break brings an empty last line:
// "a\nb\n" inserts three lines, and an empty text inserts one.
void CodeModule::InsertLines(int32_t line, const QString& code) {
    Require(line >= 0 && line <= LineCount());
    lines_ = lines_.mid(0, line) + code.split(QRegularExpression("\r?\n")) + lines_.mid(line);
    project_.MarkChanged();
}

void CodeModule::DeleteLines(int32_t line, int32_t count) {
    Require(line >= 0 && count >= 0 && count <= LineCount() - line);
    lines_ = lines_.mid(0, line) + lines_.mid(line + count);
    project_.MarkChanged();
}

// A match lies within one line. A negative end offset stands for the end of the line.
bool CodeModule::Find(int32_t startLine, int32_t endLine, int32_t startOffset, int32_t endOffset, const QString& target,
                      uint32_t options) const {
    const QRegularExpression pattern = SearchPattern(target, options);
    // Clamping the start keeps the index valid, and the second bound lets endLine lie beyond the
    // last line.
    for (int32_t line = std::max(startLine, 0); line <= endLine && line < LineCount(); ++line) {
        // The last line is cut before the search, so a match cannot reach past endOffset. With
        // "foo bar" and an end offset of 5 only "foo b" is searched, and "bar" is not found.
        const QString text = line == endLine ? lines_[line].left(endOffset) : lines_[line];
        // The start offset applies to the first line alone. It is passed as a position and not cut
        // off, so a word boundary still sees the character before it: "bar" as a whole word is not
        // found in "foobar" from offset 3.
        if (text.indexOf(pattern, line == startLine ? std::max(startOffset, 0) : 0) >= 0) return true;
    }
    return false;
}

// The project

const VirtualTable<ScriptProject>& ScriptProject::ProjectTable() {
    static const auto table = VirtualTable<ScriptProject>(Unserved::Null)
                                  .Counted()
                                  .Serve<&ScriptProject::ApplicationCore>(IJdeObject::Application)
                                  .Serve<&ScriptProject::Name>(IJdeProject::Name)
                                  .Serve<&ScriptProject::SetName>(IJdeProject::SetName)
                                  .Serve<&ScriptProject::Record>(IJdeProject::Record)
                                  .Serve<&ScriptProject::IsModified>(IJdeProject::IsModified)
                                  .Serve<&ScriptProject::Components>(IJdeProject::Components)
                                  .Serve<&ScriptProject::Selected>(IJdeProject::SelectedComponent)
                                  .Serve<&ScriptProject::Import>(IJdeProject::Import)
                                  .Refuse(IJdeProject::Export);
    return table;
}

const VirtualTable<ScriptProject>& ScriptProject::ComponentsTable() {
    // The collection has its own query method, since its IUnknown must lead to Components and not
    // to the project. Parent and Project both answer the one project.
    static const auto table = VirtualTable<ScriptProject>(Unserved::Null)
                                  .CountedWith<&ScriptProject::QueryComponents>()
                                  .Serve<&ScriptProject::ApplicationCore>(IJdeObject::Application)
                                  .Serve<&ScriptProject::Project>(IJdeComponents::Parent)
                                  .Serve<&ScriptProject::Project>(IJdeComponents::Project)
                                  .Serve<&ScriptProject::Count>(IJdeComponents::Count)
                                  .Serve<&ScriptProject::At>(IJdeComponents::At)
                                  .Serve<&ScriptProject::Named>(IJdeComponents::Named)
                                  .Serve<&ScriptProject::Add>(IJdeComponents::Add);
    return table;
}

HRESULT ScriptProject::QueryInterface(const IID& iid, void** object) {
    return AnswerQuery(iid == IUnknown::kIid || iid == IJdeProject::kIid ? Project() : nullptr, object);
}

HRESULT ScriptProject::QueryComponents(const IID& iid, void** object) {
    return AnswerQuery(iid == IUnknown::kIid ? Components() : nullptr, object);
}

void ScriptProject::SetName(BSTR name) {
    Require(SysStringLen(name) != 0);
    name_ = ToQString(name);
    MarkChanged();
}

// Compares whole names with regard to case, and looks only among the listed modules, so the name
// of a removed one is free again.
IJdeComponent* ScriptProject::Named(const char16_t* name) const {
    const auto found =
        std::ranges::find(modules_, ToQString(name), [](auto* module) { return ToQString(module->Name()); });
    return found != modules_.end() ? (*found)->Component() : nullptr;
}

IJdeComponent* ScriptProject::At(int32_t position) const {
    return position >= 0 && position < Count() ? modules_[static_cast<size_t>(position)]->Component() : nullptr;
}

// The new module has the first free name.
IJdeComponent* ScriptProject::Add(int32_t kind) {
    if (kind != IJdeComponent::kCodeModuleKind) return nullptr;
    QString name;
    // The empty name forces the first pass. With Module1 and Module3 listed, Module1 is found
    // taken, Module2 is free and the loop ends.
    for (int number = 1; name.isEmpty() || Named(WideView(name).data()); ++number) {
        name = QString("Module%1").arg(number);
    }
    MarkChanged();
    // The object goes into everMade_ first, and the list receives its address.
    return modules_.emplace_back(&everMade_.emplace_back(*this, name))->Component();
}

bool ScriptProject::Remove(CodeModule& module) {
    // Otherwise Selected would go on offering the module after its removal.
    if (selected_ == &module) selected_ = nullptr;
    MarkChanged();
    // Erases only the pointer; the object stays in everMade_ for scripts that still hold it.
    return std::erase(modules_, &module) != 0;
}

}  // namespace standin
