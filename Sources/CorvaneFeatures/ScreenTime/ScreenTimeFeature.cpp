// Screen time: sampling today's foreground time, the user's absence and starting the day over.
#include "CorvaneFeatures/ScreenTime/ScreenTimeFeature.h"

#include "CorvaneServices/ScreenTime/ScreenTimeService.h"

#include <utility>

using namespace Qt::StringLiterals;

ScreenTimeFeature::ScreenTimeFeature(FeatureContext context, ScreenTimeService &service, Followed followed,
                                     QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_service(service)
    , m_followed(std::move(followed))
    , m_state(new ScreenTimeState(this))
{
    m_state->setScreenTimeAvailable(m_service.isTrackingAvailable());
}

void ScreenTimeFeature::resetScreenTime()
{
    m_context.traceOperation("resetScreenTime"_L1);
    m_service.reset(m_context.now());
    m_state->setScreenTime(m_service.sample(m_context.now()));
}

void ScreenTimeFeature::sampleScreenTime()
{
    if (!m_followed())
        return;
    m_context.traceOperation("sampleScreenTime"_L1);
    m_state->setScreenTime(m_service.sample(m_context.now()));
    // The window system may have gone since the last sample.
    m_state->setScreenTimeAvailable(m_service.isTrackingAvailable());
}

void ScreenTimeFeature::followUserAway(bool away)
{
    if (away)
        sampleScreenTime();
    m_service.setUserAway(away);
    if (!away)
        sampleScreenTime();
}

void ScreenTimeFeature::beginFollowing()
{
    m_following = m_followed();
}

void ScreenTimeFeature::followModules()
{
    const bool on = m_followed();
    // Nobody followed the windows while it was off: that time is nobody's.
    if (on && !m_following)
        m_service.skipInterval();
    m_following = on;
    sampleScreenTime();
}

#include "moc_ScreenTimeFeature.cpp"
