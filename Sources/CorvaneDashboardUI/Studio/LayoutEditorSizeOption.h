#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One size of a chip's menu in the Dashboard's layout editor: its label ("2×1"), its columns
/// and grid rows, and whether the card has it.
struct LayoutEditorSizeOption {
    Q_GADGET
    QML_VALUE_TYPE(layoutEditorSizeOption)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(int width MEMBER width CONSTANT FINAL)
    Q_PROPERTY(int height MEMBER height CONSTANT FINAL)
    Q_PROPERTY(bool current MEMBER current CONSTANT FINAL)

public:
    QString label;
    int width = 1;
    int height = 1;
    bool current = false;

    friend bool operator==(const LayoutEditorSizeOption &, const LayoutEditorSizeOption &) = default;
};

struct LayoutEditorSizeOptionSequence {
    Q_GADGET
    QML_FOREIGN(QList<LayoutEditorSizeOption>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(LayoutEditorSizeOption)
};
