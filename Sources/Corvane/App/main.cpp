// The corvane executable: one instance per user; a later launch hands its corvane: links to
// the running one and ends.
#include "CorvaneApp.h"
#include "DesktopEntry.h"
#include "ForwardedLaunch.h"
#include "RendererChoice.h"
#include "SingleInstance.h"

#include <QtCore/QSocketNotifier>
#include <QtWidgets/QApplication>

#include <csignal>
#include <malloc.h>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

int signalPipe[2] = {-1, -1};

void forwardSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

/// SIGINT and SIGTERM end the application as "Quit Corvane" does, from the event loop.
void quitOnSignals(CorvaneApp &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
        // The session is ending: nobody is there to answer a warning.
        app.quit(false);
    });
    struct sigaction action {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace

int main(int argc, char *argv[])
{
    std::signal(SIGPIPE, SIG_IGN);
    // Large blocks (images, compiled views) come from the system and go back to it when freed.
    // Left to adjust itself, the allocator raises this threshold after each such block is
    // freed and then serves the next ones from the shared heap, whose pages stay held.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The panels need X11 placement; on a Wayland desktop they run through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Read before the platform takes it.
    const QByteArray startupId = qgetenv("DESKTOP_STARTUP_ID");

    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(u"com.corvane.native"_s);
    QGuiApplication::setApplicationDisplayName(u"Corvane"_s);
    QApplication::setQuitOnLastWindowClosed(false);

    const QList<QUrl> links = ForwardedLaunch::linksFromArguments(QCoreApplication::arguments().mid(1));
    SingleInstance instance;
    switch (instance.claim({links, startupId})) {
    case SingleInstance::Role::forwarded:
        return 0;
    case SingleInstance::Role::unanswered:
        // A second instance beside it would share its settings file.
        std::fprintf(stderr, "corvane: %s Not starting a second instance.\n", qPrintable(instance.errorString()));
        return 1;
    case SingleInstance::Role::failed:
        std::fprintf(stderr, "corvane: %s Starting without it.\n", qPrintable(instance.errorString()));
        break;
    case SingleInstance::Role::primary:
        break;
    }

    QString entryError;
    if (DesktopEntry::ensure(DesktopEntry::applicationsFolder(), QCoreApplication::applicationFilePath(), &entryError)
        == DesktopEntry::Result::failed)
        std::fprintf(stderr, "corvane: could not write the desktop entry for corvane: links: %s\n",
                     qPrintable(entryError));

    // Before any window is made.
    RendererChoice::apply();
    CorvaneApp app(instance);
    quitOnSignals(app);
    app.launch(links, startupId);
    return QApplication::exec();
}
