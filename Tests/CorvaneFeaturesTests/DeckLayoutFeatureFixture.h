#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"

#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

/// The deck layout feature the views are handed in their tests, on settings in memory: it shows
/// `visibleModules` (raw values, in order; writable), without lyrics focus (`lyricsFocus`,
/// writable), is loaded as at launch, and its state is
/// then set from `fields` (the state's property names, in the form QML reads them; a
/// "notchLayout" field is taken as it stands). `layoutChanges` counts the feature's requests to
/// lay the panel out again; `called` tells each traced operation as it starts.
class DeckLayoutFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(DeckLayoutFeature *feature READ feature CONSTANT)
    Q_PROPERTY(DeckLayoutState *state READ state CONSTANT)
    Q_PROPERTY(QStringList visibleModules MEMBER m_visible NOTIFY visibleModulesChanged)
    Q_PROPERTY(bool lyricsFocus MEMBER m_lyricsFocus NOTIFY lyricsFocusChanged)
    Q_PROPERTY(int layoutChanges MEMBER m_layoutChanges NOTIFY layoutChangesChanged)

public:
    DeckLayoutFeatureFixture(const QStringList &visible, const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_visible(visible)
        , m_feature(context(), DeckLayoutInputs{
              .visibleModules = [this] { return shown(); },
              .lyricsFocus = [this] { return m_lyricsFocus; },
          })
    {
        connect(this, &DeckLayoutFeatureFixture::visibleModulesChanged, &m_feature, &DeckLayoutFeature::followVisibleModules);
        connect(this, &DeckLayoutFeatureFixture::lyricsFocusChanged, &m_feature, &DeckLayoutFeature::followLyricsFocus);
        m_feature.loadLayout();
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        connect(&m_context.requests, &FeatureRequests::layoutChangeRequested, this, [this] {
            ++m_layoutChanges;
            Q_EMIT layoutChangesChanged();
        });
    }

    [[nodiscard]] DeckLayoutFeature *feature() { return &m_feature; }
    [[nodiscard]] DeckLayoutState *state() { return m_feature.state(); }

Q_SIGNALS:
    void visibleModulesChanged();
    void lyricsFocusChanged();
    void layoutChangesChanged();

private:
    [[nodiscard]] QList<ModuleID> shown() const
    {
        QList<ModuleID> modules;
        for (const QString &raw : m_visible) {
            if (const std::optional<ModuleID> module = fromRaw<ModuleID>(QStringView(raw)))
                modules.append(*module);
        }
        return modules;
    }

    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    QStringList m_visible;
    bool m_lyricsFocus = false;
    int m_layoutChanges = 0;
    DeckLayoutFeature m_feature;
};

/// Makes the fixtures, as the singleton DeckLayoutFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class DeckLayoutFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE DeckLayoutFeatureFixture *make(const QStringList &visibleModules, const QVariantMap &fields = {})
    {
        return new DeckLayoutFeatureFixture(visibleModules, fields, this);
    }
};
