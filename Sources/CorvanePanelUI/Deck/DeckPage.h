#pragma once

#include "DeckPlacement.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtQml/qqml.h>

/// One page of a card row: the cards laid out on the three-column grid.
struct DeckPage {
    Q_GADGET
    QML_VALUE_TYPE(deckPage)
    Q_PROPERTY(QList<DeckPlacement> placements MEMBER placements CONSTANT FINAL)

public:
    QList<DeckPlacement> placements;

    friend bool operator==(const DeckPage &, const DeckPage &) = default;
};

struct DeckPageSequence {
    Q_GADGET
    QML_FOREIGN(QList<DeckPage>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(DeckPage)
};
