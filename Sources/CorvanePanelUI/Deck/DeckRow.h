#pragma once

#include "DeckPage.h"

#include "CorvaneModels/Modules/Module.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One row of the deck as the views show it: a full-width band, or a card row with its pages
/// (one page, or several when the row is paged as a carousel or wraps while editing).
struct DeckRow {
    Q_GADGET
    QML_VALUE_TYPE(deckRow)
    /// The row's identifier, as text.
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(bool band MEMBER band CONSTANT FINAL)
    /// A band's module, a Module.ID as a number (see DeckPlacement); None for a card row.
    Q_PROPERTY(int module READ moduleNumber CONSTANT FINAL)
    Q_PROPERTY(bool carousel MEMBER carousel CONSTANT FINAL)
    /// A page's height in grid rows.
    Q_PROPERTY(int units MEMBER units CONSTANT FINAL)
    /// Whether the camera card is one of the row's cards.
    Q_PROPERTY(bool holdsCamera MEMBER holdsCamera CONSTANT FINAL)
    /// A card row's pages; none for a band.
    Q_PROPERTY(QList<DeckPage> pages MEMBER pages CONSTANT FINAL)
    /// A band's chosen height step, how many steps it offers, and the chosen height in points.
    Q_PROPERTY(int bandStep MEMBER bandStep CONSTANT FINAL)
    Q_PROPERTY(int bandSteps MEMBER bandSteps CONSTANT FINAL)
    Q_PROPERTY(qreal bandHeight MEMBER bandHeight CONSTANT FINAL)

public:
    [[nodiscard]] int moduleNumber() const { return static_cast<int>(module); }

    QString id;
    bool band = false;
    Module::ID module = Module::ID::None;
    bool carousel = false;
    int units = 1;
    bool holdsCamera = false;
    QList<DeckPage> pages;
    int bandStep = 0;
    int bandSteps = 0;
    qreal bandHeight = 0;

    friend bool operator==(const DeckRow &, const DeckRow &) = default;
};

struct DeckRowSequence {
    Q_GADGET
    QML_FOREIGN(QList<DeckRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(DeckRow)
};
