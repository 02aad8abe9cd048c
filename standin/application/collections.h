// The open workbooks, and the sheets of one. Items are found by name or by a number counted from 1.
#pragma once

#include "standin/application/application.h"

namespace standin {

// The base of both collections; `Items` is the list that they stand for.
template <class Element>
class Collection : public ModelObject {
public:
    int32_t Count() const { return static_cast<int32_t>(Items().size()); }
    ComPtr<Element> Item(const VARIANT& index) const;
    // Knows DISPID_NEWENUM alone.
    void Invoke(DISPID member, const IID& reserved, LCID, uint16_t flags, DISPPARAMS*, VARIANT* result) const;

protected:
    using ModelObject::ModelObject;

    virtual const std::vector<ComPtr<Element>>& Items() const = 0;
};

class Workbooks final : public Collection<Workbook> {
public:
    explicit Workbooks(Application& application);

private:
    static const VirtualTable<Workbooks>& Table();
    static const VirtualTable<Workbooks>& ExtensionTable();
    IUnknown* FindInterface(const IID& iid) override;

    const std::vector<ComPtr<Workbook>>& Items() const override { return application_->WorkbookList(); }
    ComPtr<Workbook> Add() { return application_->AddWorkbook(); }
    ComPtr<Workbook> Open(BSTR path);
    ComPtr<Workbook> OpenSection(BSTR name);

    Facet extension_ = ExtensionTable().FacetOf(this);
    ComPtr<Application> application_;
};

class Sheets final : public Collection<Worksheet> {
public:
    explicit Sheets(Workbook& book);

private:
    static const VirtualTable<Sheets>& Table();

    const std::vector<ComPtr<Worksheet>>& Items() const override { return book_->SheetList(); }
    ComPtr<Worksheet> Add(const VARIANT& before, const VARIANT& after, const VARIANT& count);
    size_t PositionOf(const Worksheet* sheet) const;

    ComPtr<Workbook> book_;
};

}  // namespace standin
