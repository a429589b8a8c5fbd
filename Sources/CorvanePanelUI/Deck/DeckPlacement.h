#pragma once

#include "DeckCardSize.h"

#include "CorvaneModels/Modules/Module.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// Where one card sits on a page of its row: its module, its top-leading cell and its size.
struct DeckPlacement {
    Q_GADGET
    QML_VALUE_TYPE(deckPlacement)
    /// A Module.ID, as a number: an enumeration property of a value type does not reach compiled
    /// bindings.
    Q_PROPERTY(int module READ moduleNumber CONSTANT FINAL)
    Q_PROPERTY(int column MEMBER column CONSTANT FINAL)
    Q_PROPERTY(int row MEMBER row CONSTANT FINAL)
    Q_PROPERTY(DeckCardSize size MEMBER size CONSTANT FINAL)

public:
    [[nodiscard]] int moduleNumber() const { return static_cast<int>(module); }

    Module::ID module = Module::ID::None;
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
