#pragma once

#include "NotchPreviewTile.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One row of the Studio preview's mini deck, as the deck lays it out: a band, or a card row
/// with the cards of its first page on the three-column grid and the number of its pages.
struct NotchPreviewRow {
    Q_GADGET
    QML_VALUE_TYPE(notchPreviewRow)
    Q_PROPERTY(bool band MEMBER band CONSTANT FINAL)
    /// A band's module, title (upper case), symbol and detail line; empty for a card row.
    Q_PROPERTY(QString module MEMBER module CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// Empty for the lyrics band, whose line the view reads itself.
    Q_PROPERTY(QString detail MEMBER detail CONSTANT FINAL)
    Q_PROPERTY(bool lyrics MEMBER lyrics CONSTANT FINAL)
    /// A card row's height in grid rows and how many pages it has (a carousel's further pages
    /// are not drawn, as in the deck).
    Q_PROPERTY(int units MEMBER units CONSTANT FINAL)
    Q_PROPERTY(int pages MEMBER pages CONSTANT FINAL)
    Q_PROPERTY(QList<NotchPreviewTile> tiles MEMBER tiles CONSTANT FINAL)

public:
    bool band = false;
    QString module;
    QString title;
    QString symbol;
    QString detail;
    bool lyrics = false;
    int units = 1;
    int pages = 0;
    QList<NotchPreviewTile> tiles;

    friend bool operator==(const NotchPreviewRow &, const NotchPreviewRow &) = default;
};

struct NotchPreviewRowSequence {
    Q_GADGET
    QML_FOREIGN(QList<NotchPreviewRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(NotchPreviewRow)
};
