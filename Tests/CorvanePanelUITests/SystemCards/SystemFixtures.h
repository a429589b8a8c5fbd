#pragma once

#include "CorvaneServices/Desktop/QuickToggleState.h"
#include "CorvaneServices/Monitor/SystemSample.h"

#include <QtCore/QObject>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

/// Builds the model's switch state and system samples for the Quick Tests, which cannot make
/// these values themselves.
class SystemFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// From { darkMode, desktopIconsHidden, microphoneMuted, lowPower }; absent is off.
    Q_INVOKABLE static QVariant toggles(const QVariantMap &fields)
    {
        QuickToggleState state;
        state.darkMode = fields.value(QStringLiteral("darkMode")).toBool();
        state.desktopIconsHidden = fields.value(QStringLiteral("desktopIconsHidden")).toBool();
        state.microphoneMuted = fields.value(QStringLiteral("microphoneMuted")).toBool();
        state.lowPower = fields.value(QStringLiteral("lowPower")).toBool();
        return QVariant::fromValue(state);
    }

    /// From [{ cpu, memory, memoryUsedBytes, down, up }…], oldest first.
    Q_INVOKABLE static QVariant samples(const QVariantList &rows)
    {
        QList<SystemSample> samples;
        for (const QVariant &row : rows) {
            const QVariantMap fields = row.toMap();
            samples.append({fields.value(QStringLiteral("cpu")).toDouble(), fields.value(QStringLiteral("memory")).toDouble(),
                            fields.value(QStringLiteral("memoryUsedBytes")).toULongLong(),
                            fields.value(QStringLiteral("down")).toDouble(), fields.value(QStringLiteral("up")).toDouble()});
        }
        return QVariant::fromValue(samples);
    }
};
