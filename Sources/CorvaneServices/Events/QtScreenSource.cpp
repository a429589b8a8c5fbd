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
        changeLater();
    });
    connect(application, &QGuiApplication::screenRemoved, this, &QtScreenSource::changeLater);
    const auto all = QGuiApplication::screens();
    for (QScreen *screen : all)
        watch(screen);
}

void QtScreenSource::watch(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &QtScreenSource::changeLater);
}

void QtScreenSource::changeLater()
{
    // One report for what the window system changed at once: a screen swapped for another
    // arrives as an addition and a removal, and the removed screen is still listed while its
    // removal is announced.
    if (m_changePending)
        return;
    m_changePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_changePending = false;
            Q_EMIT screensChanged();
        },
        Qt::QueuedConnection);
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

#include "moc_QtScreenSource.cpp"
#include "moc_ScreenSource.cpp"
