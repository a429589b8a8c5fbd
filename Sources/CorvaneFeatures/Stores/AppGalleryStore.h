#pragma once

#include "CorvaneFeatures/Stores/StorePartContext.h"
#include "CorvaneModels/Stores/HWApp.h"
#include "CorvaneModels/Stores/HuaweiAccount.h"
#include "CorvaneModels/Stores/StoreReview.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The AppGallery Connect part of the stores feature: its API clients (accounts) with their
/// secrets in the keyring and the App IDs each tracks, the selected client and app, the summary
/// card's refresh, the review countries, and the app and token each store operation starts
/// from. A token is fetched at each use, never kept.
class AppGalleryStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the stores feature.")

public:
    /// What one operation of the selected client uses: its app and a fresh token.
    struct Context {
        QString appID;
        QString appName;
        QString clientID;
        QString token;
    };

    explicit AppGalleryStore(StorePartContext shared, QObject *parent = nullptr);
    ~AppGalleryStore() override;

    [[nodiscard]] std::optional<HuaweiAccount> selectedAccount() const;
    [[nodiscard]] std::optional<HWApp> selectedApp() const;
    /// Switches to a listed client: stores it, clears the shown app and refreshes in a new task.
    void selectAccount(const QUuid &id);
    /// The summary card's app switch.
    Q_INVOKABLE void selectApp(const QString &id);
    /// A token of the listed client; none without it, its secret or a token.
    QCoro::Task<std::optional<QString>> accessToken(QUuid accountID);
    /// The summary card's refresh; the store loop's step of its module.
    QCoro::Task<void> refresh();
    /// The selected client's app (the one chosen, else the first tracked) and a token.
    QCoro::Task<std::optional<Context>> context();
    /// The reviews of the selected app in the review countries; none without countries, a
    /// client, an app or a token, or when AppGallery did not answer.
    QCoro::Task<std::optional<QList<StoreReview>>> reviews();

    /// The review countries as stored ("US,DE"); empty when absent.
    [[nodiscard]] Q_INVOKABLE QString reviewCountries() const;
    /// Stores the text as countryList() makes it and gives what was stored.
    Q_INVOKABLE QString setReviewCountries(const QString &text);
    /// The runs of exactly two letters, upper-cased, joined by ",".
    [[nodiscard]] static QString countryList(const QString &text);

    /// Lists a client once the keyring took its secret; none when the client ID or secret is
    /// missing or the client is listed already.
    QCoro::Task<std::optional<QUuid>> addAccount(QString name, QString clientID, QString clientSecret);
    /// Edits a listed client; an empty secret keeps the stored one.
    QCoro::Task<bool> updateAccount(QUuid id, QString name, QString clientID, QString clientSecret);
    void removeAccount(const QUuid &id);
    /// The App IDs tracked under the selected client: added trimmed and loaded, removed with
    /// the app shown.
    void addAppID(const QString &text);
    void removeAppID(const QString &text);

private:
    friend struct StoresTestSeam;
    struct Flow;

    void persistAccounts();
    void resetAppState();

    StorePartContext m_shared;
    LivenessGuard m_liveness; ///< last: ends first
};
