#pragma once

#include "CorvaneModels/Layout/GridPlacement.h"
#include "CorvaneModels/Modules/Module.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

/// The grid placement a card tells its CardGridLayout, as attached properties:
/// `GridSlotKey.column: 1; GridSlotKey.width: 2`. A card that sets none of them is placed by
/// CardGridGeometry::defaultPlacement(). Width and height are clamped like a CardSize.
class GridSlotKey : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("GridSlotKey is only used as attached properties of a grid card.")
    QML_ATTACHED(GridSlotKey)
    /// Not read by the layout.
    Q_PROPERTY(Module::ID module READ module WRITE setModule NOTIFY placementChanged FINAL)
    Q_PROPERTY(int column READ column WRITE setColumn NOTIFY placementChanged FINAL)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY placementChanged FINAL)
    /// Columns spanned, 1 to 3.
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY placementChanged FINAL)
    /// Unit rows spanned, 1 to 2.
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY placementChanged FINAL)

public:
    explicit GridSlotKey(QObject *card);

    static GridSlotKey *qmlAttachedProperties(QObject *card);
    /// The placement `card` carries, or the default placement when it carries none.
    [[nodiscard]] static GridPlacement placementOf(const QObject *card);

    [[nodiscard]] GridPlacement placement() const { return m_placement; }
    [[nodiscard]] Module::ID module() const { return Module::of(m_placement.module); }
    void setModule(Module::ID module);
    [[nodiscard]] int column() const { return m_placement.column; }
    void setColumn(int column);
    [[nodiscard]] int row() const { return m_placement.row; }
    void setRow(int row);
    [[nodiscard]] int width() const { return m_placement.size.width(); }
    void setWidth(int width);
    [[nodiscard]] int height() const { return m_placement.size.height(); }
    void setHeight(int height);

signals:
    void placementChanged();

private:
    void store(const GridPlacement &placement);

    GridPlacement m_placement;
};
