// The background load of every stored credential, so start-up never waits for the keyring,
// and the hand-over of what it found.
#include "AppModel.h"

#include "AppModelFactory.h"
#include "CorvanePlatform/Concurrency/NextTurn.h"

using namespace Qt::StringLiterals;

void AppModel::loadSecretsInBackground()
{
    trace("loadSecretsInBackground"_L1);
    const bool loadClips = m_moduleCatalogue->isModuleVisible(ModuleID::clipboardHistory);
    m_secretsLoad = TaskHandle::start([this, loadClips](CancellationToken token) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        // Creation finishes before the first read.
        co_await NextTurn();
        if (!alive || token.isCancelled())
            co_return;
        // Every credential once, in a fixed order, only to fill the cache: what is found stays
        // there and nowhere else.
        using Read = QCoro::Task<void> (*)(AppModel &);
        const Read reads[] = {
            [](AppModel &model) { return model.m_delivery->readStoredSecrets(); },
            [](AppModel &model) { return model.m_clickUp->readStoredSecrets(); },
            [](AppModel &model) { return model.m_stores->readStoredSecrets(); },
            [](AppModel &model) { return model.m_analytics->readStoredSecrets(); },
            [](AppModel &model) { return model.m_revenue->readStoredPolarToken(); },
            [](AppModel &model) { return model.m_cloudflare->readStoredSecrets(); },
            [](AppModel &model) { return model.m_smartHome->readStoredSecrets(); },
            [](AppModel &model) { return model.m_revenue->readStoredMetaAdsToken(); },
        };
        for (const Read read : reads) {
            co_await read(*this);
            if (!alive || token.isCancelled())
                co_return;
        }
        std::optional<QList<ClipboardClip>> clips;
        if (loadClips) {
            QList<ClipboardClip> loaded = co_await m_clipboard->readStoredHistory();
            if (!alive || token.isCancelled())
                co_return;
            clips = std::move(loaded);
        }
        applyLoadedSecrets(clips);
        m_secretsReady.set();
    });
}

void AppModel::applyLoadedSecrets(const std::optional<QList<ClipboardClip>> &clips)
{
    trace("applyLoadedSecrets"_L1);
    m_secretsLoaded = true;
    // Served from the cache the load has just filled.
    m_delivery->applyStoredCredentials();
    m_clickUp->applyStoredSecrets();
    m_cloudflare->applyStoredSecrets();
    m_smartHome->applyStoredSecrets();
    m_revenue->applyStoredSecrets();

    if (clips)
        m_clipboard->applyStoredHistory(*clips);

    refreshAll();
    m_delivery->refreshDelivery();
}

QCoro::Task<void> AppModel::awaitSecrets()
{
    co_await m_secretsReady.wait();
}
