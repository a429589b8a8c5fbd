/*
 * Writes a configuration's structural fields as texts in a fixed order, colours through `describe`
 * and numbers through `number`, so that comparing two lists compares those fields.
 */
#include "WaveConfiguration.h"

#include <QtCore/QLocale>

using namespace Qt::StringLiterals;

namespace {

QString describe(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return u"rgba(%1, %2, %3, %4)"_s.arg(WaveStructure::number(rgb.redF()), WaveStructure::number(rgb.greenF()),
                                         WaveStructure::number(rgb.blueF()), WaveStructure::number(rgb.alphaF()));
}

} // namespace

namespace WaveStructure {

QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QStringList of(const WaveConfiguration &configuration)
{
    QStringList texts{toRaw(configuration.style), toRaw(configuration.tint), number(configuration.speed),
                      number(configuration.intensity), configuration.isPlaying ? u"true"_s : u"false"_s};
    for (const QColor &color : configuration.albumColors)
        texts.append(describe(color));
    // The "-" keeps the average's place: without it, one album colour and no average would give
    // the same list as no album colours and that colour as the average.
    texts.append(configuration.albumAverage ? describe(*configuration.albumAverage) : u"-"_s);
    return texts;
}

} // namespace WaveStructure
