#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Focus/FocusState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/TaskHandle.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class ModuleCatalogueFeature;
class PrayerFeature;
class SettingsReader;

/// The focus timer: a period of a chosen length that ends by itself, early at the next prayer
/// when the user asks for it. The period ends through a wait on the context's clock that checks,
/// when it wakes, that the end it was started for is still the current one, so a stopped or
/// restarted period leaves an older wait with nothing to do. The one writer of its state; the
/// compact notch, the focus card, the focus section, the menus and the deep link call these
/// operations.
class FocusFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application.")
    Q_PROPERTY(FocusState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("focusTimer"); }
    using Needs = FeatureNeeds<PrayerFeature, ModuleCatalogueFeature>;
    /// Made from its services and the features it needs (FocusFeature+Registration.cpp).
    [[nodiscard]] static FocusFeature *make(FeatureBuild<FocusFeature> &build);
    void restoreDefaults() override;
    /// The system loop's read of the desktop's focus status while its card shows.
    [[nodiscard]] FeatureRefresh refreshes() override;

    /// The date of the next prayer after a moment; none without a schedule.
    using NextPrayer = std::function<std::optional<QDateTime>(const QDateTime &)>;

    FocusFeature(FeatureContext context, NextPrayer nextPrayer, QObject *parent = nullptr);
    ~FocusFeature() override;

    [[nodiscard]] FocusState *state() const { return m_state; }

    /// Reads the length (kept within 300 to 5400 seconds) and the prayer option; no period runs
    /// at launch.
    void load(const SettingsReader &read) override;
    /// The workspace reset: the launch length, set without storing, and no running period.
    void resetFocus();

    /// Starts a period of the set length (ending at the next prayer when that comes first and
    /// the option is on) when none runs, otherwise stops the running one.
    Q_INVOKABLE void toggleFocus();
    /// (Re)starts a period that ends at `until`; one already past ends at once.
    void scheduleFocus(const QDateTime &until);
    /// Sets and stores the planned length of a focus period, in seconds, as given; a running one
    /// keeps its end.
    Q_INVOKABLE void storeFocusDuration(double seconds);
    /// Lengthens or shortens the focus period by `minutes`; a running one keeps its new end
    /// at least a second ahead.
    Q_INVOKABLE void adjustFocus(double minutes);
    /// Starts a new focus period of `minutes` (1 to 90).
    Q_INVOKABLE void startFocus(double minutes);
    /// The focus length in minutes, clamped to 1...90; a new length ends a running period.
    Q_INVOKABLE void setFocusLength(double minutes);
    /// As setFocusLength, for the settings' length; a length that is no number changes nothing.
    Q_INVOKABLE void updateFocusDuration(double minutes);
    /// Stores the choice under "focusEndsAtPrayer"; a running period keeps its end.
    Q_INVOKABLE void setFocusEndsAtPrayer(bool value);
    /// 0 to 1; 0 while no focus period runs.
    [[nodiscard]] Q_INVOKABLE double focusProgress(const QDateTime &date) const;
    /// Seconds; the whole length while no focus period runs.
    [[nodiscard]] Q_INVOKABLE double focusRemaining(const QDateTime &date) const;
    /// Asks for a Dashboard page (the card's way to the settings).
    Q_INVOKABLE void openDashboardPage(const QString &section) { m_context.requests.openDashboardPage(section); }

private:
    /// The desktop's focus status, which the system loop reads while the card shows; set by
    /// make(), so a bare feature reads none.
    struct FocusStatus {
        std::function<bool()> shown;
        std::function<void()> poll;
        std::function<bool()> authorized;
    } m_focusStatus;
    /// Ends the running period, if any, and its wait.
    void endFocus();
    /// A new length in minutes, clamped; a new one ends the running period.
    void changeLength(double minutes);

    FeatureContext m_context;
    NextPrayer m_nextPrayer;
    FocusState *m_state;
    TaskHandle m_focusTask;   ///< the wait for the end of the running period
    LivenessGuard m_liveness; ///< last: ends first
};
