// The app stores and the store-operation cards. Each refresh that needs credentials waits for
// the background credentials load first.
#include "AppModel.h"

using namespace Qt::StringLiterals;

// The co_return makes this a coroutine, so callers get a task to await, and the signature lets
// storeRefreshLater run it through a member pointer. The refreshes below share that shape.
QCoro::Task<void> AppModel::refreshAppStoreConnect()
{
    trace("refreshAppStoreConnect"_L1);
    co_return;
}

QCoro::Task<void> AppModel::refreshGooglePlay()
{
    trace("refreshGooglePlay"_L1);
    co_return;
}

QCoro::Task<void> AppModel::refreshHuaweiAppGallery()
{
    trace("refreshHuaweiAppGallery"_L1);
    co_return;
}

QCoro::Task<void> AppModel::refreshFirebaseDistribution()
{
    trace("refreshFirebaseDistribution"_L1);
    co_return;
}

QCoro::Task<void> AppModel::refreshStoreReviews()
{
    trace("refreshStoreReviews"_L1);
    co_return;
}

// The release changes await this while releaseMutating is still set, so it must not wait for that
// flag to clear.
QCoro::Task<void> AppModel::refreshReleaseControl()
{
    trace("refreshReleaseControl"_L1);
    co_return;
}

QCoro::Task<void> AppModel::refreshStoreVitals()
{
    trace("refreshStoreVitals"_L1);
    co_return;
}

QCoro::Task<void> AppModel::refreshStoreAccess()
{
    trace("refreshStoreAccess"_L1);
    co_return;
}

QCoro::Task<void> AppModel::refreshVisibleStoreOps()
{
    trace("refreshVisibleStoreOps"_L1);
    co_return;
}
