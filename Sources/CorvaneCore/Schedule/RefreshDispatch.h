#pragma once

#include "CorvaneFeatures/Kit/FeatureSchedule.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "RefreshSteps.h"

#include <QCoro/QCoroTask>
#include <QtCore/QLatin1StringView>
#include <QtCore/QObject>

#include <functional>
#include <memory>

class SystemSampler;

/// Refreshes outside the loops' own passes, over every feature's declared steps: one module's
/// data as its card asks, everything the enabled modules show, the machine's readings, the
/// content that follows the calendar date, the store-operation cards, what a wake from sleep
/// brings and what waited for the credentials. Each refresh starts its work and returns; the
/// asynchronous ones run on as tasks of their own.
class RefreshDispatch final : public FeatureSchedule
{
public:
    using Trace = std::function<void(QLatin1StringView)>;
    using MakeSampler = std::function<std::unique_ptr<SystemSampler>()>;

    /// `makeSampler` makes the machine's readings on the first sample; `readingsChanged` is
    /// told when readings that arrive later were applied.
    RefreshDispatch(const RefreshSteps &steps, MakeSampler makeSampler, std::function<void()> readingsChanged,
                    Trace trace);
    ~RefreshDispatch();
    RefreshDispatch(const RefreshDispatch &) = delete;
    RefreshDispatch &operator=(const RefreshDispatch &) = delete;

    /// Refreshes one module's data; whether the module is enabled is the caller's business.
    void refresh(ModuleID module) override;
    /// Everything enabled modules show, the player and the machine's readings.
    void refreshAll() override;
    /// One sample of the machine: battery, free storage, memory, devices and camera.
    void refreshSystem() override;
    [[nodiscard]] bool batteryUnfollowed() const override;
    /// The dated content's steps, one after another, without age tests.
    QCoro::Task<void> refreshDatedContent();
    /// Each enabled store-operation and business card's refresh, one after another.
    QCoro::Task<void> refreshVisibleStoreOps();
    /// After a sleep: the wake's steps, then everything is refreshed.
    void handleWake();
    /// The credentials load was applied: what waited for credentials.
    void refreshAfterCredentials();
    /// The model starts and its module loop runs.
    void refreshAtStart();

private:
    void trace(QLatin1StringView operation) const;
    /// Starts each step of `pass` that runs now.
    void startEach(RefreshPass pass);
    /// Runs each step of `pass` that runs now, one after another.
    QCoro::Task<void> runInTurn(RefreshPass pass);

    const RefreshSteps &m_steps;
    MakeSampler m_makeSampler;
    std::function<void()> m_readingsChanged;
    Trace m_trace;
    std::unique_ptr<SystemSampler> m_sampler;
    QObject m_context; ///< the sampler's connection ends with the dispatch
    LivenessGuard m_liveness; ///< last: ends first
};
