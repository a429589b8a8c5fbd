#include "KeepAwakeService.h"

#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QPointer>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCall>
#include <QtDBus/QDBusPendingReply>

#include <QCoro/QCoroDBusPendingReply>
#include <QCoro/QCoroSignal>

#include <chrono>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcKeepAwake, "KeepAwake")

namespace {

const QString service = u"org.freedesktop.ScreenSaver"_s;
const QString path = u"/org/freedesktop/ScreenSaver"_s;
const QString interface = u"org.freedesktop.ScreenSaver"_s;

} // namespace

KeepAwakeService::KeepAwakeService(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
}

KeepAwakeService::~KeepAwakeService()
{
    stop();
}

QCoro::Task<bool> KeepAwakeService::start()
{
    if (m_cookie != 0)
        co_return true;
    if (m_starting) {
        const std::optional<bool> held = co_await qCoro(this, &KeepAwakeService::startFinished, std::chrono::seconds(30));
        co_return held.value_or(false);
    }

    m_starting = true;
    m_stopRequested = false;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, u"Inhibit"_s);
    call << u"Corvane"_s << u"Corvane Keep Awake"_s;
    QPointer<KeepAwakeService> self(this);
    const QDBusPendingReply<uint> reply = co_await QDBusPendingReply<uint>(m_bus.asyncCall(call));
    if (!self)
        co_return false;
    m_starting = false;

    uint cookie = 0;
    if (reply.isError())
        qCInfo(lcKeepAwake) << "screen saver refused to stay awake:" << reply.error().message();
    else
        cookie = reply.value();

    if (cookie != 0 && m_stopRequested) {
        release(cookie); // stopped while the request was under way
        cookie = 0;
    }
    m_cookie = cookie;
    Q_EMIT startFinished(m_cookie != 0);
    co_return m_cookie != 0;
}

void KeepAwakeService::stop()
{
    if (m_starting)
        m_stopRequested = true;
    if (m_cookie == 0)
        return;
    release(m_cookie);
    m_cookie = 0;
}

bool KeepAwakeService::isActive() const
{
    return m_cookie != 0;
}

void KeepAwakeService::release(uint cookie)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, u"UnInhibit"_s);
    call << cookie;
    m_bus.asyncCall(call);
}
