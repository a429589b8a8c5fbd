#pragma once

#include "CorvaneModels/App/DashboardSection.h"
#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvaneSharedUI/Colors/SystemColor.h"

#include <QtCore/QHash>
#include <QtGui/QColor>

#include <optional>

/// How a deck cell presents its module's card.
enum class CardWay {
    chrome, ///< the card view in the chrome; clicks go to its own controls
    tap,    ///< the chromed card; a click no control takes runs the card action, with a pulse
    button, ///< the chromed card is one button that runs the card action
    face,   ///< a button whose card is the compact face (header, value, detail)
    bare,   ///< the card view alone: it draws its own surface, no chrome, no clicks
    empty,  ///< nothing at all
};

/// What a click on a whole card asks of the model.
enum class CardAction {
    none,
    openBatterySettings,
    openStorage,
    toggleKeyboardLock,
    toggleAudioRecording,
    openAirDropPicker,
    refreshRSS,
    openDashboard, ///< with the row's section
};

/// One module's cell: how it is presented, by which card view, and what a click runs.
struct ModuleCardRow {
    ModuleID module;
    CardWay way;
    /// The QML component of the card view; empty for the face and the empty cell.
    const char *component;
    /// The provider argument of the delivery cards; empty for every other card.
    const char *provider;
    CardAction action;
    /// The Dashboard page a card action opens.
    std::optional<DashboardSection> section;
    /// The feature states the card view reads, by their names in FeatureRegistry, separated by
    /// commas; each is handed to the view's required property of the same name.
    const char *states = "";
};

/// The fixed table behind every deck cell, one row per module, and the cards' accent colours.
namespace ModuleCardTable {

[[nodiscard]] const ModuleCardRow &row(ModuleID module);
/// The modules' named colours: every module but the four that take the deck accent.
[[nodiscard]] const QHash<ModuleID, SystemColor> &accents();
/// The card's accent: the deck accent for the four modules without an entry, else the entry's
/// colour, gray for any module the table misses.
[[nodiscard]] QColor accent(ModuleID module, ColorScheme scheme);
/// Whether the card takes the deck accent rather than a named colour.
[[nodiscard]] bool usesDeckAccent(ModuleID module);

[[nodiscard]] QString wayName(CardWay way);
/// The name of the model method a card action calls; empty for none.
[[nodiscard]] QString actionMethod(CardAction action);

} // namespace ModuleCardTable
