#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One switch of the ClickUp card's contents: the element's raw name ("openTile"), its title and
/// whether the card shows it.
struct ClickUpCardElementRow {
    Q_GADGET
    QML_VALUE_TYPE(clickUpCardElementRow)
    Q_PROPERTY(QString element MEMBER element CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(bool on MEMBER on CONSTANT FINAL)

public:
    QString element;
    QString title;
    bool on = false;

    friend bool operator==(const ClickUpCardElementRow &, const ClickUpCardElementRow &) = default;
};

struct ClickUpCardElementRowSequence {
    Q_GADGET
    QML_FOREIGN(QList<ClickUpCardElementRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(ClickUpCardElementRow)
};
