#pragma once

#include "CorvaneServices/Media/GIFAnimation.h"

#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickPaintedItem>

/// Plays the user's animated GIF in place of the compact wave. The file is decoded once per
/// version, off the GUI thread, into frames of at most 128 pixels; the last decoded GIF is
/// shared by all views, so a new view of it shows at once. The frame comes from the wall
/// clock, so all views of one GIF are in step. It repaints only when the frame changes, at
/// most 30 times a second, and not at all while not playing, empty or hidden.
class AnimatedGIFView : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged FINAL)
    Q_PROPERTY(bool isPlaying READ isPlaying WRITE setPlaying NOTIFY isPlayingChanged FINAL)
    /// Frames of the animation shown; 0 until the file is decoded, or when it has none.
    Q_PROPERTY(int frameCount READ frameCount NOTIFY animationChanged FINAL)
    /// The frame shown, or -1 for none.
    Q_PROPERTY(int frameIndex READ frameIndex NOTIFY frameIndexChanged FINAL)
    /// Whether the frame timer runs.
    Q_PROPERTY(bool ticking READ ticking NOTIFY tickingChanged FINAL)

public:
    /// The frame timer's period: at most 30 frames a second.
    static constexpr std::chrono::milliseconds frameInterval{34};

    explicit AnimatedGIFView(QQuickItem *parent = nullptr);
    ~AnimatedGIFView() override;

    [[nodiscard]] QUrl url() const { return m_url; }
    void setUrl(const QUrl &url);
    [[nodiscard]] bool isPlaying() const { return m_playing; }
    void setPlaying(bool playing);
    [[nodiscard]] int frameCount() const { return int(m_animation.frames.size()); }
    [[nodiscard]] int frameIndex() const { return m_frameIndex; }
    [[nodiscard]] bool ticking() const { return m_timer.isActive(); }

    /// The cache key of the file shown.
    [[nodiscard]] QString cacheKey() const { return m_key; }
    [[nodiscard]] const GIFAnimation &animation() const { return m_animation; }
    /// Times the view painted a frame.
    [[nodiscard]] int paints() const { return m_paints; }

    void paint(QPainter *painter) override;

signals:
    void urlChanged();
    void isPlayingChanged();
    void animationChanged();
    void frameIndexChanged();
    void tickingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    /// Follows whether the window shows (an item made with a parent gets no scene change).
    void watchWindow(QQuickWindow *window);
    void onLoaded(const QString &key, const GIFAnimation &animation);
    void setAnimation(const GIFAnimation &animation);
    /// Shows the frame the clock asks for, repainting only when it differs.
    void showCurrentFrame();
    void syncTimer();

    QUrl m_url;
    QString m_key;
    bool m_playing = false;
    GIFAnimation m_animation;
    int m_frameIndex = -1;
    int m_paints = 0;
    QTimer m_timer;
    QMetaObject::Connection m_windowConnection;
};
