#pragma once

#include "CorvaneFeatures/Stores/StorePartContext.h"
#include "CorvaneModels/Stores/FBApp.h"
#include "CorvaneModels/Stores/FirebaseAccount.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The Firebase App Distribution part of the stores feature: its projects (accounts) with their
/// service-account keys in the keyring, the selected project and app, the summary card's
/// refresh, and the app and token each store operation starts from. A token is fetched at each
/// use, never kept.
class FirebaseStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the stores feature.")

public:
    /// What one operation of the selected project uses: its app and a fresh token.
    struct Context {
        QString appID;
        QString token;
    };

    explicit FirebaseStore(StorePartContext shared, QObject *parent = nullptr);
    ~FirebaseStore() override;

    [[nodiscard]] std::optional<FirebaseAccount> selectedAccount() const;
    [[nodiscard]] std::optional<FBApp> selectedApp() const;
    /// Switches to a listed project: stores it, clears the shown app and refreshes in a new task.
    void selectAccount(const QUuid &id);
    /// The summary card's app switch.
    Q_INVOKABLE void selectApp(const QString &id);
    /// A token of the listed project's service account; none without it, its key or a token.
    QCoro::Task<std::optional<QString>> accessToken(QUuid accountID);
    /// The summary card's refresh; the store loop's step of its module.
    QCoro::Task<void> refresh();
    /// The selected project's app (the one chosen, else the first) and a token.
    QCoro::Task<std::optional<Context>> context();

    /// Lists a project once the keyring took its key; none without a project ID, for a key that
    /// is no service-account key, or for a project listed already.
    QCoro::Task<std::optional<QUuid>> addAccount(QString name, QString projectID, QString serviceAccountJSON);
    /// Edits a listed project; an empty key keeps the stored one.
    QCoro::Task<bool> updateAccount(QUuid id, QString name, QString projectID, QString serviceAccountJSON);
    void removeAccount(const QUuid &id);

private:
    friend struct StoresTestSeam;
    struct Flow;

    void persistAccounts();
    void resetAppState();

    StorePartContext m_shared;
    LivenessGuard m_liveness; ///< last: ends first
};
