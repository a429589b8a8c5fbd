// Delivery, ClickUp and the business cards.
#include "AppModel.h"

using namespace Qt::StringLiterals;

bool AppModel::isDeliveryVisible() const
{
    const QSet<ModuleID> &enabled = enabledModules();
    if (enabled.contains(ModuleID::workflows))
        return true;
    const QList<ModuleID> delivery = ModuleCatalog::deliveryModules();
    return std::any_of(delivery.cbegin(), delivery.cend(), [&](ModuleID module) { return enabled.contains(module); });
}

void AppModel::refreshDelivery()
{
    trace("refreshDelivery"_L1);
}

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
