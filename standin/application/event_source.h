// The Application object's connection point, and the events that the stand-in raises through it.
#pragma once

#include <map>

#include "platform/app_events.h"
#include "standin/application/model_object.h"

namespace standin {

// A part of the Application object, whose references it shares. A listener may do anything, such as closing the
// workbook that the event is about.
class EventSource {
public:
    explicit EventSource(ModelObject& application);

    IUnknown* Container() { return container_.As(); }

    void NewWorkbook(ModelObject& book) const;
    void WorkbookOpen(ModelObject& book) const;
    void SheetChange(ModelObject& sheet, ModelObject& range) const;
    void WorkbookAfterSave(ModelObject& book, bool hasSucceeded) const;
    // These two answer whether to go on.
    [[nodiscard]] bool WorkbookBeforeSave(ModelObject& book) const;
    [[nodiscard]] bool WorkbookBeforeClose(ModelObject& book) const;

    HRESULT QueryInterface(const IID& iid, void** object) { return application_.QueryInterface(iid, object); }
    uint32_t AddRef() { return application_.AddRef(); }
    uint32_t Release() { return application_.Release(); }

private:
    HRESULT QueryPoint(const IID& iid, void** object);
    void FindConnectionPoint(const IID& events, IConnectionPoint** point);
    uint32_t Advise(IUnknown* sink);
    void Unadvise(uint32_t cookie);

    void Raise(DISPID event, std::vector<VARIANT> values) const;
    bool RaiseCancellable(DISPID event, std::vector<VARIANT> values) const;

    ModelObject& application_;
    Facet container_;
    Facet point_;
    std::map<uint32_t, ComPtr<IDispatch>> sinks_;
    uint32_t lastCookie_ = 0;
};

}  // namespace standin
