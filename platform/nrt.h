// The office runtime: settings, feature switches, protected folders, the test for executables and translated texts.
#pragma once

#include <QSettings>
#include <QString>

#include "platform/types.h"

namespace nrt {

// The settings that all programs of the suite share. One that is absent reads as its default.
class DIVOZAZU_API NCommonSettings : public QSettings {
public:
    explicit NCommonSettings(Scope scope);
};

DIVOZAZU_API QString nCachedTr(const char* context, const char* text, const char* disambiguation, int count);

// Feature switches. All are off until SetFeature turns them on.
namespace ncmc {

// Two names for one question: whether the feature is on.
DIVOZAZU_API bool enable(const char* feature);
DIVOZAZU_API bool support(const char* feature);

// For hosts and tests; the library only asks.
DIVOZAZU_API void SetFeature(const char* feature, bool isOn);

}  // namespace ncmc

// Folders whose files get run. Each test takes an absolute, clean path and holds for the folder and all below it.
namespace dirs {

DIVOZAZU_API QString jsAddonsDir();
DIVOZAZU_API QString pluginDownloadDir();

DIVOZAZU_API bool inJsAddonsDir(const QString& path);
DIVOZAZU_API bool inPluginDownloadDir(const QString& path);
// The system's programs and settings, and the folders from which the user's desktop starts programs.
DIVOZAZU_API bool inBlackDownloadDir(const QString& path);

}  // namespace dirs

namespace nsafe {

// Whether the bytes are an image in the Portable Executable format.
DIVOZAZU_API bool checkPEFile(const char* data, size_t size);

}  // namespace nsafe

}  // namespace nrt
