/*
 * Sends notifications over a D-Bus proxy and awaits each reply in a coroutine. Every failure,
 * whether an error reply or an answer of the wrong shape, ends as an empty optional, so callers
 * have one case to handle.
 */
#include "DesktopNotifications.h"

#include "NotificationsInterface.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingReply>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView serverName{"org.freedesktop.Notifications"};
constexpr QLatin1StringView serverPath{"/org/freedesktop/Notifications"};

} // namespace

DesktopNotifications::DesktopNotifications(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_server(std::make_unique<OrgFreedesktopNotificationsInterface>(serverName, serverPath, bus))
{
    m_server->setTimeout(static_cast<int>(callTimeout.count()));
}

DesktopNotifications::~DesktopNotifications() = default;

QCoro::Task<std::optional<quint32>> DesktopNotifications::notify(QString summary, QString body, quint32 replaces,
                                                                 bool silent)
{
    // The hint is left out, not sent as false, when sound is wanted, which leaves the choice to
    // the server.
    QVariantMap hints;
    if (silent)
        hints.insert(QStringLiteral("suppress-sound"), true);
    // The server may take its time; the proxy's reply is kept by the call, not by this object.
    QDBusPendingCall pending =
        m_server->Notify(appName, replaces, QString(), summary, body, QStringList(), hints, -1);
    const QDBusMessage answer = co_await pending;
    // A timeout also arrives here, as an error message, once callTimeout has passed.
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        co_return std::nullopt;
    // toUInt() gives 0 on failure, so `ok` is what tells a bad answer apart.
    bool ok = false;
    const quint32 id = answer.arguments().constFirst().toUInt(&ok);
    if (!ok)
        co_return std::nullopt;
    co_return id;
}

#include "moc_DesktopNotifications.cpp"
