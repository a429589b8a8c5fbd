#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Dictionary/DictionaryFeature.h"
#include "CorvaneServices/Information/Dictionary/DictionaryService.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantMap>

/// The dictionary feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them or the C++ values themselves), on the real
/// StarDict reader with nothing loaded; the folder panel is cancelled and Corvane's own copies
/// would go to a temporary folder. `called` tells each operation by name as it starts.
class DictionaryFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(DictionaryFeature *feature READ feature CONSTANT)
    Q_PROPERTY(DictionaryState *state READ state CONSTANT)

public:
    DictionaryFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), DictionaryServices{
              .dictionary = m_service,
              .choose = [](FilePanel) -> QCoro::Task<std::optional<QUrl>> { co_return std::nullopt; },
              .dictionariesFolder = [this] { return m_folder.filePath(QStringLiteral("Dictionaries")); },
          })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] DictionaryFeature *feature() { return &m_feature; }
    [[nodiscard]] DictionaryState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override { return m_feature.state()->assign(name, value); }

    QTemporaryDir m_folder;
    DictionaryService m_service;
    DictionaryFeature m_feature;
};

/// Makes the fixtures, as the singleton DictionaryFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class DictionaryFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE DictionaryFeatureFixture *make(const QVariantMap &fields = {})
    {
        return new DictionaryFeatureFixture(fields, this);
    }
};
