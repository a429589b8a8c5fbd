#pragma once

#include "NotchPreviewTile.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One page of a card row in the Dashboard's layout editor: its label ("Page 2", only on a
/// carousel of more than one page) and its cards.
struct LayoutEditorPageFigures {
    Q_GADGET
    QML_VALUE_TYPE(layoutEditorPageFigures)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(QList<NotchPreviewTile> chips MEMBER chips CONSTANT FINAL)

public:
    QString label;
    QList<NotchPreviewTile> chips;

    friend bool operator==(const LayoutEditorPageFigures &, const LayoutEditorPageFigures &) = default;
};

struct LayoutEditorPageFiguresSequence {
    Q_GADGET
    QML_FOREIGN(QList<LayoutEditorPageFigures>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(LayoutEditorPageFigures)
};
