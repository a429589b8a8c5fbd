/*
 * Stores the drag location before emitting, so listeners read the new value.
 */
#include "DragPointer.h"

void DragPointer::setLocation(QPointF location)
{
    if (location == m_location)
        return;
    m_location = location;
    emit locationChanged();
}

#include "moc_DragPointer.cpp"
