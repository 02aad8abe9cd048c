// An open workbook: its sheets and the file that it came from.
#pragma once

#include <algorithm>

#include "extended/transfer/shm_buffer.h"
#include "standin/application/workbook_file.h"

namespace standin {

class Application;

class Workbook final : public ModelObject {
public:
    // The path is empty for a workbook that is in no file.
    Workbook(Application& application, QString name, QString path, std::vector<StoredSheet> sheets);

    // Everything else refuses with kDisconnected from then on, and so do its sheets and their ranges.
    void Disconnect();
    Application& Owner() const;

    QString Name() const;
    const std::vector<ComPtr<Worksheet>>& SheetList() const;
    ComPtr<ModelObject> Sheets();
    ComPtr<Worksheet> ActiveSheet() const;
    // Makes this the active workbook too.
    void Activate(Worksheet& sheet);
    // The new sheet has the first free name and becomes the active one.
    ComPtr<Worksheet> InsertSheet(size_t position);

    void MarkChanged() { isSaved_ = false; }
    // Comes before a sheet is added or renamed. Refuses while the workbook is protected.
    void ChangeStructure();

private:
    static const VirtualTable<Workbook>& Table();
    static const VirtualTable<Workbook>& ExtensionTable();
    static const VirtualTable<Workbook>& DocumentTable();
    IUnknown* FindInterface(const IID& iid) override;
    IUnknown* FindCoreInterface(const IID& iid) override;

    void RequireOpen() const { Require(application_ != nullptr, kDisconnected); }
    bool IsSaved() const;
    void PutSaved(LCID, VARIANT_BOOL isSaved);
    // A save or a close that a listener cancels is no error.
    void SaveAs(const VARIANT& path) { Save(path); }
    void Close(const VARIANT& saveChanges, const VARIANT& path);
    void Protect(const VARIANT& password, const VARIANT& structure);

    // False when a listener cancels.
    bool Save(const VARIANT& path);
    bool WriteTo(const QString& path);

    // The section lasts until the next one is saved, or longer if someone else has opened it. Answers its name.
    QString SaveIntoSection();
    void Rename(BSTR name);

    Facet extension_ = ExtensionTable().FacetOf(this);
    Facet document_ = DocumentTable().FacetOf(this);
    NShmBuffer section_;
    Application* application_;
    QString name_;
    QString path_;
    std::vector<ComPtr<Worksheet>> sheets_;
    Worksheet* activeSheet_;
    bool isSaved_ = true;
    bool isProtected_ = false;
};

// Names are told apart without regard to case. Null when there is no such item.
template <class Item>
Item* FindNamed(const std::vector<ComPtr<Item>>& items, const QString& name) {
    const auto found = std::ranges::find_if(
        items, [&](const ComPtr<Item>& item) { return item->Name().compare(name, Qt::CaseInsensitive) == 0; });
    return found != items.end() ? found->Get() : nullptr;
}

}  // namespace standin
