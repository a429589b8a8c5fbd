#include "NotchViewLogic.h"

#include "CorvanePanelUI/Cards/Focus/FocusDialFigures.h"
#include "LevelHUDFigures.h"
#include "NotchChassisStyle.h"
#include "NotchContentChoice.h"
#include "NotchGestureMath.h"

#include "CorvaneModels/Geometry/DisplayMetrics.h"

#include <QtCore/QRandomGenerator>

#include <cmath>

double NotchViewLogic::pullCommitDistance()
{
    return notchPullCommitDistance;
}

NotchContent::Kind NotchViewLogic::content(bool searchPresented, bool agentPresented, bool welcomePresented,
                                           bool isExpanded, bool lockScreenActive, bool agentPill, bool hookPill)
{
    return NotchContent::choose(
        {searchPresented, agentPresented, welcomePresented, isExpanded, lockScreenActive, agentPill, hookPill});
}

bool NotchViewLogic::contentExpands(NotchContent::Kind kind)
{
    return NotchContent::expands(kind);
}

bool NotchViewLogic::calm(bool reduceMotion, bool conservesEnergy, bool adhanPlaying)
{
    return NotchChassisStyle::calm(reduceMotion, conservesEnergy, adhanPlaying);
}

bool NotchViewLogic::stripsAnimations(bool reduceMotion, bool conservesEnergy)
{
    return NotchChassisStyle::stripsAnimations(reduceMotion, conservesEnergy);
}

double NotchViewLogic::outlineOpacity(bool expanded, double shoulderWidth, bool hovering, bool reduceMotion)
{
    return NotchChassisStyle::outlineOpacity(expanded, shoulderWidth, hovering, reduceMotion);
}

bool NotchViewLogic::showsHoverBeam(bool enabled, bool inCompact, bool inExpanded, bool expanded, bool hovering,
                                    bool calm)
{
    return NotchChassisStyle::showsHoverBeam({enabled, inCompact, inExpanded, expanded, hovering, calm});
}

int NotchViewLogic::beamPeriod(double speed)
{
    return static_cast<int>(std::lround(NotchChassisStyle::beamPeriod(speed) * 1000));
}

bool NotchViewLogic::beamPulses(const QString &animation)
{
    const std::optional<HoverBeamAnimation> known = fromRaw<HoverBeamAnimation>(animation);
    return known && NotchChassisStyle::beamPulses(*known);
}

bool NotchViewLogic::showsWelcomeGlow(bool welcomePresented, bool calm)
{
    return NotchChassisStyle::showsWelcomeGlow(welcomePresented, calm);
}

double NotchViewLogic::hudFillWidth(const SystemEventShown &event, double barWidth)
{
    return LevelHUDFigures::fillWidth(event.optionalProgress(), barWidth);
}

FocusDialFigures NotchViewLogic::focusDial(const QDateTime &focusEnd, double duration, const QDateTime &now)
{
    return FocusDialFigures::at(focusEnd.isValid() ? std::optional(focusEnd) : std::nullopt, duration, now);
}

QList<QColor> NotchViewLogic::welcomeColors()
{
    static const QList<QColor> colors = [] {
        const double base = QRandomGenerator::global()->generateDouble();
        QList<QColor> list;
        for (const double step : {0.0, 0.18, 0.36, 0.54})
            list.append(QColor::fromHsvF(static_cast<float>(std::fmod(base + step, 1.0)), 0.62f, 1.0f, 1.0f));
        return list;
    }();
    return colors;
}

double NotchViewLogic::mediaHeaderHeight()
{
    return DisplayMetrics::mediaHeaderHeight;
}

double NotchViewLogic::trackDetailsBandHeight()
{
    return DisplayMetrics::trackDetailsBandHeight;
}

double NotchViewLogic::expandedTopInset(double notchHeight)
{
    return DisplayMetrics::expandedTopInset(notchHeight);
}

#include "moc_NotchViewLogic.cpp"
