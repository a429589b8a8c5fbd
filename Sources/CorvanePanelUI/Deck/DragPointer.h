#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtQml/qqmlregistration.h>

/// The pointer of the current edit drag, in the deck's coordinates. Notifies only when the
/// location changes, so what reads it re-renders only while the pointer really moves.
class DragPointer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The deck's edit controller owns the one pointer.")
    Q_PROPERTY(QPointF location READ location NOTIFY locationChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QPointF location() const { return m_location; }
    void setLocation(QPointF location);

signals:
    void locationChanged();

private:
    QPointF m_location;
};
