#pragma once

#include "CorvaneFeatures/Stores/StoresState.h"
#include "StoreVitalsContent.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// The store vitals card's content, layout, rate and count texts, gauge widths and console
/// addresses for QML, as the singleton `StoreVitalsCardLogic`. The store-operations state is a
/// value QML has no type for, so it is read here.
class StoreVitalsCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The card's content, rates and feedback for the state as it is now.
    Q_INVOKABLE [[nodiscard]] static StoreVitalsContent card(StoresState *state);
    /// "small", "wide", "roomy" (wide with room), "tall" or "large" for the measured size.
    Q_INVOKABLE [[nodiscard]] static QString layout(double width, double height);
    /// The gauge's fill: the share of twice the limit, clamped to 0…1, never below 3 points.
    Q_INVOKABLE [[nodiscard]] static double gaugeWidth(double rate, double limit, double width);
    /// A rate as a percentage with two decimals in the user's locale ("1.09%"); "—" for none.
    Q_INVOKABLE [[nodiscard]] static QString rateText(const QVariant &rate);
    /// A feedback row's counts: "No feedback", "2 crashes · 5 notes" or "3 notes".
    Q_INVOKABLE [[nodiscard]] static QString countsText(qint64 crashes, qint64 notes);
    Q_INVOKABLE [[nodiscard]] static QString updatedText(StoresState *state, const QDateTime &now);
    /// The Play Console: the developer's app list when the developer id is known.
    Q_INVOKABLE [[nodiscard]] static QString playConsoleURL(StoresState *state);
    /// The tracked App Store app's TestFlight page, else the console's home page.
    Q_INVOKABLE [[nodiscard]] static QString testFlightURL(StoresState *state);
    /// The selected Firebase project's App Distribution page, else the console's home page.
    Q_INVOKABLE [[nodiscard]] static QString firebaseURL(StoresState *state);
};
