// The second process of the channel's tests: the library in a fake application. It runs commands, which come as lines
// of its input or through the channel, as members of the late-bound object `Selection`. It ends with its input, never
// having been detached, and fails if an entry was called that it does not serve.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <iostream>

#include "platform/main_thread.h"
#include "platform/synchronization.h"
#include "runtime/qt_text.h"
#include "tests/support/fake_host.h"

namespace {

struct Application : FakeHost {
    Application() {
        host.Link(IJSApiHost::ShellService, shell);
        shell.Serve(CallOnMainThread, [this](std::function<void()> function) {
            QMetaObject::invokeMethod(
                qApp, [this, function] { function(), ++postsRun; }, Qt::QueuedConnection);
        });
        application.Serve<10>([this](IUnknown** activeCell) { return *activeCell = range.HandOut(), S_OK; });
        application.Serve<44>([this](LCID, IUnknown** selection) { return *selection = commands.HandOut(), S_OK; });
        application.Serve<77>([this](BSTR* text) { return *text = Bstr(caption).Detach(), S_OK; });
        application.Serve<78>([this](BSTR text) { return caption = BstrView(text), S_OK; });
        range.Serve<70>([this](IUnknown** its) { return *its = font.HandOut(), S_OK; });
        range.Serve<182>([this](LCID, VARIANT* value) { return VariantCopy(value, &cell); });
        range.Serve<183>([this](LCID, VARIANT value) { return VariantCopy(&cell, &value); });

        // Every name is the one member, which runs the command of that name. There is no default member.
        commands.Answers(IDispatch::kIid).Serve<5>([this](const IID&, char16_t** names, uint32_t, LCID, DISPID* id) {
            return command = ToQString(names[0]), *id = kCommand, S_OK;
        });
        commands.Serve<6>([this](DISPID id, const IID&, LCID, uint16_t, DISPPARAMS*, VARIANT* result) {
            if (id != kCommand) return DISP_E_MEMBERNOTFOUND;
            return *result = IntegerVariant(Run(command)), S_OK;
        });
    }

    // Answers how many references to its objects are out.
    int32_t Run(QString line) {
        if (line.startsWith("connect ")) service->ConnectIde(WideView(line.section(' ', 1)).data());
        if (line == "detach") service->Detach();
        if (line == "attach") InitJsApiHostService(host.As<IJSApiHost>());
        if (line == "throw") throw std::runtime_error("a failure inside the application");
        if (line == "pump") RunNextPost();
        return static_cast<int32_t>(application.References() + range.References() + font.References() +
                                    commands.References() - 4);
    }

    // As a member does that shows a dialog.
    void RunNextPost() {
        const UniqueHandle pumping(CreateEventW(nullptr, false, false, u"pumping"));
        SetEvent(pumping.get());
        for (const int before = postsRun; postsRun == before;) qApp->processEvents(QEventLoop::WaitForMoreEvents);
    }

    static constexpr DISPID kCommand = 1;

    FakeObject shell, range, font, commands;
    nwf::NComVariant cell;
    std::u16string caption;
    QString command;
    int postsRun = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication qt(argc, argv);
    static Application& application = *new Application;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [] {
        std::string line;
        if (!std::getline(std::cin, line)) return QCoreApplication::quit();
        std::cout << application.Run(QString::fromStdString(line)) << std::endl;
    });
    QCoreApplication::exec();
    return testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
