#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtQml/qqml.h>

/// One staged file of the AirDrop band: its address, its name without the last extension, its
/// whole file name, and its size ("1.2 MB") or, when that cannot be read, its extension.
struct AirDropTile {
    Q_GADGET
    QML_VALUE_TYPE(airDropTile)
    Q_PROPERTY(QUrl url MEMBER url CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString fileName MEMBER fileName CONSTANT FINAL)
    Q_PROPERTY(QString size MEMBER size CONSTANT FINAL)

public:
    QUrl url;
    QString name;
    QString fileName;
    QString size;

    friend bool operator==(const AirDropTile &, const AirDropTile &) = default;
};

struct AirDropTileSequence {
    Q_GADGET
    QML_FOREIGN(QList<AirDropTile>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(AirDropTile)
};
