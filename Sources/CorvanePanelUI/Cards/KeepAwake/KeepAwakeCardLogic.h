#pragma once

#include "KeepAwakePreset.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>

#include <optional>
#include <QtQml/qqmlregistration.h>

/// What the keep-awake card shows for the feature's period end, as the singleton
/// `KeepAwakeCardLogic`. The end is a date, or none while off.
class KeepAwakeCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The three preset chips, in the card's order.
    Q_PROPERTY(QList<KeepAwakePreset> presets READ presets CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static bool isOn(const std::optional<QDateTime> &until);
    /// The time left: "Until off" for a period without end, else "1:29:59" from an hour on and
    /// "59:59" below, to the nearest second (ties to even), never below "0:00".
    [[nodiscard]] static QString remainingText(const std::optional<QDateTime> &until, const QDateTime &now);
    [[nodiscard]] static QList<KeepAwakePreset> presets();
};
