/*
 * Reads the screens and the pointer from Qt on every query and flips them into y-up coordinates
 * round the primary screen's bottom edge. Nothing is cached, so screensChanged only tells
 * listeners to ask again.
 */
#include "QtPanelScreenSource.h"
#include "ScreenCoordinates.h"

#include "CorvaneModels/Geometry/StableDisplayID.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

QtPanelScreenSource::QtPanelScreenSource(QObject *parent)
    : PanelScreenSource(parent)
{
    // Screens connected before this object existed raise no screenAdded for it, so they are
    // watched here.
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watch(screen);
        emit screensChanged();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &PanelScreenSource::screensChanged);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &PanelScreenSource::screensChanged);
}

void QtPanelScreenSource::watch(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &PanelScreenSource::screensChanged);
    connect(screen, &QScreen::availableGeometryChanged, this, &PanelScreenSource::screensChanged);
}

QList<PanelScreen> QtPanelScreenSource::screens() const
{
    const qreal bottom = primaryBottom();
    QList<PanelScreen> result;
    for (const QScreen *screen : QGuiApplication::screens()) {
        PanelScreen panelScreen;
        // With the primary bottom at 1080, a Qt rectangle at y 0 and 1040 tall lands at y 40.
        panelScreen.frame = flipScreenRect(screen->geometry(), bottom);
        panelScreen.visibleFrame = flipScreenRect(screen->availableGeometry(), bottom);
        panelScreen.displayID =
            stableDisplayID(screen->name(), screen->manufacturer(), screen->model(), screen->serialNumber());
        result.append(panelScreen);
    }
    return result;
}

std::optional<int> QtPanelScreenSource::mainScreenIndex() const
{
    const int index = QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen());
    // indexOf() gives -1 when there is no primary screen.
    return index < 0 ? std::nullopt : std::optional<int>(index);
}

QPointF QtPanelScreenSource::pointerLocation() const
{
    return flipScreenPoint(QCursor::pos(), primaryBottom());
}

qreal QtPanelScreenSource::primaryBottom() const
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    // Adds y and height because QRect::bottom() lies one less than the true edge.
    return primary ? primary->geometry().y() + primary->geometry().height() : 0;
}

#include "moc_QtPanelScreenSource.cpp"
