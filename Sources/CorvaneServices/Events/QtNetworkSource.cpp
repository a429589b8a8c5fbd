#include "QtNetworkSource.h"

#include "CorvanePlatform/Concurrency/FirstFrameGate.h"

#include <QtCore/QMetaObject>
#include <QtNetwork/QNetworkInformation>

namespace {

void report(NetworkSource *source, QNetworkInformation::Reachability reachability)
{
    if (reachability == QNetworkInformation::Reachability::Unknown)
        return;
    Q_EMIT source->pathUpdated(reachability == QNetworkInformation::Reachability::Online);
}

} // namespace

QtNetworkSource::QtNetworkSource(FirstFrameGate &firstFrame, QObject *parent)
    : NetworkSource(parent)
    , m_firstFrame(&firstFrame)
{
}

void QtNetworkSource::start()
{
    if (m_firstFrame)
        m_firstFrame->whenOpen(this, [this] { follow(); });
    else
        follow();
}

void QtNetworkSource::follow()
{
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    auto *information = QNetworkInformation::instance();
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) { report(this, reachability); });
    // The current state soon after start, as a first update.
    QMetaObject::invokeMethod(
        this, [this] { report(this, QNetworkInformation::instance()->reachability()); }, Qt::QueuedConnection);
}

#include "moc_QtNetworkSource.cpp"
#include "moc_NetworkSource.cpp"
