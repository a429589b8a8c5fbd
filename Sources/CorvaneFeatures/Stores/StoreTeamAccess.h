#pragma once

#include "CorvaneFeatures/Stores/StorePartContext.h"
#include "CorvaneFeatures/Stores/StoreParts.h"
#include "CorvaneModels/Stores/ASCAccount.h"
#include "CorvaneModels/Stores/BetaGroup.h"
#include "CorvaneModels/Stores/GooglePlayAccount.h"
#include "CorvaneModels/Stores/TeamRoster.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The team access card's part of the stores feature: who can reach the apps in App Store
/// Connect and the Play Console, the external TestFlight groups of one app, and inviting a
/// tester. A roster that fails to load stays as it was, beside a problem line that says why.
class StoreTeamAccess : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the stores feature.")

public:
    StoreTeamAccess(StorePartContext shared, StoreParts stores, QObject *parent = nullptr);
    ~StoreTeamAccess() override;

    /// The card's refresh; the store loop's step of its module.
    QCoro::Task<void> refresh();
    /// The key and the account team access uses: the chosen one, else the selected one.
    [[nodiscard]] std::optional<ASCAccount> appStoreAccount() const;
    [[nodiscard]] std::optional<GooglePlayAccount> playAccount() const;
    /// Chooses the account team access uses (none: the selected one), stores the choice and
    /// refreshes on the next turn.
    void chooseAppStoreAccount(const std::optional<QUuid> &id);
    void choosePlayAccount(const std::optional<QUuid> &id);
    /// The editor section's choice, by store ("asc" or "gp"); an empty id: the card's account.
    Q_INVOKABLE void chooseAccessAccount(const QString &store, const QString &id);
    /// Keeps the numeric characters, stores them and gives them back.
    Q_INVOKABLE QString setPlayDeveloperID(const QString &text);

    /// Invites an external tester into the beta group; true once App Store Connect took it.
    QCoro::Task<bool> addTestFlightTester(QString email, QString firstName, QString lastName, QString groupID);
    /// One "@", a non-empty local part, a domain with an inner ".", no white space.
    [[nodiscard]] static bool isPlausibleEmail(const QString &text);
    /// The add-tester form's send: addTestFlightTester() in a new task, its outcome then in
    /// storeTesterInvite under `request`.
    Q_INVOKABLE void inviteTestFlightTester(const QString &request, const QString &email, const QString &firstName,
                                            const QString &lastName, const QString &groupID);
    /// The beta group the add-tester form used last ("lastBetaGroupID"); empty when none.
    [[nodiscard]] Q_INVOKABLE QString lastBetaGroupID() const;
    Q_INVOKABLE void rememberBetaGroup(const QString &id);

private:
    struct AppStoreAccess {
        std::optional<TeamRoster> roster;
        QList<BetaGroup> groups;
        std::optional<QString> appName;
    };
    QCoro::Task<AppStoreAccess> appStoreAccess();
    QCoro::Task<std::optional<TeamRoster>> playRoster();
    void refreshLater();

    StorePartContext m_shared;
    StoreParts m_stores;
    LivenessGuard m_liveness; ///< last: ends first
};
