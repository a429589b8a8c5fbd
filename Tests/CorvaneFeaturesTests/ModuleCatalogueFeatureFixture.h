#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"

#include <QtCore/QStringList>
#include <QtCore/QVariant>

/// The module catalogue the views are handed in their tests, on settings in memory holding
/// `order` under "moduleOrder" and `enabled` under "enabledModules" (every module of the order
/// when not given), past the one-shot migrations, loaded as at launch. `called` tells each traced
/// operation as it starts and what the catalogue asks of the rest of the application:
/// "deckMove <module> <step>", "message <sentence>" ("message" alone when it clears it),
/// "refresh <module>" and "installed <module>".
class ModuleCatalogueFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(ModuleCatalogueFeature *feature READ feature CONSTANT)
    Q_PROPERTY(ModuleCatalogueState *state READ state CONSTANT)

public:
    ModuleCatalogueFeatureFixture(const QStringList &order, const QVariant &enabled, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(storing(order, enabled))
    {
        m_feature.loadModules();
        connect(&m_feature, &ModuleCatalogueFeature::deckMoveRequested, this, [this](ModuleID module, int step) {
            Q_EMIT called(QStringLiteral("deckMove ") + toRaw(module) + u' ' + QString::number(step));
        });
        connect(&m_context.requests, &FeatureRequests::workspaceMessageRequested, this,
                [this](const std::optional<QString> &message) {
                    Q_EMIT called(message ? QStringLiteral("message ") + *message : QStringLiteral("message"));
                });
        connect(&m_feature, &ModuleCatalogueFeature::moduleSwitchedOn, this,
                [this](ModuleID module) { Q_EMIT called(QStringLiteral("refresh ") + toRaw(module)); });
        connect(&m_feature, &ModuleCatalogueFeature::moduleInstalled, this,
                [this](ModuleID module) { Q_EMIT called(QStringLiteral("installed ") + toRaw(module)); });
    }

    [[nodiscard]] ModuleCatalogueFeature *feature() { return &m_feature; }
    [[nodiscard]] ModuleCatalogueState *state() { return m_feature.state(); }

private:
    /// The context, its settings first holding the stored lists.
    FeatureContext storing(const QStringList &order, const QVariant &enabled)
    {
        using namespace Qt::StringLiterals;
        m_context.settings->set(u"moduleOrder"_s, order);
        if (enabled.isValid())
            m_context.settings->set(u"enabledModules"_s, enabled.toStringList());
        m_context.settings->set(u"lyricsExtensionMigrated"_s, true);
        m_context.settings->set(u"cameraOverlayReverted"_s, true);
        return context();
    }

    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    ModuleCatalogueFeature m_feature;
};

/// Makes the fixtures, as the singleton ModuleCatalogueFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class ModuleCatalogueFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE ModuleCatalogueFeatureFixture *make(const QStringList &order, const QVariant &enabled = QVariant())
    {
        return new ModuleCatalogueFeatureFixture(order, enabled, this);
    }
};
