#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

/// The focus card's rules of its dial and controls, as the singleton `FocusCardLogic`; what
/// the card shows of the focus feature's state comes from FocusCardModel.
class FocusCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The shortest and longest period the shorten and extend controls allow, in seconds.
    static constexpr double shortestDuration = 60;
    static constexpr double longestDuration = 5400;

    using QObject::QObject;

    /// Where the dial's arc ends: the progress but at least 0.01 while running, else a full ring.
    Q_INVOKABLE [[nodiscard]] static double arcEnd(bool running, double progress);
    /// Minutes and two-digit seconds ("25:00", "4:07").
    Q_INVOKABLE [[nodiscard]] static QString clockText(double seconds);
    [[nodiscard]] static bool canShorten(double duration) { return duration > shortestDuration; }
    [[nodiscard]] static bool canExtend(double duration) { return duration < longestDuration; }
};
