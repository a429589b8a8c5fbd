#include "NotchViewLogic.h"

#include "CorvanePanelUI/Cards/Focus/FocusDialFigures.h"
#include "LevelHUDFigures.h"
#include "NotchChassisStyle.h"
#include "NotchContentChoice.h"
#include "NotchGestureMath.h"

#include "CorvaneModels/Geometry/DisplayMetrics.h"
#include "CorvaneModels/System/SystemEvent.h"

#include <QtCore/QMetaEnum>
#include <QtQml/QJSValue>
#include <QtCore/QRandomGenerator>
#include <QtGui/QColor>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

std::optional<double> optionalNumber(const QVariant &value)
{
    bool ok = false;
    const double number = value.isValid() && !value.isNull() ? value.toDouble(&ok) : 0;
    if (!ok)
        return std::nullopt;
    return number;
}

// The model's SystemEvent, or an object of its fields (as views under test are given).
std::optional<SystemEvent> eventOf(QVariant value)
{
    if (value.metaType() == QMetaType::fromType<SystemEvent>())
        return value.value<SystemEvent>();
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    if (value.metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    const QVariantMap fields = value.toMap();
    const auto text = [&](const QString &key) {
        const QVariant field = fields.value(key);
        return field.isValid() && !field.isNull() ? std::optional(field.toString()) : std::nullopt;
    };
    SystemEvent event;
    event.eyebrow = text(u"eyebrow"_s);
    event.title = text(u"title"_s).value_or(QString());
    event.detail = text(u"detail"_s).value_or(QString());
    event.symbol = text(u"symbol"_s).value_or(QString());
    event.progress = optionalNumber(fields.value(u"progress"_s));
    if (const std::optional<QString> action = text(u"action"_s))
        event.action = fromRaw<SystemEventAction>(*action);
    if (const std::optional<QString> kind = text(u"levelKind"_s))
        event.levelKind = fromRaw<SystemLevelKind>(*kind);
    // No identifier of its own: not a new random one on every read.
    event.id = QUuid::fromString(text(u"id"_s).value_or(QString()));
    event.muted = fields.value(u"muted"_s).metaType() == QMetaType::fromType<bool>() && fields.value(u"muted"_s).toBool();
    return event;
}

} // namespace

double NotchViewLogic::pullCommitDistance()
{
    return notchPullCommitDistance;
}

QString NotchViewLogic::content(bool searchPresented, bool agentPresented, bool welcomePresented, bool isExpanded,
                                bool lockScreenActive, bool agentPill, bool hookPill)
{
    const NotchContent::Kind kind = NotchContent::choose(
        {searchPresented, agentPresented, welcomePresented, isExpanded, lockScreenActive, agentPill, hookPill});
    return QString::fromLatin1(QMetaEnum::fromType<NotchContent::Kind>().valueToKey(static_cast<int>(kind)));
}

bool NotchViewLogic::contentExpands(const QString &kind)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<NotchContent::Kind>().keyToValue(kind.toLatin1().constData(), &ok);
    return ok && NotchContent::expands(static_cast<NotchContent::Kind>(value));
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

bool NotchViewLogic::showsWelcomeGlow(bool welcomePresented, bool calm)
{
    return NotchChassisStyle::showsWelcomeGlow(welcomePresented, calm);
}

SystemEventShown NotchViewLogic::shownEvent(const QVariant &event)
{
    const std::optional<SystemEvent> shown = eventOf(event);
    if (!shown)
        return {};
    return {.id = shown->id.isNull() ? QString() : shown->id.toString(QUuid::WithoutBraces).toUpper(),
            .hasEyebrow = shown->eyebrow.has_value(),
            .eyebrow = shown->eyebrow.value_or(QString()),
            .title = shown->title,
            .detail = shown->detail,
            .symbol = shown->symbol,
            .hasProgress = shown->progress.has_value(),
            .progress = shown->progress.value_or(0),
            .hasAction = shown->action.has_value(),
            .action = shown->action ? toRaw(*shown->action) : QString(),
            .isLevel = shown->levelKind.has_value(),
            .muted = LevelHUDFigures::muted(shown->levelKind, shown->muted)};
}

double NotchViewLogic::eventHeight(const QVariant &event)
{
    const std::optional<SystemEvent> shown = eventOf(event);
    return shown ? shown->preferredHeight() : 0;
}

bool NotchViewLogic::isLevelEvent(const QVariant &event)
{
    const std::optional<SystemEvent> shown = eventOf(event);
    return shown && shown->levelKind.has_value();
}

double NotchViewLogic::hudLevel(const QVariant &progress)
{
    return LevelHUDFigures::level(optionalNumber(progress));
}

bool NotchViewLogic::hudMuted(const QVariant &levelKind, const QVariant &muted)
{
    const bool volume = levelKind.isValid() && levelKind.toString() == "volume"_L1;
    const bool marked = muted.metaType() == QMetaType::fromType<bool>() && muted.toBool();
    return LevelHUDFigures::muted(volume ? std::optional(SystemLevelKind::volume) : std::nullopt, marked);
}

double NotchViewLogic::hudFillWidth(const QVariant &progress, double barWidth)
{
    return LevelHUDFigures::fillWidth(optionalNumber(progress), barWidth);
}

QString NotchViewLogic::hudValueText(const QVariant &progress, bool muted)
{
    return LevelHUDFigures::valueText(optionalNumber(progress), muted);
}

FocusDialFigures NotchViewLogic::focusDial(const QVariant &focusEnd, double duration, const QDateTime &now)
{
    const QDateTime date = focusEnd.toDateTime();
    const std::optional<QDateTime> end = date.isValid() ? std::optional(date) : std::nullopt;
    return FocusDialFigures::at(end, duration, now);
}

QVariantList NotchViewLogic::welcomeColors()
{
    static const QVariantList colors = [] {
        const double base = QRandomGenerator::global()->generateDouble();
        QVariantList list;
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
