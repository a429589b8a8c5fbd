/*
 * Keeps a gradient name and a scheme flag, and works the stops out anew on each read of the
 * colours. Both setters share one signal and stay silent when nothing changes.
 */
#include "HoverBeamPalette.h"

#include "HoverBeamStyle.h"

#include "CorvanePlatform/Json/RawEnum.h"

void HoverBeamPalette::setGradient(const QString &gradient)
{
    if (m_gradient == gradient)
        return;
    m_gradient = gradient;
    Q_EMIT changed();
}

void HoverBeamPalette::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    Q_EMIT changed();
}

QList<QColor> HoverBeamPalette::colors() const
{
    const auto value = fromRaw<HoverBeamGradient>(m_gradient);
    // A name that fromRaw() does not know gives an empty list.
    return value ? hoverBeamColors(*value, m_dark ? ColorScheme::dark : ColorScheme::light) : QList<QColor>();
}

#include "moc_HoverBeamPalette.cpp"
