// The one form in which the stand-in saves a workbook: sheet names and cell values.
#pragma once

#include <QByteArray>
#include <vector>

#include "standin/application/worksheet.h"

namespace standin {

struct StoredSheet {
    QString name;
    CellMap values;
};

QByteArray EncodeSheets(const std::vector<ComPtr<Worksheet>>& sheets);
// Refuses anything that is not a whole workbook of at least one sheet.
std::vector<StoredSheet> DecodeSheets(const QByteArray& bytes);

// A NUL would cut the path short, and name another file.
inline bool IsUsablePath(const QString& path) {
    return !path.isEmpty() && !path.contains(QChar::Null);
}

}  // namespace standin
