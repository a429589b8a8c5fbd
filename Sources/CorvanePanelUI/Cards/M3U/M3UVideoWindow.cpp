/*
 * Makes one QML window on demand and reuses it for later pop-outs. show() calls make() while no
 * window exists, then hands over the feature and the title before bringing the window to the
 * front. The engine, window and feature are held through QPointers, which turn null when their
 * object is destroyed.
 */
#include "M3UVideoWindow.h"

#include "CorvaneFeatures/M3U/M3UFeature.h"

#include <QtCore/QLoggingCategory>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>

Q_LOGGING_CATEGORY(lcM3UVideoWindow, "com.corvane.native.M3UVideoWindow")

M3UVideoWindow::M3UVideoWindow(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
}

M3UVideoWindow::~M3UVideoWindow()
{
    delete m_window.data();
}

M3UVideoWindow *M3UVideoWindow::create(QQmlEngine *engine, QJSEngine *)
{
    return new M3UVideoWindow(engine);
}

QQuickWindow *M3UVideoWindow::window() const
{
    return m_window.data();
}

M3UFeature *M3UVideoWindow::m3u() const
{
    return m_m3u.data();
}

QQuickWindow *M3UVideoWindow::make()
{
    if (!m_engine)
        return nullptr;
    QQmlComponent component(m_engine);
    component.setData("import Corvane.PanelUI\nM3UVideoWindowView {}\n", QUrl());
    QObject *made = component.create();
    auto *window = qobject_cast<QQuickWindow *>(made);
    // Null when creation failed or the root is not a window; deleting `made` covers both, as
    // deleting null does nothing.
    if (!window) {
        qCWarning(lcM3UVideoWindow) << "The pop-out window could not be made:" << component.errorString();
        delete made;
        return nullptr;
    }
    // Keeps the QML engine from collecting the window; the destructor deletes it instead.
    QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    window->resize(640, 360);
    if (const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // An area of 1920 × 1040 at the origin has its center at (959, 519), so the window goes to
        // (639, 339).
        window->setPosition(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    return window;
}

void M3UVideoWindow::show(M3UFeature *m3u, const QString &title)
{
    if (!m_window) {
        m_window = make();
        if (!m_window)
            return;
        emit windowChanged();
    }
    if (m_m3u != m3u) {
        m_m3u = m3u;
        emit m3uChanged();
    }
    m_window->setTitle(title);
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

#include "moc_M3UVideoWindow.cpp"
