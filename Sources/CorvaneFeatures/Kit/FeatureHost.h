#pragma once

#include "CorvaneFeatures/Kit/FeatureContext.h"

class AppServices;
class FeatureSchedule;
class OneShotEvent;
class QMetaObject;
class QObject;

/// What the composition root offers a feature's make function (through FeatureBuild): the
/// context every feature is handed, the application's services, the features already made, the
/// schedule and the credentials load. It outlives every feature.
class FeatureHost
{
public:
    [[nodiscard]] virtual FeatureContext context() = 0;
    /// The owner of every feature.
    [[nodiscard]] virtual QObject *owner() = 0;
    [[nodiscard]] virtual AppServices &services() = 0;
    /// The feature of class `type`; none while it is not made.
    [[nodiscard]] virtual QObject *madeFeature(const QMetaObject &type) = 0;
    /// The refreshes outside the loops' passes; reached only once every feature is made.
    [[nodiscard]] virtual FeatureSchedule &schedule() = 0;
    /// Set once the background credentials load is applied; refreshes needing credentials
    /// wait for it.
    [[nodiscard]] virtual OneShotEvent &secretsReadyEvent() = 0;
    /// Whether the credentials load has been applied.
    [[nodiscard]] virtual bool secretsLoaded() const = 0;

protected:
    ~FeatureHost() = default;
};
