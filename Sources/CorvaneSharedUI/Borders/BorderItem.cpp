#include "BorderItem.h"

#include "BorderTile.h"

#include "CorvaneSharedUI/Motion/Motion.h"

#include <QtGui/QPainter>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

BorderItem::BorderItem(int frameIntervalMs, QQuickItem *parent) : QQuickPaintedItem(parent), m_frames(frameIntervalMs)
{
    // The tiles paint; the item itself has nothing of its own to draw.
    setFlag(ItemHasContents, false);
    connect(&m_frames, &SharedFrameTimer::timeout, this, [this] { repaintAreas(advance()); });
}

void BorderItem::setColors(const QList<QColor> &colors)
{
    QList<QColor> list;
    list.reserve(colors.size());
    for (const QColor &colour : colors)
        list.append(colour.isValid() ? colour : QColor(Qt::transparent));
    if (list == m_colors)
        return;
    m_colors = list;
    emit colorsChanged();
    refresh();
}

void BorderItem::setCornerRadius(double radius)
{
    if (qFuzzyCompare(radius, m_cornerRadius))
        return;
    m_cornerRadius = radius;
    invalidateOutline();
    emit cornerRadiusChanged();
    repaint();
}

void BorderItem::setCorner(int corner, double radius)
{
    if (radius == m_corners[size_t(corner)])
        return;
    m_corners[size_t(corner)] = radius;
    invalidateOutline();
    emit cornerRadiusChanged();
    repaint();
}

void BorderItem::setBleed(double bleed)
{
    if (qFuzzyCompare(bleed, m_bleed))
        return;
    m_bleed = bleed;
    invalidateOutline();
    emit bleedChanged();
    repaint();
}

void BorderItem::setOutline(const QPainterPath &outline)
{
    m_customOutline = outline;
    invalidateOutline();
    repaint();
}

QPainterPath BorderItem::outline() const
{
    // Every tile of every frame strokes along it; it is built once per size and corners.
    if (!m_outlineValid) {
        m_outline = buildOutline();
        m_outlineValid = true;
    }
    return m_outline;
}

void BorderItem::invalidateOutline()
{
    m_outlineValid = false;
    m_trimmerValid = false;
}

QPainterPath BorderItem::buildOutline() const
{
    if (!m_customOutline.isEmpty())
        return m_customOutline;
    QPainterPath path;
    const QRectF rect = boundingRect().adjusted(m_bleed, m_bleed, -m_bleed, -m_bleed);
    if (rect.width() <= 0 || rect.height() <= 0)
        return path;
    const std::array<double, 4> r = cornerRadii(rect);
    if (std::all_of(m_corners.begin(), m_corners.end(), [](double radius) { return radius < 0; })) {
        path.addRoundedRect(rect, r[0], r[0]);
        return path;
    }
    // A quarter turn clockwise on screen from `startDegrees`; QPainterPath counts the other way.
    const auto corner = [&path](QPointF centre, double radius, double startDegrees) {
        if (radius > 0)
            path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -startDegrees, -90);
    };
    path.moveTo(rect.left() + r[0], rect.top());
    path.lineTo(rect.right() - r[1], rect.top());
    corner({rect.right() - r[1], rect.top() + r[1]}, r[1], -90);
    path.lineTo(rect.right(), rect.bottom() - r[2]);
    corner({rect.right() - r[2], rect.bottom() - r[2]}, r[2], 0);
    path.lineTo(rect.left() + r[3], rect.bottom());
    corner({rect.left() + r[3], rect.bottom() - r[3]}, r[3], 90);
    path.lineTo(rect.left(), rect.top() + r[0]);
    corner({rect.left() + r[0], rect.top() + r[0]}, r[0], 180);
    path.closeSubpath();
    return path;
}

std::array<double, 4> BorderItem::cornerRadii(const QRectF &rect) const
{
    const double limit = std::min(rect.width(), rect.height()) / 2;
    std::array<double, 4> r{};
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = std::clamp(m_corners[i] < 0 ? m_cornerRadius : m_corners[i], 0.0, limit);
    return r;
}

double BorderItem::reach() const
{
    return std::numeric_limits<double>::infinity();
}

QList<QRectF> BorderItem::advance()
{
    return {boundingRect()};
}

namespace {

// `length` (whole points) cut in pieces of about the same size, none longer than `longest`.
QList<std::pair<double, double>> pieces(double from, double length, double longest)
{
    QList<std::pair<double, double>> list;
    if (!(length > 0))
        return list;
    const int count = int(std::ceil(length / longest));
    double start = from;
    for (int i = 1; i <= count; ++i) {
        const double end = i == count ? from + length : from + std::round(length * i / count);
        list.append({start, end - start});
        start = end;
    }
    return list;
}

} // namespace

