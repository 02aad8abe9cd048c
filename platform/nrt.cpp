/*
 * Answers questions about the runtime environment: shared settings, translations, feature
 * switches, folder membership and the executable format. A feature is on while its name is in one
 * mutex-guarded set. The folder tests rest on LiesIn, which resolves links in the folder but
 * compares the path as text.
 */
#include "platform/nrt.h"

#include <QCoreApplication>
#include <QDir>
#include <QtEndian>
#include <algorithm>
#include <mutex>
#include <set>
#include <string>

namespace {

struct Features {
    std::mutex mutex;
    std::set<std::string, std::less<>> turnedOn;
};

Features& TheFeatures() {
    static Features features;
    return features;
}

// The folder is known both by its name and, when links lie on the way to it, by the place that they lead to.
bool LiesIn(const QString& path, const QString& folder) {
    // The added slash keeps siblings apart: for the root /usr, /usr/bin matches and /usrlocal does
    // not.
    const auto isBelow = [&path](const QString& root) {
        return !root.isEmpty() && (path == root || path.startsWith(root + u'/'));
    };
    // A path that does not exist has no canonical form, so this climbs to the nearest ancestor
    // that does. If /home/u links to /data/u and .ssh is absent, rest is .ssh and the second root
    // becomes /data/u/.ssh.
    QFileInfo existing(folder);
    while (!existing.exists() && !existing.isRoot()) existing = QFileInfo(existing.path());
    const QString rest = QDir(existing.filePath()).relativeFilePath(folder);
    // For an existing folder rest is a single dot, which cleanPath must drop or the prefix would
    // match nothing.
    return isBelow(folder) || isBelow(QDir::cleanPath(existing.canonicalFilePath() + u'/' + rest));
}

}  // namespace

namespace nrt {

NCommonSettings::NCommonSettings(Scope scope) : QSettings(IniFormat, scope, "Vantoria", "common") {}

QString nCachedTr(const char* context, const char* text, const char* disambiguation, int count) {
    return QCoreApplication::translate(context, text, disambiguation, count);
}

bool ncmc::enable(const char* feature) {
    Features& features = TheFeatures();
    const std::lock_guard lock(features.mutex);
    return features.turnedOn.contains(feature);
}

bool ncmc::support(const char* feature) {
    return enable(feature);
}

void ncmc::SetFeature(const char* feature, bool isOn) {
    Features& features = TheFeatures();
    const std::lock_guard lock(features.mutex);
    if (isOn) {
        features.turnedOn.emplace(feature);
    } else {
        features.turnedOn.erase(feature);
    }
}

QString dirs::jsAddonsDir() {
    return QDir::home().filePath(".local/share/Vantoria/jsaddons");
}

QString dirs::pluginDownloadDir() {
    return QDir::home().filePath(".local/share/Vantoria/plugins");
}

bool dirs::inJsAddonsDir(const QString& path) {
    return LiesIn(path, jsAddonsDir());
}

bool dirs::inPluginDownloadDir(const QString& path) {
    return LiesIn(path, pluginDownloadDir());
}

bool dirs::inBlackDownloadDir(const QString& path) {
    // The relative ones are in the user's home.
    constexpr const char* kFolders[] = {
        "/bin", "/boot", "/etc", "/lib", "/sbin", "/usr", ".config/autostart", ".config/systemd", ".local/bin", ".ssh"};
    // filePath leaves an absolute name alone, so /etc stays /etc while .ssh is put below the home
    // folder.
    return std::ranges::any_of(kFolders,
                               [&](const char* folder) { return LiesIn(path, QDir::home().filePath(folder)); });
}

bool nsafe::checkPEFile(const char* data, size_t size) {
    // The leading header says, at this offset, where the signature stands.
    constexpr size_t kSignatureLink = 0x3C;
    // The explicit length keeps the two null bytes, at which a plain literal would end.
    constexpr std::string_view kSignature("PE\0\0", 4);
    const std::string_view image(data, size);
    // At least 64 bytes are required, so the four-byte read at 0x3C stays inside the data.
    if (!image.starts_with("MZ") || size < kSignatureLink + sizeof(uint32_t)) return false;
    const size_t offset = qFromLittleEndian<uint32_t>(data + kSignatureLink);
    // The offset comes from the data and can exceed the size, for which substr would throw, hence
    // the order. With size 100 and offset 98, two bytes remain and the comparison fails.
    return offset < size && image.substr(offset).starts_with(kSignature);
}

}  // namespace nrt
