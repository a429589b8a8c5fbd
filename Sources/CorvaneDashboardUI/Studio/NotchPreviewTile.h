#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One card on a mini grid of the deck (the Studio preview's, the layout editor's pages): the
/// module's raw value, title and symbol, and its top-leading cell and size, in grid cells.
struct NotchPreviewTile {
    Q_GADGET
    QML_VALUE_TYPE(notchPreviewTile)
    Q_PROPERTY(QString module MEMBER module CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(int column MEMBER column CONSTANT FINAL)
    Q_PROPERTY(int row MEMBER row CONSTANT FINAL)
    Q_PROPERTY(int width MEMBER width CONSTANT FINAL)
    Q_PROPERTY(int height MEMBER height CONSTANT FINAL)

public:
    QString module;
    QString title;
    QString symbol;
    int column = 0;
    int row = 0;
    int width = 1;
    int height = 1;

    friend bool operator==(const NotchPreviewTile &, const NotchPreviewTile &) = default;
};

struct NotchPreviewTileSequence {
    Q_GADGET
    QML_FOREIGN(QList<NotchPreviewTile>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(NotchPreviewTile)
};
