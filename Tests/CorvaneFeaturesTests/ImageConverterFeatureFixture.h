#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/ImageConverter/ImageConverterFeature.h"

#include <QtCore/QVariantMap>

/// The image converter feature the views are handed in their tests, its state set from `fields`
/// (the state's property names, in the form QML reads them or the C++ values themselves); the
/// panels, decoding and encoding never answer, so the band keeps showing what the test gave it.
/// `called` tells each operation by name as it starts, and "decode <address>" and "reveal
/// <address>" when the feature decodes a file or shows one.
class ImageConverterFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(ImageConverterFeature *feature READ feature CONSTANT)
    Q_PROPERTY(ImageConverterState *state READ state CONSTANT)

public:
    ImageConverterFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), ImageConverterServices{
              .choose = [this](FilePanel) -> QCoro::Task<std::optional<QUrl>> {
                  co_await neverAnswered(m_context.clock);
                  co_return std::nullopt;
              },
              .decode = [this](QUrl file) -> QCoro::Task<std::optional<DecodedImage>> {
                  Q_EMIT called(QStringLiteral("decode ") + file.toString());
                  co_await neverAnswered(m_context.clock);
                  co_return std::nullopt;
              },
              .convert = [this](QImage, ImageOutputFormat, double, QUrl) -> QCoro::Task<bool> {
                  co_await neverAnswered(m_context.clock);
                  co_return false;
              },
              .reveal = [this](const QUrl &file) { Q_EMIT called(QStringLiteral("reveal ") + file.toString()); },
          })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    ~ImageConverterFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] ImageConverterFeature *feature() { return &m_feature; }
    [[nodiscard]] ImageConverterState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override { return m_feature.state()->assign(name, value); }

    ImageConverterFeature m_feature;
};

/// Makes the fixtures, as the singleton ImageConverterFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class ImageConverterFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE ImageConverterFeatureFixture *make(const QVariantMap &fields = {})
    {
        return new ImageConverterFeatureFixture(fields, this);
    }
};
