// A small spreadsheet in memory behind the real interfaces, so that the library has something to drive.
#pragma once

#include "standin/application/command_bars.h"
#include "standin/application/event_source.h"
#include "standin/application/script_environment.h"
#include "standin/application/workbook.h"

namespace standin {

// Starts with one workbook of one sheet. It serves as the global object too.
class Application final : public ModelObject {
public:
    Application();
    ~Application() override;

    bool HasQuit() const { return hasQuit_; }
    const EventSource& Events() const { return events_; }

    const std::vector<ComPtr<Workbook>>& WorkbookList() const { return books_; }
    // Both make the workbook the active one. `bytes` are what EncodeSheets gave.
    ComPtr<Workbook> AddWorkbook();
    ComPtr<Workbook> OpenWorkbook(const QString& name, const QString& path, const QByteArray& bytes);
    void Activate(Workbook& book) { activeBook_ = &book; }
    void Remove(Workbook& book);

private:
    static const VirtualTable<Application>& Table();
    IUnknown* FindInterface(const IID& iid) override;
    IUnknown* FindCoreInterface(const IID& iid) override;

    QString Name() const { return "divozazu stand-in"; }
    QString Version() const { return "1.0"; }
    // A running script goes on; an event loop ends.
    void Quit();

    ComPtr<ModelObject> Workbooks();
    ComPtr<ModelObject> CommandBars() const { return commandBars_; }
    ComPtr<ModelObject> WorksheetFunction() const;
    // These two are null while no workbook is open; the next three refuse.
    ComPtr<Workbook> ActiveWorkbook() const { return ComPtr<Workbook>::Share(activeBook_); }
    ComPtr<Worksheet> ActiveSheet() const { return activeBook_ ? activeBook_->ActiveSheet() : nullptr; }
    ComPtr<ModelObject> Sheets() const { return RequireActiveBook().Sheets(); }
    ComPtr<Range> Cells() const;
    ComPtr<Range> RangeBetween(const VARIANT& corner, const VARIANT& otherCorner) const;

    Workbook& RequireActiveBook() const;
    ComPtr<Workbook> Take(ComPtr<Workbook> book);

    EventSource events_{*this};
    ScriptEnvironment environment_{*this};
    ComPtr<ModelObject> commandBars_ = MakeCommandBars();
    std::vector<ComPtr<Workbook>> books_;
    Workbook* activeBook_ = nullptr;
    int booksAdded_ = 0;
    bool hasQuit_ = false;
};

}  // namespace standin
