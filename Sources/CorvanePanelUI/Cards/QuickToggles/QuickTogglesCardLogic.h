#pragma once

#include "CorvaneServices/Desktop/QuickToggleState.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The four tiles of the quick toggles card, as the singleton `QuickTogglesCardLogic`: their
/// fixed titles, symbols, tints and captions, and which is on in the feature's switch state.
class QuickTogglesCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Tiles in grid order, row by row.
    enum Tile { Dark, Desktop, Mic, Power };
    Q_ENUM(Tile)
    static constexpr int tileCount = 4;

    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] static bool isOn(const QuickToggleState &state, int tile);
    Q_INVOKABLE [[nodiscard]] static QString title(int tile);
    Q_INVOKABLE [[nodiscard]] static QString symbol(int tile, bool on);
    /// Whether the desktop has the tile's switch; a tile without one is drawn dimmed and says so.
    Q_INVOKABLE [[nodiscard]] static bool available(int tile);
    /// The state word, or "Not available" for a switch the desktop does not have.
    Q_INVOKABLE [[nodiscard]] static QString caption(int tile, bool on);
    /// The tile is tinted with the card's accent, not a system colour.
    Q_INVOKABLE [[nodiscard]] static bool accentTint(int tile);
    /// The tint's name: the card's accent ("accent"), "red" or "yellow".
    Q_INVOKABLE [[nodiscard]] static QString tint(int tile);
    /// The hover help; empty for none.
    Q_INVOKABLE [[nodiscard]] static QString help(int tile);
    /// "Mic, Muted".
    Q_INVOKABLE [[nodiscard]] static QString accessibleName(int tile, bool on);
};
