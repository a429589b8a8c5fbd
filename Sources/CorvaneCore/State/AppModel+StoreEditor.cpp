// The calls of the store modules' editor sections: each starts its work and returns at once.
#include "AppModel.h"

#include "CorvanePlatform/Concurrency/Async.h"

using namespace Qt::StringLiterals;

// An unknown store name does nothing, and an app id that is not listed is turned away by the
// method called.
void AppModel::selectStoreApp(const QString &store, const QString &id)
{
    if (store == u"asc"_s)
        selectASCApp(id);
    else if (store == u"gp"_s)
        selectGPApp(id);
    else if (store == u"hw"_s)
        selectHWApp(id);
    else if (store == u"fb"_s)
        selectFBApp(id);
}

void AppModel::refreshStoreModule(const QString &module)
{
    // Built once, on the first call. The keys are module names, not the short store names used in
    // selectStoreApp.
    static const QHash<QString, QCoro::Task<void> (AppModel::*)()> refreshes{
        {u"appstore"_s, &AppModel::refreshAppStoreConnect},
        {u"googlePlay"_s, &AppModel::refreshGooglePlay},
        {u"huaweiAppGallery"_s, &AppModel::refreshHuaweiAppGallery},
        {u"firebaseDistribution"_s, &AppModel::refreshFirebaseDistribution},
        {u"storeReviews"_s, &AppModel::refreshStoreReviews},
        {u"releaseControl"_s, &AppModel::refreshReleaseControl},
        {u"storeVitals"_s, &AppModel::refreshStoreVitals},
        {u"storeAccess"_s, &AppModel::refreshStoreAccess},
    };
    // An unknown module yields a null member pointer, which the test stops before it could be
    // called.
    if (const auto refresh = refreshes.value(module))
        refreshStoreLater(refresh);
}

// Empty or malformed text parses to the null id and so clears the choice instead of storing an id
// that matches nothing. Only these two stores are handled; other names are ignored.
void AppModel::chooseAccessAccount(const QString &store, const QString &id)
{
    const QUuid account(id);
    const std::optional<QUuid> chosen = account.isNull() ? std::nullopt : std::optional(account);
    if (store == u"asc"_s)
        setAccessASCAccount(chosen);
    else if (store == u"gp"_s)
        setAccessGPAccount(chosen);
}
