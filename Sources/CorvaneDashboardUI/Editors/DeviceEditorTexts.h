#pragma once

#include "CorvaneFeatures/KeyboardLock/KeyboardLockState.h"
#include "CorvaneFeatures/Location/LocationState.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusState.h"

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

/// The texts and choices of the module editor's system and device sections, the file shelf's,
/// the Qibla section's and the keyboard lock's, worked out from the states the sections read,
/// as the singleton `DeviceEditorTexts` for QML.
class DeviceEditorTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit DeviceEditorTexts(QObject *parent = nullptr);

    /// The battery's charge ("80%"); "Unavailable" without a battery.
    Q_INVOKABLE [[nodiscard]] static QString chargeText(SystemStatusState *state);

    /// "8 files".
    Q_INVOKABLE [[nodiscard]] static QString shelfCapacityText(int limit);
    /// The file's name, the last part of its path, as it is.
    Q_INVOKABLE [[nodiscard]] static QString shelfFileName(const QUrl &url);
    /// The file addresses among what was dropped, in the order delivered; a drop without one
    /// is refused.
    Q_INVOKABLE [[nodiscard]] static QList<QUrl> droppedFiles(const QList<QUrl> &urls);

    /// The direction to the Kaaba from the stored location ("292.5° WNW"); empty while either
    /// coordinate is unknown.
    Q_INVOKABLE [[nodiscard]] static QString qiblaBearingText(LocationState *state);
    /// The distance to the Kaaba in whole kilometres, grouped as the user's locale groups
    /// ("4,322 km"); empty while either coordinate is unknown.
    Q_INVOKABLE [[nodiscard]] static QString qiblaDistanceText(LocationState *state);
    /// A distance in whole kilometres, halves away from zero, grouped as the user's locale
    /// groups ("4,322 km").
    Q_INVOKABLE [[nodiscard]] static QString kilometresText(double kilometres);

    /// The lengths a lock can be chosen for, in seconds, in the picker's order.
    Q_INVOKABLE [[nodiscard]] static QList<int> lockDurations();
    /// The choice equal to a stored length with its fraction dropped, by its place; -1 when
    /// none is.
    Q_INVOKABLE [[nodiscard]] static int lockDurationIndex(double seconds);
    /// The length a choice stores, kept within what a lock may last.
    Q_INVOKABLE [[nodiscard]] static double lockDurationFor(int index);
    /// "Locked · 1:05 left" while locked, "Ready" otherwise.
    Q_INVOKABLE [[nodiscard]] static QString lockStatus(KeyboardLockState *state);
};
