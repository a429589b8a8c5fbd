#include "QuickTogglesCardLogic.h"

#include "CorvaneServices/Desktop/QuickToggleService.h"
#include "CorvaneServices/Desktop/QuickToggleState.h"

#include <QtCore/QCoreApplication>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct TileRow {
    const char16_t *title;
    const char16_t *onSymbol;
    const char16_t *offSymbol;
    const char16_t *tint;
    const char16_t *onCaption;
    const char16_t *offCaption;
    const char *help;
};

constexpr std::array<TileRow, QuickTogglesCardLogic::tileCount> tiles{{
    {u"Dark", u"moon.fill", u"sun.max", u"accent", u"On", u"Off", nullptr},
    {u"Desktop", u"eye.slash.fill", u"menubar.dock.rectangle", u"accent", u"Hidden", u"Shown", nullptr},
    {u"Mic", u"mic.slash.fill", u"mic", u"red", u"Muted", u"Live", nullptr},
    // The caption's "›" says the tile opens the power settings rather than switching.
    {u"Power", u"bolt.batteryblock.fill", u"bolt.batteryblock", u"yellow", u"Low Power \u203a", u"Normal \u203a",
     QT_TRANSLATE_NOOP("QuickTogglesCard", "Opens the Power settings, where the power mode is chosen.")},
}};

const TileRow *row(int tile)
{
    return tile >= 0 && tile < QuickTogglesCardLogic::tileCount ? &tiles[std::size_t(tile)] : nullptr;
}

} // namespace

bool QuickTogglesCardLogic::isOn(const QuickToggleState &switches, int tile)
{
    switch (tile) {
    case Dark:
        return switches.darkMode;
    case Desktop:
        return switches.desktopIconsHidden;
    case Mic:
        return switches.microphoneMuted;
    case Power:
        return switches.lowPower;
    default:
        return false;
    }
}

QString QuickTogglesCardLogic::title(int tile)
{
    const TileRow *found = row(tile);
    return found ? QString::fromUtf16(found->title) : QString();
}

QString QuickTogglesCardLogic::symbol(int tile, bool on)
{
    const TileRow *found = row(tile);
    return found ? QString::fromUtf16(on ? found->onSymbol : found->offSymbol) : QString();
}

bool QuickTogglesCardLogic::available(int tile)
{
    return tile != Desktop || QuickToggleService::isDesktopIconsAvailable();
}

QString QuickTogglesCardLogic::caption(int tile, bool on)
{
    // A switch the desktop does not have says so instead of showing a state it cannot change.
    if (!available(tile))
        return QCoreApplication::translate("QuickTogglesCard", "Not available");
    const TileRow *found = row(tile);
    return found ? QString::fromUtf16(on ? found->onCaption : found->offCaption) : QString();
}

bool QuickTogglesCardLogic::accentTint(int tile)
{
    return tint(tile) == u"accent"_s;
}

QString QuickTogglesCardLogic::tint(int tile)
{
    const TileRow *found = row(tile);
    return found ? QString::fromUtf16(found->tint) : QString();
}

QString QuickTogglesCardLogic::help(int tile)
{
    if (tile == Desktop && !available(tile))
        return QuickToggleService::desktopIconsUnavailableMessage();
    const TileRow *found = row(tile);
    return found && found->help ? QCoreApplication::translate("QuickTogglesCard", found->help) : QString();
}

QString QuickTogglesCardLogic::accessibleName(int tile, bool on)
{
    return QCoreApplication::translate("QuickTogglesCard", "%1, %2").arg(title(tile), caption(tile, on));
}

#include "moc_QuickTogglesCardLogic.cpp"
