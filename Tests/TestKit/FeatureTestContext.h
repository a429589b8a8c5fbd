#pragma once

#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Secrets/InMemorySecretBackend.h"
#include "CorvaneServices/Secrets/SecretCache.h"

#include <QtCore/QStringList>

#include <chrono>
#include <memory>

/// What a feature is handed, on test parts: settings in memory, a manual clock with "now" tied
/// to it, an in-memory keyring, requests nobody answers (a test listens to them), and a trace
/// that collects the operations' names.
struct FeatureTestContext {
    std::unique_ptr<SettingsStore> settings = SettingsStore::inMemory();
    ManualClock clock;
    InMemorySecretBackend secrets;
    SecretCache secretCache;
    FeatureRequests requests;
    QStringList traced;

    /// The time the manual clock's origin stands for.
    static QDateTime origin() { return QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC); }

    [[nodiscard]] QDateTime now() const
    {
        return origin().addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(clock.now()).count());
    }

    [[nodiscard]] FeatureContext context()
    {
        return FeatureContext{
            .settings = *settings,
            .clock = clock,
            .secrets = secrets,
            .secretCache = secretCache,
            .requests = requests,
            .now = [this] { return now(); },
            .trace = [this](QLatin1StringView operation) { traced.append(operation); },
        };
    }
};
