#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One summary tile of the Studio's layout sub-page: its title, read-out and symbol, and for the
/// height what its value does ("6 pt taller than standard"); empty for the others.
struct NotchGeometryTile {
    Q_GADGET
    QML_VALUE_TYPE(notchGeometryTile)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString value MEMBER value CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT FINAL)

public:
    QString title;
    QString value;
    QString symbol;
    QString detail;

    friend bool operator==(const NotchGeometryTile &, const NotchGeometryTile &) = default;
};

struct NotchGeometryTileSequence {
    Q_GADGET
    QML_FOREIGN(QList<NotchGeometryTile>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(NotchGeometryTile)
};
