#pragma once

#include "CorvaneFeatures/Stores/StorePartContext.h"
#include "CorvaneModels/Stores/ASCAccount.h"
#include "CorvaneModels/Stores/ASCApp.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The App Store Connect part of the stores feature: its teams (accounts) with their private
/// keys in the keyring, the selected team and app, the summary card's refresh, and the app
/// and signed token each store operation starts from. A token is made at each use, never kept.
class AppStoreConnectStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the stores feature.")

public:
    /// What one operation of the selected team uses: its app and a freshly signed token.
    struct Context {
        QString appID;
        QString appName;
        QString jwt;
    };

    explicit AppStoreConnectStore(StorePartContext shared, QObject *parent = nullptr);
    ~AppStoreConnectStore() override;

    /// The selected team, else the first listed; none without teams. Nothing is stored.
    [[nodiscard]] std::optional<ASCAccount> selectedAccount() const;
    /// The selected app of the apps shown, else the first.
    [[nodiscard]] std::optional<ASCApp> selectedApp() const;
    /// Switches to a listed team: stores it, clears the shown app and refreshes in a new task.
    void selectAccount(const QUuid &id);
    /// The summary card's app switch.
    Q_INVOKABLE void selectApp(const QString &id);
    /// A token signed with the listed team's stored key; none without the team or its key.
    QCoro::Task<std::optional<QString>> jwt(QUuid accountID);
    /// The summary card's refresh; the store loop's step of its module.
    QCoro::Task<void> refresh();
    /// The selected team's app (the one chosen, else the first it has) and a token; none
    /// without a team, its key or an app.
    QCoro::Task<std::optional<Context>> context();

    /// Lists a team once the keyring took its key; none when a field is missing, the key is
    /// empty, or a team with this issuer and key ID is listed already.
    QCoro::Task<std::optional<QUuid>> addAccount(QString name, QString issuerID, QString keyID, QString privateKeyPEM);
    /// Edits a listed team; an empty key keeps the stored one. True once the keyring took it.
    QCoro::Task<bool> updateAccount(QUuid id, QString name, QString issuerID, QString keyID, QString privateKeyPEM);
    /// Deletes the team's key, then unlists it (see StoresState::storeAccountRemovalProblem).
    void removeAccount(const QUuid &id);

private:
    friend struct StoresTestSeam;
    struct Flow;

    /// Writes the list, then the selection (removed when none).
    void persistAccounts();
    /// Forgets the apps, the selected app and the latest data in memory; nothing is stored.
    void resetAppState();

    StorePartContext m_shared;
    LivenessGuard m_liveness; ///< last: ends first
};
