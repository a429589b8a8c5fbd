/*
 * Gives the lifecycle steps their inert defaults, so only featureName() must be overridden.
 */
#include "CorvaneFeatures/Kit/Feature.h"

Feature::~Feature() = default;

void Feature::load(const SettingsReader &)
{
}

void Feature::restore()
{
}

QCoro::Task<void> Feature::readStoredSecrets()
{
    // Makes this a coroutine, so callers get a finished task to await.
    co_return;
}

void Feature::applyStoredSecrets()
{
}

void Feature::start()
{
}

FeatureRefresh Feature::refreshes()
{
    return {};
}

void Feature::restoreDefaults()
{
}

bool Feature::holdsQuit()
{
    return false;
}

void Feature::save()
{
}

void Feature::teardown()
{
}
