#pragma once

#include "DeckAnimation.h"
#include "DeckSpring.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The timing every animated control of the panel and the Dashboard shares, so presses, hovers
/// and state changes feel the same everywhere. Fixed values; the QML singleton `DeckMotion`
/// shows them to the views.
class DeckMotion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Shrink and release of a pressed control, and the tap pulse.
    Q_PROPERTY(DeckAnimation press READ press CONSTANT)
    /// Hover highlights of cards, rows, tiles and buttons.
    Q_PROPERTY(DeckAnimation hover READ hover CONSTANT)
    /// Content and state changes inside cards (rows gained or lost, pagers, toggles).
    Q_PROPERTY(DeckAnimation state READ state CONSTANT)
    /// The deck's layout animation; views under reduce motion take layoutReduced instead.
    Q_PROPERTY(DeckAnimation layout READ layout CONSTANT)
    Q_PROPERTY(DeckAnimation layoutReduced READ layoutReduced CONSTANT)
    /// Rows gained, lost or reordered in a card's list; views under reduce motion take
    /// listReduced instead.
    Q_PROPERTY(DeckAnimation list READ list CONSTANT)
    Q_PROPERTY(DeckAnimation listReduced READ listReduced CONSTANT)
    /// A value that moves to a new place: a ring's fill, a turned icon, a scroll to a new row.
    Q_PROPERTY(DeckAnimation follow READ follow CONSTANT)
    /// The outline of a just-added row fading in and out.
    Q_PROPERTY(DeckAnimation highlight READ highlight CONSTANT)
    /// The scale of a pressed control.
    Q_PROPERTY(qreal pressScale READ pressScale CONSTANT)
    /// How long a confirmation (a copy button's check mark) stays, in milliseconds.
    Q_PROPERTY(int confirmation READ confirmation CONSTANT)

public:
    static constexpr DeckSpring pressSpring{0.14, 0.85};
    static constexpr DeckSpring stateSpring{0.28, 1.0};
    static constexpr DeckSpring layoutSpring{0.25, 0.85};
    static constexpr DeckSpring listSpring{0.28, 0.85};
    static constexpr DeckSpring followSpring{0.3, 0.85};
    static constexpr int hoverMs = 150;
    static constexpr int listReducedMs = 200;
    static constexpr int highlightMs = 300;
    static constexpr int layoutReducedMs = 200;
    static constexpr qreal pressScaleFactor = 0.96;
    static constexpr int confirmationMs = 1200;

    explicit DeckMotion(QObject *parent = nullptr);

    [[nodiscard]] DeckAnimation press() const { return m_press; }
    [[nodiscard]] DeckAnimation hover() const { return m_hover; }
    [[nodiscard]] DeckAnimation state() const { return m_state; }
    [[nodiscard]] DeckAnimation layout() const { return m_layout; }
    [[nodiscard]] DeckAnimation layoutReduced() const { return m_layoutReduced; }
    [[nodiscard]] DeckAnimation list() const { return m_list; }
    [[nodiscard]] DeckAnimation listReduced() const { return m_listReduced; }
    [[nodiscard]] DeckAnimation follow() const { return m_follow; }
    [[nodiscard]] DeckAnimation highlight() const { return m_highlight; }
    [[nodiscard]] static qreal pressScale() { return pressScaleFactor; }
    [[nodiscard]] static int confirmation() { return confirmationMs; }

private:
    DeckAnimation m_press;
    DeckAnimation m_hover;
    DeckAnimation m_state;
    DeckAnimation m_layout;
    DeckAnimation m_layoutReduced;
    DeckAnimation m_list;
    DeckAnimation m_listReduced;
    DeckAnimation m_follow;
    DeckAnimation m_highlight;
};
