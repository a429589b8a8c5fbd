#pragma once

#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <optional>

class DeckEditController;
class DeckFrameRegistry;
class QMouseEvent;

/// The deck's one drag, over its whole area and beside the cards' own controls: it watches
/// every press inside the deck (its own and its children's), and once the pointer has moved
/// 2 points it feeds each step to the edit controller in the deck's coordinates (this item's).
/// It takes the pointer from the card underneath only when the controller started an edit
/// drag, so a drag in the middle of a card in browse mode stays with the card.
class DeckInputItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DeckEditController *controller READ controller WRITE setController NOTIFY controllerChanged FINAL)
    Q_PROPERTY(DeckFrameRegistry *frames READ frames WRITE setFrames NOTIFY framesChanged FINAL)

public:
    /// How far the pointer moves before a press becomes a drag, in points.
    static constexpr qreal minimumDistance = 2;

    explicit DeckInputItem(QQuickItem *parent = nullptr);

    [[nodiscard]] DeckEditController *controller() const { return m_controller; }
    void setController(DeckEditController *controller);
    [[nodiscard]] DeckFrameRegistry *frames() const { return m_frames; }
    void setFrames(DeckFrameRegistry *frames);

signals:
    void controllerChanged();
    void framesChanged();

protected:
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    void pressed(QPointF scenePosition);
    /// Returns whether the deck now owns the drag.
    bool moved(QPointF scenePosition);
    void released();

    QPointer<DeckEditController> m_controller;
    QPointer<DeckFrameRegistry> m_frames;
    std::optional<QPointF> m_start;
    bool m_dragging = false;
    bool m_owned = false;
};
