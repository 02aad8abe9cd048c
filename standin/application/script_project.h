// A script project, whose components are code modules that hold lines of text. They have no windows.
#pragma once

#include <QStringList>
#include <deque>

#include "platform/script_projects.h"
#include "standin/virtual_table.h"

namespace standin {

// An object of the script environment. It lives as long as the application, on which it counts its references.
class EnvironmentPart {
public:
    // Keeps a plain pointer and takes no reference, so the core must outlive the part.
    explicit EnvironmentPart(INApplicationCore* core) : core_(core) {}
    // The facets of the derived classes are made from this, so a part stays the object that it was
    // built as.
    EnvironmentPart(const EnvironmentPart&) = delete;
    EnvironmentPart& operator=(const EnvironmentPart&) = delete;

    // A part has no count of its own, so releasing the last reference to it does not destroy it.
    uint32_t AddRef() { return core_->AddRef(); }
    uint32_t Release() { return core_->Release(); }
    INApplicationCore* ApplicationCore() const { return core_; }

private:
    INApplicationCore* core_;
};

class ScriptProject;

class CodeModule : public EnvironmentPart {
public:
    CodeModule(ScriptProject& project, QString name);

    IJdeComponent* Component() { return facet_.As<IJdeComponent>(); }
    HRESULT QueryInterface(const IID& iid, void** object);
    // The pointer leads into name_, so an answer should not be kept across a SetName.
    const char16_t* Name() const { return WideView(name_).data(); }

private:
    static const VirtualTable<CodeModule>& Table();

    void SetName(BSTR name);
    int32_t Kind() const { return IJdeComponent::kCodeModuleKind; }
    void Activate();
    int32_t Remove();

    int32_t LineCount() const { return lines_.size(); }
    void GetLines(QString* code, int32_t line, int32_t count) const;
    void InsertLines(int32_t line, const QString& code);
    // LineCount is the highest position that InsertLines accepts, so this appends and is not
    // refused for its position.
    void AddFromString(const QString& code) { InsertLines(LineCount(), code); }
    void DeleteLines(int32_t line, int32_t count);
    bool Find(int32_t startLine, int32_t endLine, int32_t startOffset, int32_t endOffset, const QString& target,
              uint32_t options) const;
    // Files are not read, and code is not parsed.
    JdeFileStatus AddFromFile() const { return JdeFileStatus::NotUsable; }
    int32_t FindFunction(BSTR /*name*/) const { return IJdeComponent::kNoSuchFunction; }

    // The project owns its modules through everMade_, so this reference holds for a module's whole
    // life.
    ScriptProject& project_;
    QString name_;
    // One entry for each line, without its line break. A new module has none.
    QStringList lines_;
    Facet facet_ = Table().FacetOf(this);
};

// Starts without modules.
class ScriptProject : public EnvironmentPart {
public:
    using EnvironmentPart::EnvironmentPart;

    IJdeProject* Project() { return project_.As<IJdeProject>(); }
    HRESULT QueryInterface(const IID& iid, void** object);

    // Null when there is none.
    IJdeComponent* Named(const char16_t* name) const;
    // The project keeps only the address, which Remove clears when that module is taken off the
    // list.
    void Select(CodeModule& module) { selected_ = &module; }
    bool Remove(CodeModule& module);
    void MarkChanged() { isModified_ = true; }

private:
    static const VirtualTable<ScriptProject>& ProjectTable();
    static const VirtualTable<ScriptProject>& ComponentsTable();

    const char16_t* Name() const { return WideView(name_).data(); }
    void SetName(BSTR name);
    JdeProjectRecord* Record() { return &record_; }
    bool IsModified() const { return isModified_; }
    IJdeComponents* Components() { return components_.As<IJdeComponents>(); }
    // Null until a module has been selected, and again once the selected one is removed.
    IJdeComponent* Selected() const { return selected_ ? selected_->Component() : nullptr; }
    JdeFileStatus Import() const { return JdeFileStatus::NotUsable; }

    HRESULT QueryComponents(const IID& iid, void** object);
    int32_t Count() const { return static_cast<int32_t>(modules_.size()); }
    IJdeComponent* At(int32_t position) const;
    IJdeComponent* Add(int32_t kind);

    QString name_ = "Project";
    JdeProjectRecord record_;
    bool isModified_ = false;
    // A deque leaves its elements where they are when it grows at the end. The pointers in
    // modules_ and selected_, and those that scripts hold, rely on that.
    std::deque<CodeModule> everMade_;  // a script may still hold one that has been removed
    // The modules that the project still has, in the order in which they were added. At and Count
    // go by this list, not by everMade_.
    std::vector<CodeModule*> modules_;
    CodeModule* selected_ = nullptr;
    // Two facets let one object appear as both the project and its collection of components, with
    // shared state.
    Facet project_ = ProjectTable().FacetOf(this);
    Facet components_ = ComponentsTable().FacetOf(this);
};

}  // namespace standin
