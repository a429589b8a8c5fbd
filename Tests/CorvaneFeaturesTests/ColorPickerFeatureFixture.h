#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/ColorPicker/ColorPickerFeature.h"

#include <QtCore/QVariantMap>

/// The colour picker feature the views are handed in their tests, its state set from `fields`
/// (the state's property names, in the form QML reads them). Its desktop picker answers at once
/// with `nextPick` ("#RRGGBB"), or as cancelled while that is empty. `called` tells each
/// operation by name.
class ColorPickerFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(ColorPickerFeature *feature READ feature CONSTANT)
    Q_PROPERTY(ColorPickerState *state READ state CONSTANT)
    Q_PROPERTY(QString nextPick MEMBER m_nextPick)

public:
    ColorPickerFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), [this]() -> QCoro::Task<ColorPickerPortal::Pick> {
            co_return ColorPickerPortal::Pick{
                .color = m_nextPick.isEmpty() ? std::nullopt : std::optional(QColor::fromString(m_nextPick)),
            };
        })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] ColorPickerFeature *feature() { return &m_feature; }
    [[nodiscard]] ColorPickerState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, listOf<QString>(value));
    }

    QString m_nextPick;
    ColorPickerFeature m_feature;
};

/// Makes the fixtures, as the singleton ColorPickerFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class ColorPickerFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE ColorPickerFeatureFixture *make(const QVariantMap &fields)
    {
        return new ColorPickerFeatureFixture(fields, this);
    }
};
