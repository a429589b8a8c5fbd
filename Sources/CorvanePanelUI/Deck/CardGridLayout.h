#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

/// One page of a card row: sizes itself to `units` unit rows (and 360 points wide unless its
/// parent gives a width) and places every child card at the frame of its GridSlotKey
/// placement. Placement goes through the children's properties, so a Behavior on a card's x,
/// y, width or height animates it.
class CardGridLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// The grid's height in unit rows; the deck passes the row's unit count, at least 1.
    Q_PROPERTY(int units READ units WRITE setUnits NOTIFY unitsChanged FINAL)

public:
    explicit CardGridLayout(QQuickItem *parent = nullptr);

    [[nodiscard]] int units() const { return m_units; }
    void setUnits(int units);

signals:
    void unitsChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void updateImplicitSize();

    int m_units = 1;
};
