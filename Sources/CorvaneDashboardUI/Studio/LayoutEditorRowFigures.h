#pragma once

#include "LayoutEditorPageFigures.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One drawn row of the Dashboard's layout editor: a band with its title and height picker, or
/// a card row with its pages of chips.
struct LayoutEditorRowFigures {
    Q_GADGET
    QML_VALUE_TYPE(layoutEditorRowFigures)
    /// The row's identifier, as text.
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    /// Its place among the drawn rows, from 0.
    Q_PROPERTY(int index MEMBER index CONSTANT FINAL)
    /// The band module's raw value; empty for a card row.
    Q_PROPERTY(QString band MEMBER band CONSTANT FINAL)
    /// A band's title and symbol, and its spoken label; empty for a card row.
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString bandLabel MEMBER bandLabel CONSTANT FINAL)
    /// Whether the band has several heights to pick from, and the chosen one.
    Q_PROPERTY(bool bandPicker MEMBER bandPicker CONSTANT FINAL)
    Q_PROPERTY(int bandStep MEMBER bandStep CONSTANT FINAL)
    Q_PROPERTY(bool carousel MEMBER carousel CONSTANT FINAL)
    /// A page's height in grid rows.
    Q_PROPERTY(int units MEMBER units CONSTANT FINAL)
    /// The first row cannot move up, the last not down.
    Q_PROPERTY(bool upDisabled MEMBER upDisabled CONSTANT FINAL)
    Q_PROPERTY(bool downDisabled MEMBER downDisabled CONSTANT FINAL)
    /// A card row's pages; none for a band.
    Q_PROPERTY(QList<LayoutEditorPageFigures> pages MEMBER pages CONSTANT FINAL)

public:
    QString id;
    int index = 0;
    QString band;
    QString title;
    QString symbol;
    QString bandLabel;
    bool bandPicker = false;
    int bandStep = 0;
    bool carousel = false;
    int units = 1;
    bool upDisabled = false;
    bool downDisabled = false;
    QList<LayoutEditorPageFigures> pages;

    friend bool operator==(const LayoutEditorRowFigures &, const LayoutEditorRowFigures &) = default;
};

struct LayoutEditorRowFiguresSequence {
    Q_GADGET
    QML_FOREIGN(QList<LayoutEditorRowFigures>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(LayoutEditorRowFigures)
};
