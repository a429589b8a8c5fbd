#include "CorvaneApp.h"

#include "FileDialogPanel.h"
#include "SingleInstance.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneCore/State/PlatformAppModelFactory.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Events/LogindSessionSource.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtDBus/QDBusConnection>
#include <QtQml/QQmlComponent>
#include <QtQuick/QQuickWindow>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcLaunch, "App")

CorvaneApp::CorvaneApp(SingleInstance &instance, QObject *parent)
    : QObject(parent)
    , m_firstViews(NotchPanelControllerFactory::askForFirstViews(m_engine))
    , m_shell(*(m_model = AbstractAppModel::create(std::make_unique<PlatformAppModelFactory>(m_firstFrame))))
    , m_panels(*m_model, m_shell, m_engine)
    , m_menus(m_shell, m_shell)
    , m_dashboard(m_engine, m_menus, m_model->defaults(), m_model.get())
    , m_deferredDashboard(m_dashboard)
    , m_session(std::make_unique<LogindSessionSource>(QDBusConnection::systemBus(), QDBusConnection::sessionBus()))
    , m_delegate(m_shell, m_shell, m_panels, m_screens, m_deferredDashboard, m_session.get())
    , m_tray(m_menus)
{
    // Every file picker of the model and the views goes through this one runner.
    ImageConverterService::setPanelRunner(&FileDialogPanel::run);
    connect(&m_menus, &ShellMenuModel::quitRequested, this, [this] { quit(); });
    connect(&instance, &SingleInstance::launched, this, [this](const ForwardedLaunch &launch) {
        if (launch.urls.isEmpty())
            m_delegate.applicationShouldHandleReopen(launch.startupId);
        else
            m_delegate.openUrls(launch.urls, launch.startupId);
    });
}

CorvaneApp::~CorvaneApp()
{
    ImageConverterService::setPanelRunner({});
}

void CorvaneApp::launch(const QList<QUrl> &links, const QByteArray &startupId)
{
    m_session->start();
    m_delegate.applicationDidFinishLaunching();
    m_firstViews.clear();

    if (!links.isEmpty())
        m_delegate.openUrls(links, startupId);
    // What nobody sees at once waits for the notch's first frame; the keyring and the network
    // first, before the Dashboard is made.
    connect(&m_deferredDashboard, &DeferredDashboardWindow::firstFrameShown, this, [this] { m_firstFrame.open(); },
            Qt::SingleShotConnection);
    connect(&m_deferredDashboard, &DeferredDashboardWindow::releasedNow, this, &CorvaneApp::finishLaunchAfterFirstFrame,
            Qt::SingleShotConnection);
    m_deferredDashboard.releaseAfterFirstFrame(shownPanelWindows());
}

void CorvaneApp::finishLaunchAfterFirstFrame()
{
    // The Corvane icon goes into the tray first, the lyric icon after it: trays place icons in
    // the order they come, and a right click then finds the same menu in the same place.
    m_tray.show();
    m_delegate.applicationDidShowFirstFrame();
    // The Settings scene: declared with the application, shown by no command.
    QQmlComponent settings(&m_engine, QUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/SettingsWindow.qml"_s));
    m_settingsWindow.reset(qobject_cast<QQuickWindow *>(settings.createWithInitialProperties(
        {{u"visible"_s, false}, {u"features"_s, QVariant::fromValue(m_model->features())}})));
    if (m_settingsWindow)
        QQmlEngine::setObjectOwnership(m_settingsWindow.get(), QQmlEngine::CppOwnership);
    qCDebug(lcLaunch) << "launch complete";
}

QList<QQuickWindow *> CorvaneApp::shownPanelWindows() const
{
    QList<QQuickWindow *> windows;
    const auto &controllers = m_delegate.panelControllers();
    if (controllers.empty())
        return windows;
    const QSet<qint64> numbers = controllers.front()->ownedWindowNumbers();
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (quick && quick->isVisible() && numbers.contains(qint64(quick->winId())))
            windows.append(quick);
    }
    return windows;
}

void CorvaneApp::quit(bool askFirst)
{
    if (m_quitting || (askFirst && m_model->quitHeld()))
        return;
    m_quitting = true;
    m_delegate.applicationWillTerminate();
    m_dashboard.saveFrame();
    m_model->defaults().flush();
    QCoreApplication::quit();
}

#include "moc_CorvaneApp.cpp"
