#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/ScreenTime/ScreenTimeState.h"

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class PanelPresentationFeature;
class PanelPresentationState;
class ModuleCatalogueFeature;
class ScreenTimeService;

/// Screen time: today's foreground time per application, credited when another window comes
/// to the front and around the user's absence, never on a pace of its own. The one writer of
/// its state; the screen-time card and its section read it, the section starts the day over,
/// and the model's system loop and its system events call the steps below.
class ScreenTimeFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its service.")
    Q_PROPERTY(ScreenTimeState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("screenTime"); }
    using Needs = FeatureNeeds<ModuleCatalogueFeature, PanelPresentationFeature>;
    /// Made from its services and the features it needs (ScreenTimeFeature+Registration.cpp).
    [[nodiscard]] static ScreenTimeFeature *make(FeatureBuild<ScreenTimeFeature> &build);
    /// Credits screen time as windows come to the front and around a sleep, from now on.
    void start() override;
    /// The system loop's sample, on its pace while the card can be seen.
    [[nodiscard]] FeatureRefresh refreshes() override;

    /// Whether the screen-time module is in use: only then are the windows followed.
    using Followed = std::function<bool()>;

    /// `service` outlives the feature.
    ScreenTimeFeature(FeatureContext context, ScreenTimeService &service, Followed followed, QObject *parent = nullptr);

    [[nodiscard]] ScreenTimeState *state() const { return m_state; }

    /// Empties today's totals, stores that at once and shows the day afresh.
    Q_INVOKABLE void resetScreenTime();

    /// The loop's step, and what a window change or the user's coming and going runs: credits
    /// the time since the last sample and shows today's totals, while the module is in use.
    void sampleScreenTime();
    /// The interval up to leaving is the application's; the one that ends with the return is
    /// nobody's, and the next starts there, not at the next window change.
    void followUserAway(bool away);
    /// Notes whether the module is in use now, as the loop starts following.
    void beginFollowing();
    /// The modules in use changed: turned on, the time nobody followed is nobody's; then a sample.
    void followModules();

private:
    /// What the schedule reads and start() connects; set by make(), so a bare feature has none.
    struct Schedule {
        std::function<bool()> cardSeen;
        const PanelPresentationState *deck = nullptr;
        std::function<void()> follow;
    } m_schedule;
    FeatureContext m_context;
    ScreenTimeService &m_service;
    Followed m_followed;
    ScreenTimeState *m_state;
    bool m_following = false; ///< the module was in use at the last look
};
