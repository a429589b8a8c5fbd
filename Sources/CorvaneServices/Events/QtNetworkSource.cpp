#include "QtNetworkSource.h"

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

void QtNetworkSource::start()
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
