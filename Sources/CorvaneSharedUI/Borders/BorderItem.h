#pragma once

#include "PathTrimmer.h"

#include "CorvaneSharedUI/Motion/SharedFrameTimer.h"

#include <QtCore/QRectF>

#include <array>
#include <functional>

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QPainterPath>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickPaintedItem>

class BorderTile;
class Motion;

/// What the animated borders share: the outline they run around, their colours, and a frame
/// timer that runs only while the border is shown and motion is not reduced. A border reaches
/// the screen through painted tiles along its outline (BorderTile): a square at each corner
/// and short pieces along the edges, as deep as its strokes reach in from the outline, so its
/// layers come flattened with any renderer and a frame repaints only the tiles whose pixels
/// change. Decoration only: it takes no input, so clicks reach what lies beneath.
///
/// The outline is a rounded rectangle of `cornerRadius` inside the item, `bleed` in from each
/// edge so that strokes reaching outside the outline still show. A corner radius of its own
/// (not negative) gives that corner another rounding, as the notch's outline has: the path then
/// starts on the top edge after the top-left corner and runs clockwise, and no radius exceeds
/// half the shorter side. A C++ host may give any outline instead, in item coordinates.
class BorderItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS
    /// The colours, in order; an invalid one draws as transparent.
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY colorsChanged FINAL)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged FINAL)
    /// The four corners' own radii; negative (the default) takes `cornerRadius`.
    Q_PROPERTY(double topLeftRadius READ topLeftRadius WRITE setTopLeftRadius NOTIFY cornerRadiusChanged FINAL)
    Q_PROPERTY(double topRightRadius READ topRightRadius WRITE setTopRightRadius NOTIFY cornerRadiusChanged FINAL)
    Q_PROPERTY(double bottomRightRadius READ bottomRightRadius WRITE setBottomRightRadius NOTIFY cornerRadiusChanged FINAL)
    Q_PROPERTY(double bottomLeftRadius READ bottomLeftRadius WRITE setBottomLeftRadius NOTIFY cornerRadiusChanged FINAL)
    /// Points between the item's edge and the outline.
    Q_PROPERTY(double bleed READ bleed WRITE setBleed NOTIFY bleedChanged FINAL)
    /// The desktop asks for less motion; read from `Motion`, never set by callers.
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged FINAL)
    /// Frames are being scheduled.
    Q_PROPERTY(bool animating READ animating NOTIFY animatingChanged FINAL)

public:
    [[nodiscard]] QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor> &colors);
    [[nodiscard]] const QList<QColor> &colorList() const { return m_colors; }
    [[nodiscard]] double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    [[nodiscard]] double topLeftRadius() const { return m_corners[0]; }
    void setTopLeftRadius(double radius) { setCorner(0, radius); }
    [[nodiscard]] double topRightRadius() const { return m_corners[1]; }
    void setTopRightRadius(double radius) { setCorner(1, radius); }
    [[nodiscard]] double bottomRightRadius() const { return m_corners[2]; }
    void setBottomRightRadius(double radius) { setCorner(2, radius); }
    [[nodiscard]] double bottomLeftRadius() const { return m_corners[3]; }
    void setBottomLeftRadius(double radius) { setCorner(3, radius); }
    [[nodiscard]] double bleed() const { return m_bleed; }
    void setBleed(double bleed);
    /// Replaces the rounded rectangle with `outline` (an empty path brings it back).
    void setOutline(const QPainterPath &outline);
    /// The outline drawn now.
    [[nodiscard]] QPainterPath outline() const;

    [[nodiscard]] bool reduceMotion() const;
    [[nodiscard]] bool animating() const { return m_frames.isActive(); }
    /// Milliseconds between frames while animating.
    [[nodiscard]] int frameInterval() const { return m_frames.interval(); }
    /// How many frames the border has painted.
    [[nodiscard]] int paintCount() const { return m_paintCount; }
    /// The tiles' areas, in item coordinates: all a frame may repaint.
    [[nodiscard]] QList<QRectF> paintedAreas() const;
    /// The areas of the tiles the latest frame asked to repaint.
    [[nodiscard]] const QList<QRectF> &lastRepaintedAreas() const { return m_lastRepainted; }
    /// Counts the times the tiles were laid out anew: what is kept per tile layout compares it.
    [[nodiscard]] int tileLayoutCount() const { return m_tileLayoutCount; }
    /// Longest side of a tile along an edge, in points.
    static constexpr double tileLength = 48;

    /// Paints the whole frame as it stands.
    void paint(QPainter *painter) final;

