#pragma once

#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneModels/Layout/NotchLayout.h"
#include "LayoutEditorRowFigures.h"
#include "LayoutEditorSizeOption.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QList>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the Dashboard's deck layout editor draws and does, worked out from the deck layout
/// feature: the rows of the layout the panel draws (the stored one restricted to the visible
/// modules), each card row's pages of chips, the mini
/// grid's geometry, and the editor's drops and menu actions, each handed to the feature's layout
/// operations. Recomputed on every
/// change of the state. Modules and rows are named by raw value and by identifier text.
class DeckLayoutEditorFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The panel that "Edit in Notch" expands.
    Q_PROPERTY(PanelPresentationFeature *panel READ panel WRITE setPanel NOTIFY panelChanged FINAL)
    Q_PROPERTY(DeckLayoutFeature *layout READ layout WRITE setLayout NOTIFY layoutChanged FINAL)
    /// One per drawn row, top to bottom.
    Q_PROPERTY(QList<LayoutEditorRowFigures> rows READ rows NOTIFY changed FINAL)
    /// No module is visible: the editor shows its empty line in place of the rows.
    Q_PROPERTY(bool empty READ empty NOTIFY changed FINAL)
    /// The raw value of the card being dragged inside the editor; empty otherwise. A drop that
    /// carries no text of its own carries this.
    Q_PROPERTY(QString draggedText MEMBER m_draggedText NOTIFY draggedTextChanged FINAL)

public:
    /// The mini grid: the height of one unit and the gap between columns and units, in points.
    static constexpr qreal unit = 46;
    static constexpr qreal gap = 4;
    static constexpr int columns = 3;

    explicit DeckLayoutEditorFigures(QObject *parent = nullptr);

    [[nodiscard]] PanelPresentationFeature *panel() const { return m_panel; }
    void setPanel(PanelPresentationFeature *panel);
    [[nodiscard]] DeckLayoutFeature *layout() const { return m_layout; }
    void setLayout(DeckLayoutFeature *layout);

    [[nodiscard]] QList<LayoutEditorRowFigures> rows() const;
    [[nodiscard]] bool empty() const;
    /// The layout the panel draws.
    [[nodiscard]] NotchLayout effectiveLayout() const;

    /// The mini grid's height for a row `units` high: 46 points for one unit, 96 for two.
    Q_INVOKABLE [[nodiscard]] static qreal gridHeight(int units);
    /// Where a chip of `width` × `height` cells at `column`, `row` sits in a grid `gridWidth`
    /// wide, relative to the grid's top left.
    Q_INVOKABLE [[nodiscard]] static QRectF chipRect(qreal gridWidth, int column, int row, int width, int height);

    /// Whether a drop of `text` is taken: the raw value of a module that is not a band.
    Q_INVOKABLE [[nodiscard]] static bool accepts(const QString &text);
    /// A card dropped on the card row `rowId`: to the row's end. False when refused.
    Q_INVOKABLE bool dropOnRow(const QString &text, const QString &rowId);
    /// A card dropped on the chip of `target`: at that chip's place in its row. Accepted even
    /// when `target` is no longer drawn (nothing changes then).
    Q_INVOKABLE bool dropOnChip(const QString &text, const QString &target);
    /// A card dropped on the new-row zone: into a row of its own at the bottom.
    Q_INVOKABLE bool dropOnNewRow(const QString &text);

    /// The six sizes in the chip menu's order.
    Q_INVOKABLE [[nodiscard]] QList<LayoutEditorSizeOption> sizeOptions(const QString &module) const;
    Q_INVOKABLE void resize(const QString &module, int width, int height);
    Q_INVOKABLE void nudge(const QString &module, int step);
    Q_INVOKABLE void moveAcrossRows(const QString &module, int step);
    Q_INVOKABLE void moveRow(const QString &rowId, int step);
    Q_INVOKABLE void resizeBand(const QString &module, int step);
    Q_INVOKABLE void setCarousel(const QString &rowId, bool carousel);
    /// Hands over to the panel: its edit mode on, then the panel expanded.
    Q_INVOKABLE void editInNotch();
    /// The layout rebuilt from the visible modules (after the editor's confirmation).
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void panelChanged();
    void layoutChanged();
    void changed();
    void draggedTextChanged();

private:
    QString m_draggedText;
    QPointer<PanelPresentationFeature> m_panel;
    QPointer<DeckLayoutFeature> m_layout;
    QList<QMetaObject::Connection> m_layoutConnections;
};
