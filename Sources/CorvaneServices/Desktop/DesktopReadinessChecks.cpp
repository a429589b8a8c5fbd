/*
 * Gathers a readiness report by asking both buses which names they know and then looking for a
 * tray. The steps run one after another, each awaited, and a call that fails leaves its part of
 * the report at the default instead of ending the check. The tray comes last because its X11
 * fallback is needed only when no StatusNotifier host is registered.
 */
#include "DesktopReadinessChecks.h"

#include "XEmbedTray.h"

#include "CorvanePlatform/Concurrency/ApplicationPool.h"
#include "CorvaneServices/Bus/DBusCall.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const DBusTarget busRegistry{u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s, u"org.freedesktop.DBus"_s};
const DBusTarget statusNotifierWatcher{u"org.kde.StatusNotifierWatcher"_s, u"/StatusNotifierWatcher"_s,
                                       u"org.kde.StatusNotifierWatcher"_s};
const DBusProperty<bool> hostRegistered{u"IsStatusNotifierHostRegistered"_s};
const QString secretServiceName = u"org.freedesktop.secrets"_s;
const QString geoClueName = u"org.freedesktop.GeoClue2"_s;
const QLatin1StringView playerPrefix("org.mpris.MediaPlayer2.");

/// The names that answer on `bus` now, and, with `activatable`, also those the bus would start.
QCoro::Task<QStringList> busNames(QDBusConnection bus, bool activatable)
{
    // A running service that can also be activated is listed twice; this does no harm, as the
    // callers only test whether a name is present. A failed call adds nothing, so an unreachable
    // bus gives an empty list.
    QStringList names;
    QStringList methods{u"ListNames"_s};
    if (activatable)
        methods.append(u"ListActivatableNames"_s);
    for (const QString &method : methods) {
        const DBusResult<QStringList> listed = co_await DBusCall::call<QStringList>(bus, busRegistry, method);
        if (listed)
            names += *listed;
    }
    co_return names;
}

} // namespace

DesktopReadinessChecks::DesktopReadinessChecks(QDBusConnection sessionBus, QDBusConnection systemBus, bool x11Session)
    : m_sessionBus(std::move(sessionBus))
    , m_systemBus(std::move(systemBus))
    , m_x11Session(x11Session)
{
}

bool DesktopReadinessChecks::isX11Session(const QString &platformName, const QByteArray &sessionType)
{
    // Both tests are needed: an application on the xcb plugin can run through XWayland inside a
    // Wayland session, where the plugin name alone would suggest X11.
    return platformName == "xcb"_L1 && sessionType.toLower() != "wayland";
}

QCoro::Task<ReadinessReport> DesktopReadinessChecks::check()
{
    // Copies, so nothing of this object is touched once the first answer is awaited.
    const QDBusConnection session = m_sessionBus;
    const QDBusConnection system = m_systemBus;
    ReadinessReport report;
    report.x11Session = m_x11Session;

    const QStringList sessionNames = co_await busNames(session, true);
    report.keyring = sessionNames.contains(secretServiceName);
    // A player's name carries a suffix of its own after the prefix, so the bare prefix does not
    // count as a player.
    report.mediaPlayer = std::any_of(sessionNames.cbegin(), sessionNames.cend(), [](const QString &name) {
        return name.startsWith(playerPrefix) && name.size() > playerPrefix.size();
    });
    const QStringList systemNames = co_await busNames(system, true);
    report.geoClue = systemNames.contains(geoClueName);
    const DBusResult<bool> host = co_await DBusCall::get(session, statusNotifierWatcher, hostRegistered);
    // The result is tested before its value: without a watcher the call fails, and that is treated
    // like a watcher that has no host.
    if (host && *host) {
        report.tray = TrayProtocol::statusNotifierItem;
    } else if (report.x11Session) {
        // The display query runs on a pool thread, so the GUI thread is not held up while it is
        // answered.
        const bool embedded = co_await QtConcurrent::run(ApplicationPool::current(), &XEmbedTray::isManaged);
        if (embedded)
            report.tray = TrayProtocol::xembed;
    }
    co_return report;
}
