// corvane-widgets: shows Corvane's six desktop widgets from the snapshot the application
// publishes, until the session ends. One program per snapshot folder; a second start ends at
// once.
#include "Corvane/Widgets/DesktopWidgetState.h"
#include "Corvane/Widgets/DesktopWidgetWindow.h"
#include "Corvane/Widgets/WidgetFamilyChoices.h"
#include "Corvane/Widgets/WidgetClock.h"
#include "Corvane/Widgets/WidgetHost.h"

#include "CorvaneModels/Widget/WidgetSnapshotStore.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QLockFile>
#include <QtCore/QStandardPaths>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtQml/QQmlEngine>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // The desktop layer and every-workspace placement are X11's; on a Wayland desktop the
    // widgets run through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"corvane-widgets"_s);
    QGuiApplication::setDesktopFileName(u"corvane-widgets"_s);
    QGuiApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Corvane's desktop widgets."_s);
    parser.addHelpOption();
    const QCommandLineOption directoryOption(u"directory"_s, u"Read the snapshot from <folder>."_s, u"folder"_s);
    parser.addOption(directoryOption);
    parser.process(app);
    const QString directory = QDir::cleanPath(
        parser.isSet(directoryOption) ? QDir().absoluteFilePath(parser.value(directoryOption))
                                      : WidgetSnapshotStore::directory());

    // One set of widgets per folder, however often the program is started.
    const QByteArray key = QCryptographicHash::hash(directory.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    QLockFile lock(runtime + u"/corvane-widgets-"_s + QString::fromLatin1(key) + u".lock"_s);
    lock.setStaleLockTime(0);
    if (!lock.tryLock()) {
        std::fprintf(stderr, "corvane-widgets already shows the widgets of %s\n", qPrintable(directory));
        return 0;
    }

    // The sizes the user picked; outlives the widgets that use it.
    SettingsStore settings(WidgetFamilyChoices::defaultFilePath());
    WidgetFamilyChoices choices(settings);
    WidgetHost host(directory, WidgetClock::system());
    QQmlEngine engine;
    std::vector<std::unique_ptr<DesktopWidgetWindow>> windows;
    QList<DesktopWidgetWindow *> placed;
    for (const WidgetDescription &widget : WidgetDescription::all()) {
        DesktopWidgetState *state = host.state(widget.kind);
        choices.follow(widget.kind, state);
        QObject::connect(state, &DesktopWidgetState::openRequested, &app,
                         [](const QUrl &link) { QDesktopServices::openUrl(link); });
        windows.push_back(std::make_unique<DesktopWidgetWindow>(widget.kind, state, &engine));
        placed.append(windows.back().get());
    }
    host.start();
    const auto arrange = [&placed] {
        if (QScreen *screen = QGuiApplication::primaryScreen())
            DesktopWidgetWindow::arrange(placed, screen->availableGeometry());
    };
    arrange();
    // A widget that changes size moves the others along its column.
    for (const WidgetDescription &widget : WidgetDescription::all())
        QObject::connect(host.state(widget.kind), &DesktopWidgetState::familyChanged, &app, arrange);
    for (DesktopWidgetWindow *window : placed)
        window->show();
    return QGuiApplication::exec();
}
