// AirDrop staging: the queue of files on the band, and the send this system cannot make.
#include "CorvaneFeatures/AirDrop/AirDropFeature.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Devices/AirDropService.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Set when clearing or removing leaves the queue empty.
const QString airDropIdle = u"Drop files here to AirDrop them."_s;

} // namespace

AirDropFeature::AirDropFeature(FeatureContext context, Choose choose, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_choose(std::move(choose))
    , m_state(new AirDropState(this))
{
}

AirDropFeature::~AirDropFeature()
{
    // Ends the tokens before any member goes, so a file panel still open at that moment finds
    // `alive` false and stages nothing.
    m_liveness.end();
}

void AirDropFeature::addAirDropPending(const QList<QUrl> &urls)
{
    m_context.traceOperation("addAirDropPending"_L1);
    const QList<QUrl> staged = m_state->airDropPending();
    QList<QUrl> added;
    for (const QUrl &url : urls) {
        if (!staged.contains(url))
            added.append(url);
    }
    // An empty list, or files that are all staged already, leaves both the queue and the status as
    // they are.
    if (added.isEmpty())
        return;
    const QList<QUrl> pending = staged + added;
    m_state->setAirDropPending(pending);
    const qsizetype count = pending.size();
    // Counts the whole queue, not just the new files: two staged and one added give "3 items ready
    // to send.", a single file "1 item ready to send."
    m_state->setAirDropStatus(u"%1 item%2 ready to send."_s.arg(count).arg(count == 1 ? QString() : u"s"_s));
}

void AirDropFeature::clearAirDropPending()
{
    m_context.traceOperation("clearAirDropPending"_L1);
    m_state->setAirDropPending({});
    m_state->setAirDropStatus(airDropIdle);
}

void AirDropFeature::openAirDropPicker()
{
    m_context.traceOperation("openAirDropPicker"_L1);
    Async::detach(stageChosenFile(m_liveness.token()));
}

QCoro::Task<void> AirDropFeature::stageChosenFile(LivenessToken alive)
{
    FilePanel panel;
    const std::optional<QUrl> chosen = co_await m_choose(panel);
    // A cancelled panel gives no URL and changes nothing. `alive` has to be tested before any
    // member is used.
    if (!alive || !chosen)
        co_return;
    // Goes the same way as a drop, so a file already staged is not added again and the status is
    // counted anew.
    addAirDropPending({*chosen});
}

void AirDropFeature::removeAirDropPending(const QUrl &url)
{
    m_context.traceOperation("removeAirDropPending"_L1);
    QList<QUrl> queue = m_state->airDropPending();
    // Takes out every equal URL; one that is not staged changes nothing in the queue.
    queue.removeAll(url);
    m_state->setAirDropPending(queue);
    if (queue.isEmpty())
        m_state->setAirDropStatus(airDropIdle);
}

void AirDropFeature::sendAirDropPending()
{
    m_context.traceOperation("sendAirDropPending"_L1);
    const QList<QUrl> pending = m_state->airDropPending();
    if (pending.isEmpty())
        return;
    // No sharing window comes up here, so the panels stay where they are and nothing is sent.
    if (AirDropService::send(pending)) {
        // Grows by files, not by sends: three staged files add 3.
        m_state->setAirDropCount(m_state->airDropCount() + pending.size());
        m_state->setAirDropPending({});
        return;
    }
    m_state->setAirDropStatus(AirDropService::unavailableMessage());
}

#include "moc_AirDropFeature.cpp"
