#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/OCR/OCRFeature.h"

#include <QtCore/QVariantMap>

/// The text recognition feature the views are handed in their tests, its state set from
/// `fields` (the state's property names, in the form QML reads them or the C++ values
/// themselves); the clipboard, the open panel and the recognition never answer, so the band
/// keeps showing what the test gave it. `called` tells each operation by name as it starts.
class OCRFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(OCRFeature *feature READ feature CONSTANT)
    Q_PROPERTY(OCRState *state READ state CONSTANT)

public:
    OCRFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), OCRServices{
              .clipboardImage = [this]() -> QCoro::Task<std::optional<QImage>> {
                  co_await neverAnswered(m_context.clock);
                  co_return std::nullopt;
              },
              .fileImage = [this]() -> QCoro::Task<OCRService::FileImage> {
                  co_await neverAnswered(m_context.clock);
                  co_return OCRService::FileImage();
              },
              .recognize = [this](QImage) -> QCoro::Task<OCRService::Result> {
                  co_await neverAnswered(m_context.clock);
                  co_return OCRService::Result();
              },
          })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    ~OCRFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] OCRFeature *feature() { return &m_feature; }
    [[nodiscard]] OCRState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override { return m_feature.state()->assign(name, value); }

    OCRFeature m_feature;
};

/// Makes the fixtures, as the singleton OCRFixtures of Corvane.FeatureFixtures; each lives as
/// long as the engine.
class OCRFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE OCRFeatureFixture *make(const QVariantMap &fields = {}) { return new OCRFeatureFixture(fields, this); }
};
