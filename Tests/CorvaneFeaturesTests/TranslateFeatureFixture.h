#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Translate/TranslateFeature.h"
#include "CorvaneServices/Information/Translation/TranslationService.h"

#include <QtCore/QVariantMap>

#include <functional>

/// A translation client that answers every text at once, with the text in brackets, and tells
/// `asked` the text it was given.
class EchoTranslation final : public TranslationService
{
public:
    explicit EchoTranslation(std::function<void(const QString &)> asked)
        : TranslationService(nullptr)
        , m_asked(std::move(asked))
    {
    }

    QCoro::Task<Expected<Result, TranslationError>> translate(QString text, QString, QString) override
    {
        m_asked(text);
        co_return Result{.text = u'[' + text + u']', .detectedLanguage = std::nullopt};
    }

private:
    std::function<void(const QString &)> m_asked;
};

/// The translate feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them), offering English, Malay and French.
/// `called` tells each operation by name as it starts, and "translate:<text>" for each text
/// handed to the translation client, which answers at once.
class TranslateFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(TranslateFeature *feature READ feature CONSTANT)
    Q_PROPERTY(TranslateState *state READ state CONSTANT)

public:
    TranslateFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_service([this](const QString &text) { Q_EMIT called(QStringLiteral("translate:") + text); })
        , m_feature(context(), [this]() -> TranslationService & { return m_service; })
    {
        m_feature.state()->setTranslateLanguages({{QStringLiteral("en"), QStringLiteral("English")},
                                                  {QStringLiteral("ms"), QStringLiteral("Malay")},
                                                  {QStringLiteral("fr"), QStringLiteral("French")}});
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] TranslateFeature *feature() { return &m_feature; }
    [[nodiscard]] TranslateState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    EchoTranslation m_service;
    TranslateFeature m_feature;
};

/// Makes the fixtures, as the singleton TranslateFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class TranslateFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE TranslateFeatureFixture *make(const QVariantMap &fields)
    {
        return new TranslateFeatureFixture(fields, this);
    }
};
