#include "BorderItem.h"

#include "CorvaneSharedUI/Motion/Motion.h"

#include <QtGui/QPainter>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>

#include <algorithm>

BorderItem::BorderItem(int frameIntervalMs, QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    m_frames.setInterval(frameIntervalMs);
    // A precise timer: a coarse one may fire early and paint more often than the limit.
    m_frames.setTimerType(Qt::PreciseTimer);
    connect(&m_frames, &QTimer::timeout, this, [this] { update(); });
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
    update();
}

void BorderItem::setCorner(int corner, double radius)
{
    if (radius == m_corners[size_t(corner)])
        return;
    m_corners[size_t(corner)] = radius;
    m_trimmerValid = false;
    emit cornerRadiusChanged();
    update();
}

void BorderItem::setBleed(double bleed)
{
    if (qFuzzyCompare(bleed, m_bleed))
        return;
    m_bleed = bleed;
    m_trimmerValid = false;
    emit bleedChanged();
    update();
}

void BorderItem::setOutline(const QPainterPath &outline)
{
    m_customOutline = outline;
    m_trimmerValid = false;
    update();
}

QPainterPath BorderItem::outline() const
{
    if (!m_customOutline.isEmpty())
        return m_customOutline;
    QPainterPath path;
    const QRectF rect = boundingRect().adjusted(m_bleed, m_bleed, -m_bleed, -m_bleed);
    if (rect.width() <= 0 || rect.height() <= 0)
        return path;
    const double limit = std::min(rect.width(), rect.height()) / 2;
    if (std::all_of(m_corners.begin(), m_corners.end(), [](double radius) { return radius < 0; })) {
        const double radius = std::clamp(m_cornerRadius, 0.0, limit);
        path.addRoundedRect(rect, radius, radius);
        return path;
    }
    std::array<double, 4> r{};
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = std::clamp(m_corners[i] < 0 ? m_cornerRadius : m_corners[i], 0.0, limit);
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
    ++m_paintCount;
    if (outline().isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    paintBorder(*painter);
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
        update();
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
