#pragma once

#include "CorvaneFeatures/Kit/FeatureNeeds.h"
#include "CorvaneFeatures/Kit/FeatureRefresh.h"

#include <QCoro/QCoroTask>
#include <QtCore/QLatin1StringView>

class SettingsReader;

/// What the composition root asks of every feature, as a plugin host asks its plugins. A
/// feature is built from its line in the registration list (Features.list), then lives through
/// these steps, each run for every feature in the list's order:
///
///   made → load() → restore() → readStoredSecrets() … applyStoredSecrets() → start() →
///   refreshes() run by the schedule → holdsQuit() → save() → teardown() → destroyed (in the
///   reverse order).
///
/// A feature class makes itself with `static X *make(FeatureBuild<X> &)` when it needs more
/// than its context, and declares the other features it is made from as `Needs`. Every step
/// but the name has a default that does nothing: a feature overrides what it has.
class Feature
{
public:
    /// The other features it is made from; a feature class declares its own.
    using Needs = FeatureNeeds<>;

    virtual ~Feature();

    /// The name the registration list gives it, which the views use ("weather").
    [[nodiscard]] virtual QLatin1StringView featureName() const = 0;

    /// Reads its settings, with their one-shot migrations and caches; once, after every feature
    /// is built, so what it reads of an earlier feature (the place, the modules) is loaded.
    virtual void load(const SettingsReader &read);
    /// Puts back what it cached (the last feeds) and corrects what the settings left at odds,
    /// once every feature has loaded.
    virtual void restore();
    /// Reads its stored credentials into the secret cache, in the background load that follows
    /// creation; what is found stays in the cache and nowhere else.
    virtual QCoro::Task<void> readStoredSecrets();
    /// Takes what the background load left in the cache, once every feature has read its own.
    virtual void applyStoredSecrets();
    /// Starts following what it follows (players, sensors, timers); once, as the model starts.
    virtual void start();
    /// What it refreshes and when: its steps in the schedule's passes and loops. Asked once,
    /// as the schedule is made.
    [[nodiscard]] virtual FeatureRefresh refreshes();
    /// Puts its share of the workspace (the Studio's settings) back as a fresh launch has it,
    /// directly, without a notice; the model removes the keys afterwards.
    virtual void restoreDefaults();
    /// Whether the application should not quit yet (unsaved work); asking may tell the user,
    /// so that quitting again goes ahead.
    [[nodiscard]] virtual bool holdsQuit();
    /// Writes what it holds and has not stored yet, as the application ends. Most features
    /// store each change as it happens and have nothing to add.
    virtual void save();
    /// Ends what it runs before the features and services it leans on go.
    virtual void teardown();

protected:
    Feature() = default;
    Feature(const Feature &) = delete;
    Feature &operator=(const Feature &) = delete;
};
