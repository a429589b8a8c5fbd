/*
 * Flattens a SystemEvent into plain values for QML, turning optionals into a flag plus a fallback,
 * and leaves the level and muted figures to LevelHUDFigures.
 */
#include "SystemEventShown.h"

#include "LevelHUDFigures.h"

#include "CorvaneModels/System/SystemEvent.h"

SystemEventShown SystemEventShown::of(const SystemEvent &event)
{
    // A null id becomes an empty string, because QUuid would print it as zeros and it would no
    // longer read as "none".
    return {.id = event.id.isNull() ? QString() : event.id.toString(QUuid::WithoutBraces).toUpper(),
            .hasEyebrow = event.eyebrow.has_value(),
            .eyebrow = event.eyebrow.value_or(QString()),
            .title = event.title,
            .detail = event.detail,
            .symbol = event.symbol,
            .hasProgress = event.progress.has_value(),
            .progress = event.progress.value_or(0),
            .action = event.action,
            .isLevel = event.levelKind.has_value(),
            .muted = LevelHUDFigures::muted(event.levelKind, event.muted)};
}

double SystemEventShown::level() const
{
    return LevelHUDFigures::level(optionalProgress());
}

QString SystemEventShown::valueText() const
{
    return LevelHUDFigures::valueText(optionalProgress(), muted);
}

#include "moc_SystemEventShown.cpp"
