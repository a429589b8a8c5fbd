#include "BorderItem.h"

#include "BorderStrip.h"

#include "CorvaneSharedUI/Motion/Motion.h"

#include <QtGui/QPainter>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <cmath>
#include <limits>

BorderItem::BorderItem(int frameIntervalMs, QQuickItem *parent) : QQuickPaintedItem(parent)
{
    // The bands paint; the item itself has nothing of its own to draw.
    setFlag(ItemHasContents, false);
    for (size_t i = 0; i < m_strips.size(); ++i)
        m_strips[i] = new BorderStrip(*this, i == 0);
    m_frames.setInterval(frameIntervalMs);
    // A precise timer: a coarse one may fire early and paint more often than the limit.
    m_frames.setTimerType(Qt::PreciseTimer);
    connect(&m_frames, &QTimer::timeout, this, [this] { repaint(); });
}

QVariantList BorderItem::colors() const
{
    QVariantList list;
    for (const QColor &colour : m_colors)
        list.append(colour);
    return list;
}

void BorderItem::setColors(const QVariantList &colors)
{
    QList<QColor> list;
    for (const QVariant &value : colors) {
        QColor colour = value.value<QColor>();
        if (!colour.isValid())
            colour = QColor(value.toString());
        list.append(colour.isValid() ? colour : QColor(Qt::transparent));
    }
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
    m_trimmerValid = false;
    emit cornerRadiusChanged();
    repaint();
}

void BorderItem::setCorner(int corner, double radius)
{
    if (radius == m_corners[size_t(corner)])
        return;
    m_corners[size_t(corner)] = radius;
    m_trimmerValid = false;
    emit cornerRadiusChanged();
    repaint();
}

void BorderItem::setBleed(double bleed)
{
    if (qFuzzyCompare(bleed, m_bleed))
        return;
    m_bleed = bleed;
    m_trimmerValid = false;
    emit bleedChanged();
    repaint();
}

void BorderItem::setOutline(const QPainterPath &outline)
{
    m_customOutline = outline;
    m_trimmerValid = false;
    repaint();
}

QPainterPath BorderItem::outline() const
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

void BorderItem::layoutStrips()
{
    const QRectF item = boundingRect();
    const QRectF rect = item.adjusted(m_bleed, m_bleed, -m_bleed, -m_bleed);
    // A point of room for the antialiased edge of a stroke.
    const double band = m_bleed + reach() + 1;
    std::array<QRectF, 4> areas{item, {}, {}, {}};
    if (m_customOutline.isEmpty() && std::isfinite(band) && rect.width() > 0 && rect.height() > 0) {
        // The corners' curves lie in the top and bottom bands, whose height takes the rounder
        // corner; the side bands hold straight edges only.
        const std::array<double, 4> r = cornerRadii(rect);
        const double top = std::ceil(band + std::max(r[0], r[1]));
        const double bottom = std::ceil(band + std::max(r[2], r[3]));
        const double side = std::ceil(band);
        if (top + bottom < item.height() && 2 * side < item.width()) {
            const double middle = item.height() - top - bottom;
            areas = {QRectF(0, 0, item.width(), top), QRectF(0, item.height() - bottom, item.width(), bottom),
                     QRectF(0, top, side, middle), QRectF(item.width() - side, top, side, middle)};
        }
    }
    // An unused band is left empty, which the renderer skips.
    for (size_t i = 0; i < m_strips.size(); ++i) {
        m_strips[i]->setPosition(areas[i].topLeft());
        m_strips[i]->setSize(areas[i].size());
    }
}

QList<QRectF> BorderItem::paintedAreas() const
{
    QList<QRectF> areas;
    for (const BorderStrip *strip : m_strips) {
        if (!strip->size().isEmpty())
            areas.append(QRectF(strip->position(), strip->size()));
    }
    return areas;
}

void BorderItem::repaint()
{
    layoutStrips();
    for (BorderStrip *strip : m_strips) {
        if (!strip->size().isEmpty())
            strip->update();
    }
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
    paintFrame(*painter, true);
}

void BorderItem::paintFrame(QPainter &painter, bool countsFrame)
{
    if (countsFrame)
        ++m_paintCount;
    if (outline().isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintBorder(painter);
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
        m_trimmerValid = false;
        refresh();
    }
}
