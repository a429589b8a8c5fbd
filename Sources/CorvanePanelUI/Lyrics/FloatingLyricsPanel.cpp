#include "FloatingLyricsPanel.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <QtGui/QSurfaceFormat>
#include <QtQuick/QQuickItem>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr std::chrono::milliseconds floatingSettleDelay{400};
constexpr uint32_t floatingEveryWorkspace = 0xFFFFFFFF;
// The card's corner radius (its view draws the same).
constexpr qreal floatingCardCornerRadius = 24;

struct FloatingPanelFree {
    void operator()(void *pointer) const { std::free(pointer); }
};

xcb_atom_t floatingPanelAtom(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, FloatingPanelFree> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

} // namespace

FloatingLyricsPanel::FloatingLyricsPanel(QWindow *parent)
    : QQuickWindow(parent)
{
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    QSurfaceFormat surface = format();
    surface.setAlphaBufferSize(8);
    setFormat(surface);
    setColor(Qt::transparent);
    setTitle(QStringLiteral("Corvane Lyrics"));
    setMinimumSize(minimumFrame);
    setMaximumSize(maximumFrame);
    resize(initialSize);

    m_settle.setSingleShot(true);
    m_settle.setInterval(floatingSettleDelay);
    connect(&m_settle, &QTimer::timeout, this, &FloatingLyricsPanel::frameSettled);
}

void FloatingLyricsPanel::setContent(QQuickItem *content)
{
    m_content = content;
    if (!content)
        return;
    content->setParentItem(contentItem());
    content->setParent(contentItem());
    layoutContent();
}

void FloatingLyricsPanel::layoutContent()
{
    if (m_content)
        m_content->setSize(size());
}

void FloatingLyricsPanel::setCutToCard(bool cut)
{
    m_cutToCard = cut;
    updateMask();
}

void FloatingLyricsPanel::updateMask()
{
    if (!m_cutToCard) {
        setMask(QRegion());
        return;
    }
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size())), floatingCardCornerRadius, floatingCardCornerRadius);
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

void FloatingLyricsPanel::setClickThrough(bool through)
{
    if (isClickThrough() == through)
        return;
    setFlag(Qt::WindowTransparentForInput, through);
}

bool FloatingLyricsPanel::isClickThrough() const
{
    return flags().testFlag(Qt::WindowTransparentForInput);
}

void FloatingLyricsPanel::moveBy(double dx, double dy)
{
    // The window server confirms a move later; the next step starts from where the last one
    // asked to go, so no step of a fast drag is lost.
    const QPoint from = m_pendingPosition.value_or(position());
    m_pendingPosition = from + QPointF(dx, dy).toPoint();
    setPosition(*m_pendingPosition);
}

void FloatingLyricsPanel::endMove()
{
    // Remembered once the last step has landed.
    m_settle.start();
}

void FloatingLyricsPanel::startResize(int edges)
{
    startSystemResize(Qt::Edges(edges));
}

void FloatingLyricsPanel::resizeEvent(QResizeEvent *event)
{
    QQuickWindow::resizeEvent(event);
    layoutContent();
    if (m_cutToCard)
        updateMask();
    frameChanged();
}

void FloatingLyricsPanel::moveEvent(QMoveEvent *event)
{
    QQuickWindow::moveEvent(event);
    if (m_pendingPosition == position())
        m_pendingPosition.reset();
    frameChanged();
}

void FloatingLyricsPanel::frameChanged()
{
    // Only a frame the user changed is worth remembering, and only once it rests.
    if (isVisible())
        m_settle.start();
}

void FloatingLyricsPanel::showEvent(QShowEvent *event)
{
    QQuickWindow::showEvent(event);
    joinEveryWorkspace();
}

void FloatingLyricsPanel::joinEveryWorkspace()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection))
        return;
    const auto window = static_cast<xcb_window_t>(winId());
    const xcb_atom_t desktop = floatingPanelAtom(connection, "_NET_WM_DESKTOP");
    const xcb_atom_t state = floatingPanelAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t sticky = floatingPanelAtom(connection, "_NET_WM_STATE_STICKY");
    // Written before the window is mapped (a show event comes first), where window managers
    // read them; Qt keeps state atoms it does not manage itself when it writes its own.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, desktop, XCB_ATOM_CARDINAL, 32, 1,
                        &floatingEveryWorkspace);
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, state, XCB_ATOM_ATOM, 32, 1, &sticky);
    xcb_flush(connection);
}

#include "moc_FloatingLyricsPanel.cpp"
#include "moc_LyricsResizeHandle.cpp"
