// The business cards (delivery: AppModel+Delivery.cpp, ClickUp: AppModel+ClickUp.cpp).
#include "AppModel.h"

using namespace Qt::StringLiterals;

QCoro::Task<void> AppModel::refreshPolar()
{
    trace("refreshPolar"_L1);
    co_return;
}

QCoro::Task<void> AppModel::refreshCloudflare()
{
    trace("refreshCloudflare"_L1);
    co_return;
}

QCoro::Task<void> AppModel::refreshMetaAds()
{
    trace("refreshMetaAds"_L1);
    co_return;
}

QCoro::Task<void> AppModel::refreshUptime()
{
    trace("refreshUptime"_L1);
    co_return;
}
