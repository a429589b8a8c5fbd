#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Football/FootballState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class FootballService;
class SettingsReader;
class SettingsStore;

/// Football: the table and matches of the one league every football card follows, their cache
/// and the league choice. The one writer of its state; the league table and fixtures cards, their
/// editor sections and the Extensions page read the state and call these operations.
class FootballFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its service.")
    Q_PROPERTY(FootballState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("football"); }
    /// Made from its services and the features it needs (FootballFeature+Registration.cpp).
    [[nodiscard]] static FootballFeature *make(FeatureBuild<FootballFeature> &build);
    /// Puts back the cached league (restoreCache()).
    void restore() override;
    /// Its refresh, its part of a full and a dated refresh and its module-loop step.
    [[nodiscard]] FeatureRefresh refreshes() override;

    /// `service` outlives the feature.
    FootballFeature(FeatureContext context, FootballService &service, QObject *parent = nullptr);
    ~FootballFeature() override;

    [[nodiscard]] FootballState *state() const { return m_state; }

    /// Reads the followed league.
    void load(const SettingsReader &read) override;
    /// Puts back the cached table and matches when they are the followed league's, without the
    /// matches that are over: finished ones stay 12 hours, others 3.
    void restoreCache(const SettingsStore &store);

    /// Clears the failure and fetches the followed league's table and matches; returns at once.
    Q_INVOKABLE void refreshFootball();
    /// Switches the football cards to `league`: stored, the old league's data cleared and the
    /// new one fetched; the league already followed changes nothing.
    void setFootballLeague(FootballLeague league);
    /// The cards' and sections' choice by raw text; a text naming no league does nothing.
    Q_INVOKABLE void chooseFootballLeague(const QString &league);

    /// Football data is fetched again once it is this old, in seconds.
    static constexpr double freshnessSeconds = 900;

private:
    /// Fetches the table and matches of `league`; a reply for another league than the one
    /// followed by then is dropped.
    QCoro::Task<void> fetchFootball(FootballLeague league);

    FeatureContext m_context;
    FootballService &m_service;
    FootballState *m_state;
    LivenessGuard m_liveness; ///< last: ends first
};
