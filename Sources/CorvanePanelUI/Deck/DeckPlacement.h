#pragma once

#include "DeckCardSize.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// Where one card sits on a page of its row: its module, its top-leading cell and its size.
struct DeckPlacement {
    Q_GADGET
    QML_VALUE_TYPE(deckPlacement)
    Q_PROPERTY(QString module MEMBER module CONSTANT FINAL)
    Q_PROPERTY(int column MEMBER column CONSTANT FINAL)
    Q_PROPERTY(int row MEMBER row CONSTANT FINAL)
    Q_PROPERTY(DeckCardSize size MEMBER size CONSTANT FINAL)

public:
    QString module;
    int column = 0;
    int row = 0;
    DeckCardSize size;

    friend bool operator==(const DeckPlacement &, const DeckPlacement &) = default;
};

struct DeckPlacementSequence {
    Q_GADGET
    QML_FOREIGN(QList<DeckPlacement>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(DeckPlacement)
};
