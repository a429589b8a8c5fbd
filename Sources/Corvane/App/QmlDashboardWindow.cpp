#include "QmlDashboardWindow.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "DashboardFrame.h"
#include "ShellMenuModel.h"

#include "CorvaneDashboardUI/Frame/DashboardCommandMenus.h"
#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>

#include <malloc.h>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcDashboard, "Dashboard")

QmlDashboardWindow::QmlDashboardWindow(QQmlEngine &engine, ShellMenuModel &menus, SettingsStore &settings,
                                       AbstractAppModel *model, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_menus(menus)
    , m_settings(settings)
    , m_navigation(new DashboardNavigation(this))
    , m_commandMenus(new DashboardCommandMenus(this))
{
    m_navigation->setFeatures(model ? model->features() : nullptr);
}

QmlDashboardWindow::~QmlDashboardWindow()
{
    if (!m_window)
        return;
    // ~QWindow hides the window and so tells of it when it is half destroyed; its frame was
    // saved when it was closed or at quit.
    m_window->disconnect(this);
    delete m_window;
}

void QmlDashboardWindow::create()
{
    if (m_window)
        return;
    QQmlComponent component(&m_engine, QUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/DashboardWindow.qml"_s));
    m_commandMenus->setMenus(m_menus.mainMenusForQml());
    QObject *object = component.createWithInitialProperties({{u"commandMenus"_s, QVariant::fromValue(m_commandMenus)},
                                                            {u"navigation"_s, QVariant::fromValue(m_navigation)},
                                                            {u"visible"_s, false}});
    m_window = qobject_cast<QQuickWindow *>(object);
    if (!m_window) {
        qCCritical(lcDashboard).noquote() << "the Dashboard window could not be made:" << component.errorString();
        delete object;
        return;
    }
    QQmlEngine::setObjectOwnership(m_window, QQmlEngine::CppOwnership);

    connect(&m_menus, &ShellMenuModel::changed, m_window, [this] { m_commandMenus->setMenus(m_menus.mainMenusForQml()); });
    connect(m_window, SIGNAL(commandTriggered(QString)), this, SLOT(runCommand(QString)));

    QList<QRect> screens;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        screens.append(primary->availableGeometry());
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            screens.append(screen->availableGeometry());
    }
    const std::optional<QString> saved = m_settings.string(SettingKeys::dashboardFrame);
    m_normalFrame = DashboardFrame::initialFrame(saved ? DashboardFrame::decode(*saved) : std::nullopt, screens);
    m_previousNormalFrame = m_normalFrame;
    m_opensMaximized = saved && DashboardFrame::decodeMaximized(*saved);
    m_maximized = m_opensMaximized;
    m_window->setGeometry(m_normalFrame);
    for (const auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(m_window, changed, this, &QmlDashboardWindow::followNormalFrame);
    connect(m_window, &QWindow::windowStateChanged, this, [this] {
        const Qt::WindowStates states = m_window->windowStates();
        // The maximised frame came first and was taken for a normal one: the one before it is.
        if (states == Qt::WindowMaximized && m_normalFrame == m_window->geometry())
            m_normalFrame = m_previousNormalFrame;
        // Minimising may drop the maximised state: it is what coming back restores.
        if (!(states & Qt::WindowMinimized))
            m_maximized = states.testFlag(Qt::WindowMaximized);
        followNormalFrame();
    });
    // Closing hides the window: its frame is kept, then the window and its views go, since a
    // closed Dashboard is most of the application's memory. The page shown lives on in the
    // navigation, and the next request makes the window anew where it was.
    connect(m_window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible)
            return;
        saveFrame();
        // Not inside the window's own signal.
        QMetaObject::invokeMethod(this, &QmlDashboardWindow::releaseIfHidden, Qt::QueuedConnection);
    });
}

void QmlDashboardWindow::releaseIfHidden()
{
    if (!m_window || m_window->isVisible())
        return;
    m_window->disconnect(this);
    delete m_window;
    m_engine.collectGarbage();
    m_engine.trimComponentCache();
    // The freed views are spread over the heap; hand the free pages back to the system, once
    // now and once more after what their deletion left for later (deferred deletes, which were
    // posted before this call) is gone too.
    ::malloc_trim(0);
    QMetaObject::invokeMethod(this, [] { ::malloc_trim(0); }, Qt::QueuedConnection);
    qCDebug(lcDashboard) << "the closed Dashboard was released";
}

void QmlDashboardWindow::runCommand(const QString &id)
{
    m_menus.trigger(id);
}

void QmlDashboardWindow::bringToFront(const QByteArray &)
{
    create();
    if (!m_window)
        return;
    // QWindow::show() would also take a maximised window back to its normal frame.
    if (!m_window->isVisible()) {
        m_window->setWindowStates(m_opensMaximized ? Qt::WindowMaximized : Qt::WindowNoState);
        if (!m_opensMaximized) {
            connect(m_window, &QQuickWindow::frameSwapped, this, &QmlDashboardWindow::keepOnScreen,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        }
        m_window->setVisible(true);
    } else if (m_window->windowStates() & Qt::WindowMinimized) {
        m_window->setWindowStates(m_maximized ? Qt::WindowMaximized : Qt::WindowNoState);
    }
    m_window->raise();
    m_window->requestActivate();
}

void QmlDashboardWindow::followNormalFrame()
{
    if (!m_window || m_window->windowStates() != Qt::WindowNoState)
        return;
    const QRect frame = m_window->geometry();
    if (frame == m_normalFrame)
        return;
    m_previousNormalFrame = m_normalFrame;
    m_normalFrame = frame;
}

void QmlDashboardWindow::keepOnScreen()
{
    if (!m_window || !m_window->isVisible() || m_window->windowStates() != Qt::WindowNoState || !m_window->screen())
        return;
    // The saved frame fits the screen, but the title bar and borders come on top of it.
    const QRect outer = m_window->frameGeometry();
    const QRect kept = DashboardFrame::keptWithin(outer, m_window->screen()->availableGeometry());
    if (kept == outer)
        return;
    const QMargins margins = m_window->frameMargins();
    m_window->setGeometry(kept.marginsRemoved(margins));
    qCDebug(lcDashboard) << "the Dashboard was moved onto its screen:" << outer << "to" << kept;
}

void QmlDashboardWindow::saveFrame()
{
    if (!m_window)
        return;
    // A maximised window keeps the frame it goes back to; a minimised one what it was before.
    const bool maximized = m_window->windowStates() & Qt::WindowMinimized
        ? m_maximized
        : m_window->windowStates().testFlag(Qt::WindowMaximized);
    const QRect frame = m_window->windowStates() == Qt::WindowNoState ? m_window->geometry() : m_normalFrame;
    if (frame.width() >= DashboardFrame::minimumSize.width() && frame.height() >= DashboardFrame::minimumSize.height())
        m_settings.set(SettingKeys::dashboardFrame, DashboardFrame::encode(frame, maximized));
}

#include "moc_QmlDashboardWindow.cpp"
