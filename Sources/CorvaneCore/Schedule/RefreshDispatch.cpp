#include "RefreshDispatch.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/NextTurn.h"
#include "CorvaneServices/Monitor/SystemSampler.h"

using namespace Qt::StringLiterals;

RefreshDispatch::RefreshDispatch(const RefreshSteps &steps, MakeSampler makeSampler,
                                 std::function<void()> readingsChanged, Trace trace)
    : m_steps(steps)
    , m_makeSampler(std::move(makeSampler))
    , m_readingsChanged(std::move(readingsChanged))
    , m_trace(std::move(trace))
{
}

RefreshDispatch::~RefreshDispatch()
{
    m_liveness.end();
}

void RefreshDispatch::trace(QLatin1StringView operation) const
{
    if (m_trace)
        m_trace(operation);
}

void RefreshDispatch::refresh(ModuleID module)
{
    trace("refresh"_L1);
    // Whether the module is enabled is the caller's business; a card that reads the model or
    // the system as it draws has nothing to fetch.
    for (const PassStep &step : m_steps.pass(RefreshPass::module)) {
        if (step.modules.contains(module)) {
            Async::detach(step.run());
            return;
        }
    }
}

void RefreshDispatch::startEach(RefreshPass pass)
{
    for (const PassStep &step : m_steps.pass(pass)) {
        if (m_steps.runs(step))
            Async::detach(step.run());
    }
}

void RefreshDispatch::refreshAll()
{
    trace("refreshAll"_L1);
    startEach(RefreshPass::all);
    Async::detach(refreshVisibleStoreOps());
    refreshSystem();
}

QCoro::Task<void> RefreshDispatch::runInTurn(RefreshPass pass)
{
    const LivenessToken alive = m_liveness.token();
    // The modules are read again before each step, so one switched meanwhile counts.
    for (const PassStep &step : m_steps.pass(pass)) {
        if (!m_steps.runs(step))
            continue;
        co_await step.run();
        if (!alive)
            co_return;
    }
}

QCoro::Task<void> RefreshDispatch::refreshDatedContent()
{
    trace("refreshDatedContent"_L1);
    // No age test applies.
    co_await runInTurn(RefreshPass::datedContent);
}

QCoro::Task<void> RefreshDispatch::refreshVisibleStoreOps()
{
    trace("refreshVisibleStoreOps"_L1);
    const LivenessToken alive = m_liveness.token();
    // The pass begins once its caller's turn is over, so a refresh of everything starts the
    // rest of its work first.
    co_await NextTurn();
    if (!alive)
        co_return;
    co_await runInTurn(RefreshPass::storeOps);
}

void RefreshDispatch::handleWake()
{
    trace("handleWake"_L1);
    startEach(RefreshPass::wake);
    refreshAll();
}

void RefreshDispatch::refreshAfterCredentials()
{
    startEach(RefreshPass::credentialsLoaded);
}

void RefreshDispatch::refreshAtStart()
{
    startEach(RefreshPass::started);
}

void RefreshDispatch::refreshSystem()
{
    trace("refreshSystem"_L1);
    if (!m_sampler) {
        m_sampler = m_makeSampler();
        // Readings that arrive later are applied as a sample of their own.
        QObject::connect(m_sampler.get(), &SystemSampler::changed, &m_context, [this] {
            refreshSystem();
            if (m_readingsChanged)
                m_readingsChanged();
        });
    }
    // Each feature stores and notifies only a changed value.
    for (const ReadingStep &step : m_steps.readings())
        step.take(*m_sampler);
}

bool RefreshDispatch::batteryUnfollowed() const
{
    return m_sampler && !m_sampler->followsBattery();
}