QList<QRectF> BorderItem::tileAreas() const
{
    const QRectF item = boundingRect();
    const QRectF rect = item.adjusted(m_bleed, m_bleed, -m_bleed, -m_bleed);
    // A point of room for the antialiased edge of a stroke.
    const double band = m_bleed + reach() + 1;
    if (!m_customOutline.isEmpty() || !std::isfinite(band) || rect.width() <= 0 || rect.height() <= 0)
        return {item};
    // A square at each corner holds its curve; the edges between hold straight lines only, so
    // their tiles are as deep as the strokes reach in, and short, so a frame repaints little
    // more than where the strokes moved.
    const std::array<double, 4> r = cornerRadii(rect);
    const double side = std::ceil(band);
    const double topLeft = std::ceil(band + r[0]);
    const double topRight = std::ceil(band + r[1]);
    const double bottomRight = std::ceil(band + r[2]);
    const double bottomLeft = std::ceil(band + r[3]);
    const double w = item.width();
    const double h = item.height();
    if (topLeft + topRight > w || bottomLeft + bottomRight > w || topLeft + bottomLeft > h
        || topRight + bottomRight > h || 2 * side > w || 2 * side > h)
        return {item};
    QList<QRectF> areas{QRectF(0, 0, topLeft, topLeft), QRectF(w - topRight, 0, topRight, topRight),
                        QRectF(w - bottomRight, h - bottomRight, bottomRight, bottomRight),
                        QRectF(0, h - bottomLeft, bottomLeft, bottomLeft)};
    for (const auto &[x, length] : pieces(topLeft, w - topLeft - topRight, tileLength))
        areas.append(QRectF(x, 0, length, side));
    for (const auto &[y, length] : pieces(topRight, h - topRight - bottomRight, tileLength))
        areas.append(QRectF(w - side, y, side, length));
    for (const auto &[x, length] : pieces(bottomLeft, w - bottomLeft - bottomRight, tileLength))
        areas.append(QRectF(x, h - side, length, side));
    for (const auto &[y, length] : pieces(topLeft, h - topLeft - bottomLeft, tileLength))
        areas.append(QRectF(0, y, side, length));
    return areas;
}

void BorderItem::layoutTiles()
{
    m_tileAreas = tileAreas();
    while (m_tiles.size() < m_tileAreas.size())
        m_tiles.append(new BorderTile(*this));
    // Tiles left over are kept for a larger size and drawn by nobody while they have no size.
    for (qsizetype i = 0; i < m_tiles.size(); ++i) {
        const QRectF area = i < m_tileAreas.size() ? m_tileAreas[i] : QRectF();
        m_tiles[i]->setPosition(area.topLeft());
        m_tiles[i]->setSize(area.size());
    }
    ++m_tileLayoutCount;
}

QList<QRectF> BorderItem::paintedAreas() const
{
    QList<QRectF> areas;
    for (const QRectF &area : m_tileAreas) {
        if (!area.isEmpty())
            areas.append(area);
    }
    return areas;
}

void BorderItem::repaint()
{
    layoutTiles();
    advance();
    repaintTiles([](const QRectF &) { return true; });
}

void BorderItem::repaintAreas(const QList<QRectF> &areas)
{
    repaintTiles([&areas](const QRectF &tile) {
        return std::any_of(areas.begin(), areas.end(), [&tile](const QRectF &changed) { return changed.intersects(tile); });
    });
}

void BorderItem::repaintTiles(const std::function<bool(const QRectF &)> &changed)
{
    // The tiles' areas as laid out, not read back from each tile: this runs at every frame.
    QList<QRectF> repainted;
    for (qsizetype i = 0; i < m_tileAreas.size(); ++i) {
        const QRectF &area = m_tileAreas[i];
        if (area.isEmpty() || !changed(area))
            continue;
        m_tiles[i]->update();
        repainted.append(area);
    }
    // A frame where nothing changed leaves the last one's account.
    if (repainted.isEmpty())
        return;
    m_lastRepainted = std::move(repainted);
    m_framePending = true;
}

const PathTrimmer &BorderItem::trimmer()
{
    if (!m_trimmerValid) {
        m_trimmer = PathTrimmer(outline());
        m_trimmerValid = true;
    }
    return m_trimmer;
}

bool BorderItem::reduceMotion() const
{
    return m_motion && m_motion->reduce();
}

void BorderItem::paint(QPainter *painter)
{
    paintFrame(*painter, boundingRect());
}

void BorderItem::paintTile(QPainter &painter, const QRectF &area)
{
    if (m_framePending) {
        ++m_paintCount;
        m_framePending = false;
    }
    paintFrame(painter, area);
}

void BorderItem::paintFrame(QPainter &painter, const QRectF &area)
{
    if (outline().isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintBorder(painter, area);
}

bool BorderItem::shouldAnimate() const
{
    // Idle means idle: no frames for a border nobody can see or that must hold still.
    return isComponentComplete() && isVisible() && window() && window()->isVisible() && !reduceMotion()
        && width() > 0 && height() > 0 && !m_colors.isEmpty();
}

void BorderItem::refresh()
{
    const bool was = m_frames.isActive();
    if (shouldAnimate())
        m_frames.start();
    else
        m_frames.stop();
    if (was != m_frames.isActive())
        emit animatingChanged();
    if (isVisible())
        repaint();
}

void BorderItem::findMotion()
{
    if (m_motion)
        return;
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    const int type = qmlTypeId("Corvane.SharedUI", 1, 0, "Motion");
    m_motion = engine->singletonInstance<Motion *>(type);
    if (m_motion) {
        connect(m_motion, &Motion::reduceChanged, this, [this] {
            emit reduceMotionChanged();
            refresh();
        });
        if (m_motion->reduce())
            emit reduceMotionChanged();
    }
}

void BorderItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    findMotion();
    refresh();
}

void BorderItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        disconnect(m_windowVisibility);
        if (value.window)
            m_windowVisibility = connect(value.window, &QWindow::visibleChanged, this, &BorderItem::refresh);
        findMotion();
        refresh();
    } else if (change == ItemVisibleHasChanged) {
        refresh();
    }
}

void BorderItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        invalidateOutline();
        refresh();
    }
}

#include "moc_BorderItem.cpp"
