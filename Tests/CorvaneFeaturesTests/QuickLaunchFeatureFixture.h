#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/QuickLaunch/QuickLaunchFeature.h"

#include <QtCore/QFileInfo>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

/// The quick launch the views are handed in their tests, its state set from `fields` (the
/// state's property names; the pinned applications also as rows { name, bundleID }), its
/// applications found in the desktop's entries as the application finds them. `called` tells
/// each operation and what it asks of the desktop and the model: "started <desktop-entry
/// identifier>" for a start, "message <text>" and "dashboard <section>". The file panel is
/// answered as cancelled.
class QuickLaunchFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(QuickLaunchFeature *feature READ feature CONSTANT)
    Q_PROPERTY(QuickLaunchState *state READ state CONSTANT)

public:
    QuickLaunchFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), QuickLaunchServices{
              .launch = [this](const QString &, const QStringList &arguments) {
                  Q_EMIT called(QStringLiteral("started ") + QFileInfo(arguments.constLast()).completeBaseName());
                  return true;
              },
              .choose = [](FilePanel) -> QCoro::Task<std::optional<QUrl>> { co_return std::nullopt; },
          })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        tellAs(QStringLiteral("message"), &m_context.requests, &FeatureRequests::workspaceMessageRequested);
        tellAs(QStringLiteral("dashboard"), &m_context.requests, &FeatureRequests::dashboardPageRequested);
    }

    [[nodiscard]] QuickLaunchFeature *feature() { return &m_feature; }
    [[nodiscard]] QuickLaunchState *state() { return m_feature.state(); }

    /// Pinned applications from rows { name, bundleID }.
    static QList<QuickLaunchApp> apps(const QVariantList &rows)
    {
        QList<QuickLaunchApp> apps;
        for (const QVariant &row : rows) {
            const QVariantMap fields = row.toMap();
            apps.append({fields.value(QStringLiteral("name")).toString(), fields.value(QStringLiteral("bundleID")).toString()});
        }
        return apps;
    }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        const bool rows = value.metaType() == QMetaType::fromType<QVariantList>()
            && std::all_of(value.toList().cbegin(), value.toList().cend(),
                           [](const QVariant &row) { return row.metaType() == QMetaType::fromType<QVariantMap>(); });
        if (name == QLatin1StringView("quickLaunchApps") && rows)
            return m_feature.state()->assign(name, QVariant::fromValue(apps(value.toList())));
        return m_feature.state()->assign(name, listOf<QuickLaunchApp>(value));
    }

    QuickLaunchFeature m_feature;
};

/// Makes the fixtures, as the singleton QuickLaunchFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class QuickLaunchFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QuickLaunchFeatureFixture *make(const QVariantMap &fields = {})
    {
        return new QuickLaunchFeatureFixture(fields, this);
    }
};
