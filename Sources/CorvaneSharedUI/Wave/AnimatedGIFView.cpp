/*
 * Turns a GIF address into a cache key, takes the decoded frames from the shared GifFrameCache at
 * once or by its loaded signal, and paints the frame the animation's clock names. New frames enter
 * through setAnimation(), and the timer only calls showCurrentFrame(), which repaints when the
 * index moves. syncTimer() is the one place that starts the timer, so changes of playing,
 * visibility, window or animation call it.
 */
#include "AnimatedGIFView.h"

#include "GifFrameCache.h"

#include <QtGui/QPainter>
#include <QtQuick/QQuickWindow>

AnimatedGIFView::AnimatedGIFView(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    m_timer.setInterval(frameInterval);
    connect(&m_timer, &QTimer::timeout, this, &AnimatedGIFView::showCurrentFrame);
    connect(&GifFrameCache::shared(), &GifFrameCache::loaded, this, &AnimatedGIFView::onLoaded);
    watchWindow(window());
}

AnimatedGIFView::~AnimatedGIFView()
{
    m_timer.stop();
}

void AnimatedGIFView::setUrl(const QUrl &url)
{
    if (url == m_url)
        return;
    m_url = url;
    m_key = url.isEmpty() ? QString() : GifFrameCache::key(url);
    emit urlChanged();
    if (m_key.isEmpty()) {
        setAnimation(GIFAnimation::empty());
        return;
    }
    GifFrameCache &cache = GifFrameCache::shared();
    if (const std::optional<GIFAnimation> cached = cache.lookup(m_key)) {
        setAnimation(*cached);
        return;
    }
    // What shows stays until the new file is decoded.
    cache.request(m_key, url);
}

void AnimatedGIFView::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    emit isPlayingChanged();
    // Playing again takes the frame from the clock, not from where it stopped.
    if (playing)
        showCurrentFrame();
    syncTimer();
}

void AnimatedGIFView::onLoaded(const QString &key, const GIFAnimation &animation)
{
    // A decode that ends after the view moved to another file (or version) is not shown.
    if (key == m_key)
        setAnimation(animation);
}

void AnimatedGIFView::setAnimation(const GIFAnimation &animation)
{
    m_animation = animation;
    // Forgets the old index, so the new animation's frame counts as a change even when its number
    // is the same.
    m_frameIndex = -1;
    emit animationChanged();
    showCurrentFrame();
    // With no frames the index stays -1 and showCurrentFrame() returns early; this repaint clears
    // the old picture.
    update();
    syncTimer();
}

void AnimatedGIFView::showCurrentFrame()
{
    const int index = int(m_animation.frameIndex().value_or(-1));
    if (index == m_frameIndex)
        return;
    m_frameIndex = index;
    emit frameIndexChanged();
    update();
}

void AnimatedGIFView::syncTimer()
{
    const bool shown = isVisible() && window() && window()->isVisible();
    // A single frame needs no timer, as setAnimation() has already shown it.
    const bool wanted = m_playing && shown && m_animation.frames.size() > 1;
    if (wanted == m_timer.isActive())
        return;
    if (wanted) {
        // The index may be old after a hidden or paused spell, so it catches up now rather than
        // one interval later.
        showCurrentFrame();
        m_timer.start();
    } else {
        m_timer.stop();
    }
    emit tickingChanged();
}

void AnimatedGIFView::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        // value.window is the new window, or null when the item leaves the scene.
        watchWindow(value.window);
        syncTimer();
    } else if (change == ItemVisibleHasChanged) {
        syncTimer();
    }
}

void AnimatedGIFView::paint(QPainter *painter)
{
    if (m_frameIndex < 0 || m_frameIndex >= m_animation.frames.size())
        return;
    const QImage &image = m_animation.frames[m_frameIndex];
    if (image.isNull())
        return;
    ++m_paints;
    // Fills the item, keeping the frame's proportions; what overflows is cut off.
    const QSizeF bounds(width(), height());
    // A 128 by 64 frame in a 32 by 32 item becomes 64 by 32, placed at x = -16.
    const QSizeF size = QSizeF(image.size()).scaled(bounds, Qt::KeepAspectRatioByExpanding);
    const QRectF target(QPointF((bounds.width() - size.width()) / 2, (bounds.height() - size.height()) / 2), size);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, image);
}

void AnimatedGIFView::watchWindow(QQuickWindow *window)
{
    disconnect(m_windowConnection);
    if (window)
        m_windowConnection = connect(window, &QWindow::visibleChanged, this, &AnimatedGIFView::syncTimer);
}

#include "moc_AnimatedGIFView.cpp"
