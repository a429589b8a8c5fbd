#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One entry of a size menu: "2×1" for a card, "Standard" for a band, and whether it is the
/// size in use.
struct DeckSizeChoice {
    Q_GADGET
    QML_VALUE_TYPE(deckSizeChoice)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT FINAL)

public:
    QString title;
    bool selected = false;

    friend bool operator==(const DeckSizeChoice &, const DeckSizeChoice &) = default;
};

struct DeckSizeChoiceSequence {
    Q_GADGET
    QML_FOREIGN(QList<DeckSizeChoice>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(DeckSizeChoice)
};