signals:
    void colorsChanged();
    void cornerRadiusChanged();
    void bleedChanged();
    void reduceMotionChanged();
    void animatingChanged();

protected:
    BorderItem(int frameIntervalMs, QQuickItem *parent);

    /// Draws one frame, of which `area` (item coordinates) is shown: what falls outside it may
    /// be left out. The painter is antialiased.
    virtual void paintBorder(QPainter &painter, const QRectF &area) = 0;
    /// Points inside the outline that a frame may paint; infinite (the default) for anywhere.
    [[nodiscard]] virtual double reach() const;
    /// Moves the frame on to the present moment and gives the areas, in item coordinates,
    /// whose pixels may differ from the frame before; the default: the whole item.
    virtual QList<QRectF> advance();
    /// Repaints the whole frame at the present moment, after its tiles follow the present
    /// size, corners and reach.
    void repaint();
    /// Stretches of the outline by length fraction (see PathTrimmer).
    [[nodiscard]] const PathTrimmer &trimmer();
    /// Redraws, and starts or stops the frames as the conditions now say.
    void refresh();

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    friend class BorderTile;

    /// Paints a tile's part of the frame; the first tile painted after a frame counts it.
    void paintTile(QPainter &painter, const QRectF &area);
    void paintFrame(QPainter &painter, const QRectF &area);
    /// Repaints the tiles that meet `areas`.
    void repaintAreas(const QList<QRectF> &areas);
    /// Repaints the tiles whose area `changed` accepts.
    void repaintTiles(const std::function<bool(const QRectF &)> &changed);
    /// Where the tiles lie for the present size, corners and reach.
    [[nodiscard]] QList<QRectF> tileAreas() const;
    /// The corner radii drawn, top left first, each within half of `rect`'s shorter side.
    [[nodiscard]] std::array<double, 4> cornerRadii(const QRectF &rect) const;
    [[nodiscard]] QPainterPath buildOutline() const;
    /// The outline and its trimmer follow a new size, corners or outline.
    void invalidateOutline();
    void layoutTiles();
    void setCorner(int corner, double radius);
    void findMotion();
    [[nodiscard]] bool shouldAnimate() const;

    QList<QColor> m_colors;
    double m_cornerRadius = 0;
    /// Top left, top right, bottom right, bottom left; negative: `m_cornerRadius`.
    std::array<double, 4> m_corners{-1, -1, -1, -1};
    double m_bleed = 0;
    QPainterPath m_customOutline;
    PathTrimmer m_trimmer;
    bool m_trimmerValid = false;
    mutable QPainterPath m_outline;
    mutable bool m_outlineValid = false;
    SharedFrameTimer m_frames;
    QPointer<Motion> m_motion;
    QMetaObject::Connection m_windowVisibility;
    int m_paintCount = 0;
    int m_tileLayoutCount = 0;
    /// A frame has been asked for and no tile has painted it yet.
    bool m_framePending = false;
    /// The tiles in use come first; the rest have no size and draw nothing.
    QList<BorderTile *> m_tiles;
    /// Where the tiles in use stand, in the order of `m_tiles`.
    QList<QRectF> m_tileAreas;
    QList<QRectF> m_lastRepainted;
};
