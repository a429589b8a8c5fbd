#pragma once

#include "AgentHookCenter.h"

#include "CorvanePlatform/Concurrency/SleepClock.h"
#include "CorvaneServices/Secrets/InMemorySecretBackend.h"
#include "CorvaneServices/Secrets/SecretCache.h"

/// What a placeholder centre keeps its (never made) token in; built before the centre.
struct NullAgentHookCenterStore {
    InMemorySecretBackend backend;
    SecretCache cache;
};

/// Stands in for the hook centre where no server may run (tests of the model): it keeps the
/// flag, listens nowhere and holds no session.
class NullAgentHookCenter final : private NullAgentHookCenterStore, public AgentHookCenter
{
public:
    NullAgentHookCenter()
        : AgentHookCenter(backend, cache, SleepClock::system(), [] { return QDateTime::currentDateTimeUtc(); }, QString())
    {
    }

    [[nodiscard]] bool isEnabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }

private:
    bool m_enabled = false;
};
