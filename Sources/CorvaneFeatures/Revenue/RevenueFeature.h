#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Revenue/RevenueState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

class OneShotEvent;
class SettingsReader;

/// Where the revenue metrics and the ad figures are asked for; an empty address fails every
/// request at once.
struct RevenueEndpoints {
    QUrl polar;   ///< the revenue metrics API
    QUrl metaAds; ///< the Graph API with its version
};

/// Revenue (Polar) and ad spend (Meta ads): connecting with a token checked by a live call,
/// forgetting it, the chosen ad account, and the refreshes with their sentences. Tokens live
/// in the secret store alone and are read afresh for every call. The one writer of its state;
/// the revenue and Meta ads cards and their editor sections read the state and call these
/// operations.
class RevenueFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(RevenueState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("revenue"); }
    /// Made from its services and the features it needs (RevenueFeature+Registration.cpp).
    [[nodiscard]] static RevenueFeature *make(FeatureBuild<RevenueFeature> &build);
    /// The Polar token, then Meta's.
    QCoro::Task<void> readStoredSecrets() override;
    /// Each card's refresh, on its own and among the store-operation cards.
    [[nodiscard]] FeatureRefresh refreshes() override;

    /// `secretsRead` is set once the stored credentials have been read at start; every
    /// refresh that needs a token waits for it.
    RevenueFeature(FeatureContext context, RevenueEndpoints endpoints, OneShotEvent &secretsRead,
                   QObject *parent = nullptr);
    ~RevenueFeature() override;

    [[nodiscard]] RevenueState *state() const { return m_state; }

    /// Puts back the ad account chosen last, as the one account known until the list loads.
    void load(const SettingsReader &read) override;
    /// Marks each card connected when the credentials load found its token.
    void applyStoredTokens(bool polarStored, bool metaAdsStored);
    /// Read the stored tokens once into the secrets cache, for the start's credentials load,
    /// which reads the two apart in its fixed order.
    QCoro::Task<void> readStoredPolarToken();
    QCoro::Task<void> readStoredMetaAdsToken();
    /// Takes what the credentials load left in the cache.
    void applyStoredSecrets() override;

    /// Reloads the revenue figures with the stored token; a call while one runs is dropped.
    QCoro::Task<void> reloadPolar();
    /// Reloads the chosen ad account's figures; a call while one runs is dropped, and a run
    /// overtaken by a change of account or a disconnect shows nothing.
    QCoro::Task<void> reloadMetaAds();
    /// Checks the pasted token with a live call and keeps it, in the secret store only, when
    /// Polar accepts it; a blank token changes nothing.
    QCoro::Task<void> connectPolarToken(QString token);
    /// As connectPolarToken(), for Meta: the token must see at least one ad account.
    QCoro::Task<void> connectMetaAdsToken(QString token);
    /// Reloads the ad accounts of the stored token for the picker; the choice stays.
    QCoro::Task<void> reloadMetaAdAccounts();

    /// reloadPolar() for views, which cannot wait: the card shows the state's busy flag.
    Q_INVOKABLE void refreshPolar();
    Q_INVOKABLE void connectPolar(const QString &token);
    /// Forgets the Polar token and empties the revenue card.
    Q_INVOKABLE void disconnectPolar();
    /// reloadMetaAds() for views.
    Q_INVOKABLE void refreshMetaAds();
    Q_INVOKABLE void connectMetaAds(const QString &token);
    /// Forgets the Meta token and the chosen account, and empties the Meta ads card.
    Q_INVOKABLE void disconnectMetaAds();
    /// Chooses the listed ad account `id` ("act_…"), remembers it under "metaAdAccount" and
    /// refreshes; an id not listed changes nothing.
    Q_INVOKABLE void setMetaAdAccount(const QString &id);
    Q_INVOKABLE void loadMetaAdAccounts();
    /// Asks for a web page in the browser (the cards' dashboards).
    Q_INVOKABLE void openWebPage(const QString &text) { m_context.requests.openWebPage(text); }
    /// Asks for the module's settings (the cards' set-up buttons).
    Q_INVOKABLE void openModuleSettings(const QString &module) { m_context.requests.openModuleSettings(module); }

private:
    /// "Updated " and the time of day now in the user's short form.
    [[nodiscard]] QString updateSentence() const;

    FeatureContext m_context;
    RevenueEndpoints m_endpoints;
    OneShotEvent &m_secretsRead;
    RevenueState *m_state;
    quint64 m_metaAdsRefresh = 0; ///< a refresh for another account, or a forgotten token, is dropped
    LivenessGuard m_liveness;     ///< last: ends first
};
