/*
 * Feeds the base's state from Qt's network information. Both constructors lead to follow(), at
 * once or when the gate opens; it finds a backend, takes its present answer and then listens for
 * changes. Name lookups are connected last and go to the base, which corrects that answer.
 */
#include "SystemNetworkReachability.h"

#include "NameLookups.h"

#include "CorvanePlatform/Concurrency/FirstFrameGate.h"
#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QStringList>

CORVANE_LOGGING_CATEGORY(lcReachability, "Reachability")

using namespace Qt::StringLiterals;

SystemNetworkReachability::SystemNetworkReachability(QObject *parent)
    : NetworkReachability(parent)
{
    follow();
}

SystemNetworkReachability::SystemNetworkReachability(FirstFrameGate &firstFrame, QObject *parent)
    : NetworkReachability(parent)
{
    // Set before the gate is asked, so holdsFetches() is true meanwhile, and pending cannot
    // overwrite an answer from a gate that calls back at once.
    setState(State::pending);
    firstFrame.whenOpen(this, [this] { follow(); });
}

void SystemNetworkReachability::follow()
{
    QNetworkInformation *information = QNetworkInformation::instance();
    for (const QString &backend : {u"networkmanager"_s, u"glib"_s}) {
        // An instance already there is used as it is; otherwise loading stops at the first backend
        // that works.
        if (information)
            break;
        if (QNetworkInformation::loadBackendByName(backend))
            information = QNetworkInformation::instance();
    }
    if (!information
        || !information->supports(QNetworkInformation::Feature::Reachability)) {
        qCInfo(lcReachability) << "no network information backend: failed feeds back off on a timer";
        setState(State::unknown);
        return;
    }
    // The signal tells only of changes, so the present value is read first.
    setState(stateOf(information->reachability()));
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) { setState(stateOf(reachability)); });
    connect(&NameLookups::instance(), &NameLookups::lookedUp, this, &NetworkReachability::noteNameLookup);
}

NetworkReachability::State SystemNetworkReachability::stateOf(QNetworkInformation::Reachability reachability)
{
    switch (reachability) {
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
        return State::offline;
    case QNetworkInformation::Reachability::Online:
        return State::online;
    // A local network may still reach the internet through a proxy the system does not see.
    case QNetworkInformation::Reachability::Site:
    // Both end as unknown, which does not hold fetches back.
    case QNetworkInformation::Reachability::Unknown:
        break;
    }
    return State::unknown;
}

#include "moc_SystemNetworkReachability.cpp"
