// ClickUp and the business cards (delivery: AppModel+Delivery.cpp).
#include "AppModel.h"

using namespace Qt::StringLiterals;

void AppModel::refreshClickUp()
{
    trace("refreshClickUp"_L1);
}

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
