#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtQml/qqml.h>

/// One edge or corner of the floating lyrics card that resizes its window. A negative `x` or
/// `y` is measured from the right or bottom edge; a `width` or `height` of zero or less is the
/// card's own less that much.
struct LyricsResizeHandle {
    Q_GADGET
    QML_VALUE_TYPE(lyricsResizeHandle)
    /// The window edges it moves, as Qt::Edges bits.
    Q_PROPERTY(int edges MEMBER edges CONSTANT FINAL)
    Q_PROPERTY(double x MEMBER x CONSTANT FINAL)
    Q_PROPERTY(double y MEMBER y CONSTANT FINAL)
    Q_PROPERTY(double width MEMBER width CONSTANT FINAL)
    Q_PROPERTY(double height MEMBER height CONSTANT FINAL)
    /// The pointer over it, a Qt::CursorShape as a number, which is what QML assigns to a
    /// MouseArea's cursorShape.
    Q_PROPERTY(int shape MEMBER shape CONSTANT FINAL)

public:
    int edges = 0;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    int shape = Qt::ArrowCursor;

    friend bool operator==(const LyricsResizeHandle &, const LyricsResizeHandle &) = default;
};

struct LyricsResizeHandleSequence {
    Q_GADGET
    QML_FOREIGN(QList<LyricsResizeHandle>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(LyricsResizeHandle)
};
