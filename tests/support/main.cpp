#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // Static, so that it is removed only after the library's exit-time destructors have run.
    static const QTemporaryDir sandbox;
    if (!sandbox.isValid()) return EXIT_FAILURE;
    for (const char* variable : {"HOME", "TMPDIR", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = sandbox.filePath(variable);
        QDir().mkdir(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(folder));
    }

    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
