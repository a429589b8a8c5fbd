// The background load of every stored credential, so start-up never waits for the keyring,
// and the hand-over of what it found.
#include "AppModel.h"

#include "CorvaneCore/Schedule/RefreshDispatch.h"
#include "CorvanePlatform/Concurrency/NextTurn.h"

using namespace Qt::StringLiterals;

void AppModel::loadSecretsInBackground()
{
    trace("loadSecretsInBackground"_L1);
    m_secretsLoad = TaskHandle::start([this](CancellationToken token) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        // Creation finishes before the first read.
        co_await NextTurn();
        if (!alive || token.isCancelled())
            co_return;
        // Every credential once, feature by feature in the list's order, only to fill the
        // cache: what is found stays there and nowhere else.
        for (Feature *feature : m_features.features()) {
            co_await feature->readStoredSecrets();
            if (!alive || token.isCancelled())
                co_return;
        }
        applyLoadedSecrets();
        m_secretsReady.set();
    });
}

void AppModel::applyLoadedSecrets()
{
    trace("applyLoadedSecrets"_L1);
    m_secretsLoaded = true;
    // Served from the cache the load has just filled.
    m_features.forEach([](Feature &feature) { feature.applyStoredSecrets(); });
    refreshAll();
    m_refresh->refreshAfterCredentials();
}

QCoro::Task<void> AppModel::awaitSecrets()
{
    co_await m_secretsReady.wait();
}
