#pragma once

#include "CorvaneFeatures/Stores/StorePartContext.h"
#include "CorvaneModels/Stores/GPApp.h"
#include "CorvaneModels/Stores/GooglePlayAccount.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The Google Play part of the stores feature: its accounts with their service-account keys in
/// the keyring and the package names each tracks, the selected account and app, the summary
/// card's refresh, and the app and token each store operation starts from. A token is fetched
/// at each use, never kept.
class GooglePlayStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the stores feature.")

public:
    /// What one operation of the selected account uses: its app and a fresh token.
    struct Context {
        QString packageName;
        QString appName;
        QString token;
    };

    explicit GooglePlayStore(StorePartContext shared, QObject *parent = nullptr);
    ~GooglePlayStore() override;

    [[nodiscard]] std::optional<GooglePlayAccount> selectedAccount() const;
    [[nodiscard]] std::optional<GPApp> selectedApp() const;
    /// Switches to a listed account: stores it, clears the shown app and refreshes in a new task.
    void selectAccount(const QUuid &id);
    /// The summary card's app switch.
    Q_INVOKABLE void selectApp(const QString &id);
    /// A publisher token of the listed account; none without it, its key or a token.
    QCoro::Task<std::optional<QString>> accessToken(QUuid accountID);
    /// A token for `scope` of the listed account `accountID`, else of the selected one.
    QCoro::Task<std::optional<QString>> token(std::optional<QUuid> accountID, QString scope);
    /// The summary card's refresh; the store loop's step of its module.
    QCoro::Task<void> refresh();
    /// The selected account's package (the one chosen, else the first tracked) and a token for
    /// `scope`; none without an account, a package or a token.
    QCoro::Task<std::optional<Context>> context(QString scope);

    /// Lists an account once the keyring took its key; none for a key that is no service-account key.
    QCoro::Task<std::optional<QUuid>> addAccount(QString name, QString serviceAccountJSON);
    /// Edits a listed account; an empty key keeps the stored one.
    QCoro::Task<bool> updateAccount(QUuid id, QString name, QString serviceAccountJSON);
    void removeAccount(const QUuid &id);
    /// The package names tracked under the selected account: added trimmed and loaded, removed
    /// with the app shown.
    void addPackage(const QString &text);
    void removePackage(const QString &text);

private:
    friend struct StoresTestSeam;
    struct Flow;

    void persistAccounts();
    void resetAppState();

    StorePartContext m_shared;
    LivenessGuard m_liveness; ///< last: ends first
};
