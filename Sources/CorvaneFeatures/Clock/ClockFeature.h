#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Clock/ClockState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class SettingsReader;

/// The clock's settings and the texts they give: the one writer of its state; the clock card
/// and its section read the state and call these operations.
class ClockFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application.")
    Q_PROPERTY(ClockState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("clockSettings"); }

    explicit ClockFeature(FeatureContext context, QObject *parent = nullptr);

    [[nodiscard]] ClockState *state() const { return m_state; }

    /// Reads the three settings.
    void load(const SettingsReader &read) override;

    /// Each sets and stores its setting, writing it again when it is unchanged.
    Q_INVOKABLE void setClockUses24Hour(bool on);
    Q_INVOKABLE void setClockUsesUTC(bool on);
    Q_INVOKABLE void setClockShowsSeconds(bool on);

    /// The time of `date` as the card shows it ("21:05", "9:05:09 PM").
    [[nodiscard]] Q_INVOKABLE QString clockText(const QDateTime &date) const;
    /// The date of `date` in the clock's zone ("Mon, Mar 11").
    [[nodiscard]] Q_INVOKABLE QString clockDateText(const QDateTime &date) const;
    /// The application's time, which the card's tick reads.
    [[nodiscard]] Q_INVOKABLE QDateTime now() const { return m_context.now(); }

private:
    FeatureContext m_context;
    ClockState *m_state;
};
