#pragma once

#include "DeckSizeChoice.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// What a size chip shows: the size in use as its title, and the sizes its menu offers in order.
struct DeckSizeMenu {
    Q_GADGET
    QML_VALUE_TYPE(deckSizeMenu)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QList<DeckSizeChoice> choices MEMBER choices CONSTANT FINAL)

public:
    QString title;
    QList<DeckSizeChoice> choices;

    friend bool operator==(const DeckSizeMenu &, const DeckSizeMenu &) = default;
};
