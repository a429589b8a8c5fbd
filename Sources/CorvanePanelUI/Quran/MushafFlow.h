#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

/// A container that flows its children the way a printed Mushaf page does
/// (MushafFlowLayout): each child at its implicit size, lines justified or centred, right to
/// left when `layoutDirection` says so. Its implicit height is the flow's height at its
/// width. Repeaters and hidden children take no place.
class MushafFlow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// The gap between neighbouring children of a line.
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
    /// The gap between lines.
    Q_PROPERTY(double lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY lineSpacingChanged FINAL)
    Q_PROPERTY(Qt::LayoutDirection layoutDirection READ layoutDirection WRITE setLayoutDirection NOTIFY
                   layoutDirectionChanged FINAL)

public:
    explicit MushafFlow(QQuickItem *parent = nullptr);

    [[nodiscard]] double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    [[nodiscard]] double lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(double lineSpacing);
    [[nodiscard]] Qt::LayoutDirection layoutDirection() const { return m_direction; }
    void setLayoutDirection(Qt::LayoutDirection direction);

    /// Places the children now rather than before the next frame, for a caller that reads
    /// their positions at once (to scroll to one).
    Q_INVOKABLE void forceLayout() { updatePolish(); }

Q_SIGNALS:
    void spacingChanged();
    void lineSpacingChanged();
    void layoutDirectionChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    [[nodiscard]] QList<QQuickItem *> flowedChildren() const;

    double m_spacing = 0;
    double m_lineSpacing = 0;
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
};
