#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Analytics/AnalyticsState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

class OneShotEvent;
class SettingsReader;

/// What the analytics feature is handed besides its context: where the figures are asked for
/// (an empty address fails every request at once) and the open panel of the key file.
struct AnalyticsServices {
    QUrl dataAPI; ///< the Analytics Data API
    QUrl token;   ///< the OAuth token endpoint of the service account
    /// Asks the user for a JSON key file; none when cancelled.
    std::function<QCoro::Task<std::optional<QUrl>>()> chooseKeyFile;
};

/// Web analytics (Google Analytics 4): the property ID, the service-account key kept in the
/// secret store alone, the refresh with its sentences, and disconnecting. The one writer of its
/// state; the analytics band and its editor section read the state and call these operations.
class AnalyticsFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(AnalyticsState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("analytics"); }
    /// Made from its services and the features it needs (AnalyticsFeature+Registration.cpp).
    [[nodiscard]] static AnalyticsFeature *make(FeatureBuild<AnalyticsFeature> &build);
    /// Its summary in each store loop's pass.
    [[nodiscard]] FeatureRefresh refreshes() override;

    /// How long the typing in the property field pauses before the refresh it asks for, seconds.
    static constexpr double typingPause = 1.0;

    /// `secretsRead` is set once the stored credentials have been read at start; every
    /// refresh waits for it.
    AnalyticsFeature(FeatureContext context, AnalyticsServices services, OneShotEvent &secretsRead,
                     QObject *parent = nullptr);
    ~AnalyticsFeature() override;

    [[nodiscard]] AnalyticsState *state() const { return m_state; }

    /// Reads the stored property ID.
    void load(const SettingsReader &read) override;
    /// Reads the stored credentials once into the secrets cache, for the start's credentials load.
    QCoro::Task<void> readStoredSecrets() override;

    /// Fetches a new snapshot or words the failure in gaStatus; a call while one runs is
    /// dropped. The store loop's step.
    QCoro::Task<void> refreshGoogleAnalytics();
    /// Takes a property ID ("123" or "properties/123"): an accepted one is stored under
    /// "gaPropertyID" (a change clears the figures and refreshes), anything else leaves the
    /// stored one and says why in gaStatus. Whether the text was a property ID.
    bool setGAPropertyID(const QString &text);
    /// Checks a service-account key and keeps it in the secret store; a text that is no key, or
    /// a keyring that refuses it, stores nothing and says why in gaStatus. Whether it was kept.
    QCoro::Task<bool> setGAServiceAccountKey(QString text);

    /// setGAPropertyID() with the refresh held until the typing has paused.
    Q_INVOKABLE void typeGAPropertyID(const QString &text);
    /// Reads the chosen key file (small, UTF-8) and keeps it with setGAServiceAccountKey();
    /// an unreadable file changes nothing.
    Q_INVOKABLE void importGAServiceAccountKey(const QUrl &file);
    /// Asks for a key file in an open panel and imports it.
    Q_INVOKABLE void chooseGAServiceAccountKey();
    /// Reads the account of the stored key once, for the editor section.
    Q_INVOKABLE void loadGAServiceAccountIfNeeded();
    /// Forgets the key, the figures and the sentence; the property stays.
    Q_INVOKABLE void disconnectGoogleAnalytics();
    /// Starts refreshGoogleAnalytics() when a property and a key are there.
    Q_INVOKABLE void refreshGoogleAnalyticsNow();
    /// Asks for a Dashboard page (the band's set-up button).
    Q_INVOKABLE void openDashboardPage(const QString &section) { m_context.requests.openDashboardPage(section); }

private:
    /// Normalises and stores a typed property ID: none when it is no property ID (said in
    /// gaStatus), else whether the ID changed.
    std::optional<bool> storeGAPropertyID(const QString &text);

    FeatureContext m_context;
    AnalyticsServices m_services;
    OneShotEvent &m_secretsRead;
    AnalyticsState *m_state;
    bool m_gaBusy = false;          ///< a refresh is in flight
    bool m_accountLoaded = false; ///< the stored key's account has been read
    std::unique_ptr<SleepClock::Wake> m_typingWake;
    LivenessGuard m_liveness; ///< last: ends first
};
