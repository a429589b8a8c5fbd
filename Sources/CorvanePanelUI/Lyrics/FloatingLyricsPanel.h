#pragma once

#include <QtCore/QTimer>
#include <QtQuick/QQuickWindow>

#include <optional>

class QQuickItem;

/// The floating lyrics window: a transparent, frameless card kept above other windows on every
/// workspace, never taking the keyboard focus (so the first click reaches the control under
/// it), moved by its view's drags and resized from its edges by the window manager. It tells
/// when a move or resize has settled so its frame can be remembered.
class FloatingLyricsPanel final : public QQuickWindow
{
    Q_OBJECT

public:
    static constexpr QSize initialSize{720, 190};
    static constexpr QSize minimumFrame{280, 110};
    static constexpr QSize maximumFrame{1400, 720};

    explicit FloatingLyricsPanel(QWindow *parent = nullptr);

    /// Makes `content` fill the window, which owns it from then on.
    void setContent(QQuickItem *content);
    [[nodiscard]] QQuickItem *content() const { return m_content; }

    /// Without a compositing manager transparent corners come out black: the window is cut to
    /// the card's rounded outline instead.
    void setCutToCard(bool cut);

    /// Pointer input passes through to the windows below.
    void setClickThrough(bool through);
    [[nodiscard]] bool isClickThrough() const;

public slots:
    /// Moves the window by a distance in global coordinates (y down), keeping its size.
    void moveBy(double dx, double dy);
    /// A drag of the card ended: the frame settles now.
    void endMove();
    /// Hands a resize from the given edges (Qt::Edges bits) to the window manager.
    void startResize(int edges);

signals:
    /// A move or resize came to rest; the new frame is the window's geometry.
    void frameSettled();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void layoutContent();
    void updateMask();
    void joinEveryWorkspace();
    void frameChanged();

    QQuickItem *m_content = nullptr;
    /// Where the last move asked the window to go, until the window server confirms it.
    std::optional<QPoint> m_pendingPosition;
    /// Runs only after a move or resize, until it settles.
    QTimer m_settle;
    bool m_cutToCard = false;
};
