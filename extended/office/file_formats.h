// What a file's extension, given with its dot and in any case, says about its format.
#pragma once

#include <QString>

inline constexpr int32_t kNativeFormat = 2;
inline constexpr char kNativeExtension[] = ".sht";

// A dot and what follows the last dot of the path's last element; empty when nothing does.
QString ExtensionOf(const QString& path);

bool IsOpenableExtension(const QString& extension);

// The native format for an extension that has none of its own.
int32_t SaveFormatByExtension(const QString& extension);

// The application opens the zipped XML formats from a file only.
bool CanOpenFromMemory(const QString& extension);

// Only the lower-case spelling asks for an export.
bool IsPdfExtension(const QString& extension);
