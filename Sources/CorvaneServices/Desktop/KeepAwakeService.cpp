#include "KeepAwakeService.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Bus/DBusCall.h"
#include "CorvaneServices/Bus/ScreenSaver.h"

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcKeepAwake, "KeepAwake")

namespace {

QCoro::Task<void> uninhibit(QDBusConnection bus, uint cookie)
{
    QVariantList arguments{cookie};
    const DBusResult<DBusDone> done = co_await DBusCall::call<DBusDone>(std::move(bus), ScreenSaver::target,
                                                                        u"UnInhibit"_s, std::move(arguments));
    if (!done)
        qCInfo(lcKeepAwake) << "screen saver did not take back the inhibition:" << done.error().message;
}

} // namespace

/// The answer of one start, for the starts that joined it; outlives the service if need be.
struct KeepAwakeService::PendingStart {
    OneShotEvent answered;
    bool held = false;
};

KeepAwakeService::KeepAwakeService(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
}

KeepAwakeService::~KeepAwakeService()
{
    // The start under way sees the service gone and releases what arrives; starts that joined
    // it hear "not held" from it.
    m_liveness.end();
    stop();
}

QCoro::Task<bool> KeepAwakeService::start()
{
    if (m_cookie != 0)
        co_return true;
    if (m_pending) {
        // A start after a stop wants the inhibition after all: keep what arrives.
        m_stopRequested = false;
        const std::shared_ptr<PendingStart> pending = m_pending;
        co_await pending->answered.wait();
        co_return pending->held;
    }

    const LivenessToken alive = m_liveness.token();
    const auto pending = std::make_shared<PendingStart>();
    m_pending = pending;
    m_stopRequested = false;
    const QDBusConnection bus = m_bus; // the answer may find the service gone
    QVariantList arguments{u"Corvane"_s, u"Corvane Keep Awake"_s};
    const DBusResult<uint> reply = co_await DBusCall::call<uint>(bus, ScreenSaver::target, u"Inhibit"_s, arguments);

    uint cookie = 0;
    if (!reply)
        qCInfo(lcKeepAwake) << "screen saver refused to stay awake:" << reply.error().message;
    else
        cookie = *reply;

    if (!alive) {
        // Nobody is left to stop it: the computer would stay awake until Corvane quits.
        if (cookie != 0)
            release(bus, cookie);
        pending->answered.set();
        co_return false;
    }
    m_pending.reset();
    if (cookie != 0 && m_stopRequested) {
        release(bus, cookie); // stopped while the request was under way
        cookie = 0;
    }
    m_cookie = cookie;
    pending->held = cookie != 0;
    pending->answered.set();
    co_return cookie != 0;
}

void KeepAwakeService::stop()
{
    if (m_pending)
        m_stopRequested = true;
    if (m_cookie == 0)
        return;
    release(m_bus, m_cookie);
    m_cookie = 0;
}

bool KeepAwakeService::isActive() const
{
    return m_cookie != 0;
}

void KeepAwakeService::release(const QDBusConnection &bus, uint cookie)
{
    // Nothing waits for the answer: the service may be gone when it comes.
    Async::detach(uninhibit(bus, cookie));
}

#include "moc_KeepAwakeService.cpp"
