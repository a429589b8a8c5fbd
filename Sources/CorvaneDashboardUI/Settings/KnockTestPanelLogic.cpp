#include "KnockTestPanelLogic.h"

#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/State/StatePropertyWatch.h"

#include <QtCore/QScopedValueRollback>

using namespace Qt::StringLiterals;

KnockTestPanelLogic::KnockTestPanelLogic(QObject *parent)
    : QObject(parent)
    , m_clock(&SleepClock::system())
{
}

KnockTestPanelLogic::~KnockTestPanelLogic()
{
    stop();
}

void KnockTestPanelLogic::setKnock(KnockFeature *knock)
{
    if (m_knock == knock)
        return;
    stop();
    StatePropertyWatch::drop(m_connections);
    m_knock = knock;
    // Only changes count: a gesture the model already holds when the panel appears is not shown.
    StatePropertyWatch::add(m_connections, knock ? knock->state() : nullptr, &KnockState::knockTestLastGestureChanged, this,
                            &KnockTestPanelLogic::gestureChanged);
    Q_EMIT knockChanged();
}

QString KnockTestPanelLogic::statusText() const
{
    if (!m_displayed)
        return localized(CORVANE_TR_NOOP("Listening for knocks\u2026"));
    return label(*m_displayed) + localized(CORVANE_TR_NOOP(" Detected"));
}

int KnockTestPanelLogic::litDots() const
{
    if (!m_displayed)
        return 0;
    switch (*m_displayed) {
    case KnockGesture::single:
        return 1;
    case KnockGesture::double_:
        return 2;
    case KnockGesture::triple:
        return 3;
    }
    return 0;
}

QString KnockTestPanelLogic::buttonTitle() const
{
    return m_active ? localized(CORVANE_TR_NOOP("Stop Test")) : localized(CORVANE_TR_NOOP("Test Knock Detection"));
}

QString KnockTestPanelLogic::buttonSymbol() const
{
    return m_active ? u"stop.fill"_s : u"waveform"_s;
}

void KnockTestPanelLogic::toggle()
{
    if (m_active)
        stop();
    else
        start();
}

void KnockTestPanelLogic::start()
{
    m_active = true;
    m_clearWake.reset();
    m_displayed.reset();
    Q_EMIT changed();
    if (m_knock)
        m_knock->startKnockTest();
}

void KnockTestPanelLogic::stop()
{
    if (!m_active)
        return;
    m_active = false;
    m_clearWake.reset();
    m_displayed.reset();
    Q_EMIT changed();
    if (m_knock)
        m_knock->stopKnockTest();
}

void KnockTestPanelLogic::gestureChanged()
{
    if (m_clearing || !m_active || !m_knock)
        return;
    const std::optional<KnockGesture> gesture = m_knock->state()->knockTestLastGesture();
    if (!gesture)
        return;
    m_displayed = gesture;
    // A new gesture replaces the shown one and its time starts again.
    m_clearWake = m_clock->wakeAt(SleepClock::deadlineAfter(m_clock->now(), SleepClock::fromSeconds(displaySeconds)),
                                  [this] { clearDisplayed(); });
    Q_EMIT changed();
}

void KnockTestPanelLogic::clearDisplayed()
{
    m_displayed.reset();
    Q_EMIT changed();
    if (m_knock) {
        const QScopedValueRollback clearing(m_clearing, true);
        m_knock->clearKnockTestLastGesture();
    }
    // Last: the wake running this call goes with it.
    m_clearWake.reset();
}

#include "moc_KnockTestPanelLogic.cpp"
