#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// A card's size on the deck's grid, in columns and grid rows, with its label ("2×1").
struct DeckCardSize {
    Q_GADGET
    QML_VALUE_TYPE(deckCardSize)
    Q_PROPERTY(int width MEMBER width CONSTANT FINAL)
    Q_PROPERTY(int height MEMBER height CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)

public:
    int width = 1;
    int height = 1;
    QString label;

    friend bool operator==(const DeckCardSize &, const DeckCardSize &) = default;
};

struct DeckCardSizeSequence {
    Q_GADGET
    QML_FOREIGN(QList<DeckCardSize>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(DeckCardSize)
};
