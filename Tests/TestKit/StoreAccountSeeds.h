#pragma once

// Stored store accounts with their keyring secrets, written the way the Integrations page
// writes them, for the stores' tests on the feature and on the whole model alike.
// Json.h first: moc fails on a file whose first include pulls in <concepts> (Json/Field.h).
#include "CorvanePlatform/Json/Json.h"

#include "StoreFixtureValues.h"

#include "CorvaneModels/Stores/ASCAccount.h"
#include "CorvaneModels/Stores/FirebaseAccount.h"
#include "CorvaneModels/Stores/GooglePlayAccount.h"
#include "CorvaneModels/Stores/HuaweiAccount.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Secrets/SecretSlots.h"
#include "CorvaneServices/Secrets/InMemorySecretBackend.h"

namespace StoreAccountSeeds {

inline void setSecret(InMemorySecretBackend &secrets, QStringView service, const QUuid &id, const QString &secret)
{
    secrets.setItem({service.toString(), QStringLiteral("secret-") + storeFixtureUUID(id)}, secret.toUtf8());
}

/// Stores the App Store teams, each with a working key unless listed in `withoutKey`.
inline void addTeams(SettingsStore &defaults, InMemorySecretBackend &secrets, const QList<ASCAccount> &teams,
                     const QList<QUuid> &withoutKey = {})
{
    defaults.set(QStringLiteral("ascAccounts"), Json::encodeBytes(teams));
    for (const ASCAccount &team : teams) {
        if (!withoutKey.contains(team.id))
            setSecret(secrets, SecretSlots::appStoreConnect.service, team.id, StoreFixtureKeys::shared().appStorePEM);
    }
}

inline void addPlayAccount(SettingsStore &defaults, InMemorySecretBackend &secrets, const QList<QString> &packages,
                           bool withKey = true)
{
    const QList<GooglePlayAccount> accounts{GooglePlayAccount{storePlayAccount, QStringLiteral("Play"), packages}};
    defaults.set(QStringLiteral("gpAccounts"), Json::encodeBytes(accounts));
    if (withKey)
        setSecret(secrets, SecretSlots::googlePlay.service, storePlayAccount, StoreFixtureKeys::shared().googleKeyFile);
}

inline void addGalleryAccount(SettingsStore &defaults, InMemorySecretBackend &secrets, const QList<QString> &appIDs)
{
    const QList<HuaweiAccount> accounts{
        HuaweiAccount{storeGalleryAccount, QStringLiteral("Gallery"), QStringLiteral("client-1"), appIDs}};
    defaults.set(QStringLiteral("hwAccounts"), Json::encodeBytes(accounts));
    setSecret(secrets, SecretSlots::appGallery.service, storeGalleryAccount, QStringLiteral("client-secret"));
}

inline void addFirebaseProject(SettingsStore &defaults, InMemorySecretBackend &secrets, bool withKey = true)
{
    const QList<FirebaseAccount> accounts{
        FirebaseAccount{storeFirebaseAccount, QStringLiteral("Project"), QStringLiteral("proj-1")}};
    defaults.set(QStringLiteral("fbAccounts"), Json::encodeBytes(accounts));
    if (withKey)
        setSecret(secrets, SecretSlots::firebase.service, storeFirebaseAccount, StoreFixtureKeys::shared().googleKeyFile);
}

} // namespace StoreAccountSeeds
