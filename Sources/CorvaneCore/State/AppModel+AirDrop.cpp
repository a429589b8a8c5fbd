// The files staged for AirDrop.
#include "AppModel.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

using namespace Qt::StringLiterals;

namespace {

const QString airDropIdle = u"Drop files here to AirDrop them."_s;

// The token comes by value, taken while the model still lives, because the model may be gone by
// the time the dialog closes.
QCoro::Task<void> stageChosenFile(AppModel *model, LivenessToken alive)
{
    FilePanel panel;
    const std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(panel);
    // Liveness is tested before the model is touched; a dialog closed without a choice stages
    // nothing.
    if (!alive || !chosen)
        co_return;
    model->addAirDropPending({*chosen});
}

} // namespace

void AppModel::addAirDropPending(const QList<QUrl> &urls)
{
    trace("addAirDropPending"_L1);
    const QList<QUrl> staged = airDropPending();
    QList<QUrl> added;
    for (const QUrl &url : urls) {
        if (!staged.contains(url))
            added.append(url);
    }
    // With nothing new, the list and its status line stay as they are.
    if (added.isEmpty())
        return;
    const QList<QUrl> pending = staged + added;
    setAirDropPending(pending);
    const qsizetype count = pending.size();
    // Counts the whole list, not just the additions: two staged and one new read "3 items ready to
    // send."
    setAirDropStatus(u"%1 item%2 ready to send."_s.arg(count).arg(count == 1 ? QString() : u"s"_s));
}

void AppModel::clearAirDropPending()
{
    trace("clearAirDropPending"_L1);
    setAirDropPending({});
    setAirDropStatus(airDropIdle);
}

void AppModel::openAirDropPicker()
{
    trace("openAirDropPicker"_L1);
    Async::detach(stageChosenFile(this, m_liveness.token()));
}
