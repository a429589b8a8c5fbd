#pragma once

#include "ScreenTimeRow.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// What the screen time card shows of the model's snapshot (a ScreenTimeSnapshot handed over
/// as it is), as the singleton `ScreenTimeCardLogic`.
class ScreenTimeCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Rows shown at most, the applications with the most time.
    static constexpr int rowLimit = 3;

    using QObject::QObject;

    /// The day's total, "2h 15m" or "45m".
    Q_INVOKABLE [[nodiscard]] static QString totalText(const QVariant &snapshot);
    /// The application in front now; empty when there is none.
    Q_INVOKABLE [[nodiscard]] static QString foregroundName(const QVariant &snapshot);
    /// "Now: <name>"; empty when no application is in front.
    Q_INVOKABLE [[nodiscard]] static QString foregroundText(const QVariant &snapshot);
    /// "Active app: <name>"; empty when no application is in front.
    Q_INVOKABLE [[nodiscard]] static QString foregroundToolTip(const QVariant &snapshot);
    /// The first three applications, each with its share of the total (which counts as at
    /// least one second, so an empty day divides by one).
    [[nodiscard]] static QList<ScreenTimeRow> rows(const QVariant &snapshot);
    /// `seconds` over the larger of `total` and 1, kept within 0 and 1.
    Q_INVOKABLE [[nodiscard]] static double share(double seconds, double total);
};
