#include "FocusDialFigures.h"

#include "CorvaneModels/Calendar/FocusTimeline.h"

#include <QtCore/QCoreApplication>

#include <cmath>

FocusDialFigures FocusDialFigures::at(const std::optional<QDateTime> &until, double duration, const QDateTime &now)
{
    FocusDialFigures figures;
    figures.progress = FocusTimeline::progress(until, duration, now);
    figures.remaining = FocusTimeline::remaining(until, duration, now);
    figures.text = FocusTimeline::compactFocusText(figures.remaining);
    figures.accessibilityValue = QCoreApplication::translate("CompactFocusProgress", "%1 seconds remaining")
                                     .arg(static_cast<qint64>(std::trunc(figures.remaining)));
    return figures;
}

#include "moc_FocusDialFigures.cpp"
