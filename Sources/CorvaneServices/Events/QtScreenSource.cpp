#include "QtScreenSource.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

QtScreenSource::QtScreenSource(QObject *parent)
    : ScreenSource(parent)
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application)
        return;
    connect(application, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watch(screen);
        Q_EMIT screensChanged();
    });
    // Emitted while the screen is still listed; report once it is gone.
    connect(application, &QGuiApplication::screenRemoved, this, &ScreenSource::screensChanged, Qt::QueuedConnection);
    const auto all = QGuiApplication::screens();
    for (QScreen *screen : all)
        watch(screen);
}

void QtScreenSource::watch(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &ScreenSource::screensChanged);
}

QList<ScreenInfo> QtScreenSource::screens() const
{
    QList<ScreenInfo> result;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return result;
    const auto all = QGuiApplication::screens();
    for (const QScreen *screen : all) {
        QString name = screen->model().trimmed();
        const QString maker = screen->manufacturer().trimmed();
        if (!maker.isEmpty() && !name.startsWith(maker))
            name = name.isEmpty() ? maker : maker + u' ' + name;
        result.append({screen->name(), name.isEmpty() ? screen->name() : name});
    }
    return result;
}
