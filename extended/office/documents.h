// Opening and saving workbooks, by file and by memory. All of it needs the Office context's application.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "platform/owners.h"
#include "platform/workbooks.h"

// Each is null when the application has none or fails.
ComPtr<IWorkbooks> FetchWorkbooks();
ComPtr<IWorkbook> FetchActiveWorkbook();

struct OpenOptions {
    bool readOnly = false;  // protects the workbook and its sheets, without a password
    QString password = {};
    bool addToRecent = false;  // for a file only
};

// A path or a name that holds a NUL, which the system would cut short, is refused by those below that take one.
bool OpenDocumentFromLocalFile(const QString& path, const OpenOptions& options);
bool OpenDocumentFromQByteArray(const QByteArray& bytes, const OpenOptions& options);

// Saves or exports as the extension says, and answers the path that was written: one with an extension that the
// application cannot open gets the native one appended.
std::optional<QString> SaveDocumentToLocalFile(IWorkbook* workbook, QString path);

// Saves the active workbook in the transfer folder, under the last element of the name, has `deliver` take the file
// from there and removes it. When `deliver` fails, the save is noted as lost.
bool DeliverActiveDocument(const QString& fileName, const std::function<bool(const QString& path)>& deliver);

// For a workbook that was saved under this name in the transfer folder, when its content has arrived nowhere: it has
// unsaved changes again.
void NoteLostSave(IWorkbook* workbook, const QString& fileName);

// The name's extension chooses the format. Without `noTmpFile` it is the active workbook that is saved.
std::optional<QByteArray> SaveDocumentToByteArray(IWorkbook* workbook, bool noTmpFile, const QString& fileName);
