#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"

#include <QtCore/QVariantMap>

/// The Dashboard navigation the views are handed in their tests, its state set from `fields`
/// (the state's property names, in the form QML reads them). `called` tells each traced
/// operation as it starts ("openDashboard", "openModuleSettings", "openPrivacySettings") and
/// what it asks of the rest of the application: "dashboardRequested", "pendModuleEditor
/// <module>" and "launch <program> <arguments>" (every launch succeeds).
class DashboardNavigationFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(DashboardNavigationFeature *feature READ feature CONSTANT)
    Q_PROPERTY(DashboardNavigationState *state READ state CONSTANT)

public:
    DashboardNavigationFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), DashboardNavigationServices{
              .pendModuleEditor = [this](ModuleID module) {
                  Q_EMIT called(QStringLiteral("pendModuleEditor ") + toRaw(module));
              },
              .launch = [this](const QString &program, const QStringList &arguments) {
                  Q_EMIT called(QStringLiteral("launch ") + program + u' ' + arguments.join(u' '));
                  return true;
              },
          })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        connect(&m_feature, &DashboardNavigationFeature::dashboardRequested, this,
                [this] { Q_EMIT called(QStringLiteral("dashboardRequested")); });
    }

    [[nodiscard]] DashboardNavigationFeature *feature() { return &m_feature; }
    [[nodiscard]] DashboardNavigationState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    DashboardNavigationFeature m_feature;
};

/// Makes the fixtures, as the singleton DashboardNavigationFixtures of Corvane.FeatureFixtures;
/// each lives as long as the engine.
class DashboardNavigationFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE DashboardNavigationFeatureFixture *make(const QVariantMap &fields = {})
    {
        return new DashboardNavigationFeatureFixture(fields, this);
    }
};
