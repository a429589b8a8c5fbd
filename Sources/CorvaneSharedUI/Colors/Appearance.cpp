/*
 * Hands the colour and border tables to QML, turning text names and a dark flag into the enums the
 * C++ lookups take and the results back into plain values. The lookups are static and keep no
 * state; an unknown name ends in a fallback, not an error. The object's one piece of state is the
 * dark flag, read once on construction and again whenever the application reports a palette
 * change.
 */
#include "Appearance.h"

#include "CorvanePlatform/Json/RawEnum.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "DeckAccent.h"
#include "HoverBeamStyle.h"
#include "LyricColorHex.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

CORVANE_LOGGING_CATEGORY(lcAppearance, "Appearance")

namespace {

ColorScheme scheme(bool dark)
{
    return dark ? ColorScheme::dark : ColorScheme::light;
}

// An unknown name counts as idle, so borderOpacity() then gives 0.32 and borderTrailLength() 0.26.
AnimatedBorderMode modeFromName(const QString &modeName)
{
    return animatedBorderModeNamed(modeName).value_or(AnimatedBorderMode::idle);
}

} // namespace

Appearance::Appearance(QObject *parent)
    : QObject(parent)
{
    // Read here because the event filter only hears of later changes.
    readPalette();
    // The application object tells every object of a palette change.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool Appearance::isDark(const QPalette &palette)
{
    // HSL lightness, the mean of the strongest and weakest channel: #7F7F7F (0.498) is dark,
    // #808080 (0.502) is not.
    return palette.color(QPalette::Window).lightnessF() < 0.5f;
}

QColor Appearance::deckAccentDark()
{
    // The leading :: is needed: a plain deckAccent would find the member taking a bool, which a
    // ColorScheme does not convert to.
    return ::deckAccent(ColorScheme::dark);
}

QColor Appearance::deckAccentLight()
{
    return ::deckAccent(ColorScheme::light);
}

QColor Appearance::deckAccent(bool dark)
{
    return ::deckAccent(scheme(dark));
}

QColor Appearance::systemColor(const QString &name, bool dark)
{
    const auto color = SystemColors::fromName(name);
    if (!color) {
        qCWarning(lcAppearance) << "no system colour named" << name;
        return Qt::transparent;
    }
    return SystemColors::color(*color, scheme(dark));
}

QString Appearance::animatedBorderMode(const QString &animation)
{
    const auto value = fromRaw<HoverBeamAnimation>(animation);
    const AnimatedBorderMode mode = value ? ::animatedBorderMode(*value) : AnimatedBorderMode::idle;
    return name(mode);
}

double Appearance::hoverBeamTrailScale(const QString &animation)
{
    const auto value = fromRaw<HoverBeamAnimation>(animation);
    return value ? ::hoverBeamTrailScale(*value) : 1.0;
}

double Appearance::borderOpacity(const QString &mode)
{
    return opacity(modeFromName(mode));
}

double Appearance::borderGlowOpacity(const QString &mode)
{
    return glowOpacity(modeFromName(mode));
}

double Appearance::borderTrailLength(const QString &mode)
{
    return trailLength(modeFromName(mode));
}

QColor Appearance::parseLyricColor(const QString &text)
{
    return LyricColorHex::parse(text).value_or(QColor());
}

QString Appearance::formatLyricColor(const QColor &color)
{
    return LyricColorHex::format(color).value_or(QString());
}

bool Appearance::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        readPalette();
    // Passes the event on rather than consuming it, so the application still handles its own
    // palette change.
    return QObject::eventFilter(watched, event);
}

void Appearance::readPalette()
{
    // Without a QGuiApplication there is no palette to ask, and the flag stays false.
    const bool dark = qGuiApp && isDark(QGuiApplication::palette());
    if (dark == m_dashboardDark)
        return;
    // Set before the signal, so bindings that read the property again get the new value.
    m_dashboardDark = dark;
    emit dashboardDarkChanged();
}

#include "moc_Appearance.cpp"
