#pragma once

#include "WaveConfiguration.h"

#include "CorvaneServices/Media/SpectrumSource.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <optional>

/// The logic of `CompactWaveView`: it takes the host's values, decides when the drawn style
/// must be built again (a change of size or of anything but the levels) and keeps the bars'
/// scales, from the host's levels and, for the two bar styles, from the spectrum source as it
/// publishes them (15 times a second while it sounds). It draws nothing itself: the view's
/// style items bind to it. Decisions wait for the polish before the next frame, so values set
/// together rebuild once.
///
/// Idle stays idle, and following costs no wake of its own: the bars follow the source only
/// for a bar style, with a source, while the view shows. They take one reading a tick after
/// they start following, then one per publication, inside the source's own turn; the first
/// reading that finds nothing sounding sets the idle pose and ends the following, which
/// starts again when the source publishes bands or the host changes what it shows.
class CompactWaveController : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    /// Raw value of a `CompactWaveStyle`; an unknown one counts as "equalizer".
    Q_PROPERTY(QString style READ style WRITE setStyle NOTIFY styleChanged FINAL)
    /// Raw value of a `CompactWaveTint`; an unknown one counts as "lime".
    Q_PROPERTY(QString tint READ tint WRITE setTint NOTIFY tintChanged FINAL)
    /// Colours of the artwork, for the album tint; invalid ones are left out.
    Q_PROPERTY(QList<QColor> albumColors READ albumColors WRITE setAlbumColors NOTIFY albumColorsChanged FINAL)
    /// The artwork's average colour; transparent (the default) when there is none, as a fully
    /// transparent artwork has none.
    Q_PROPERTY(QColor albumAverage READ albumAverage WRITE setAlbumAverage NOTIFY albumAverageChanged FINAL)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY speedChanged FINAL)
    Q_PROPERTY(double intensity READ intensity WRITE setIntensity NOTIFY intensityChanged FINAL)
    /// Levels from the host, seven expected; the hosts of this system pass none.
    Q_PROPERTY(QList<double> spectrum READ spectrum WRITE setSpectrum NOTIFY spectrumChanged FINAL)
    Q_PROPERTY(bool isPlaying READ isPlaying WRITE setPlaying NOTIFY isPlayingChanged FINAL)
    /// The GIF of the "customGIF" style; without one that style draws the equalizer.
    Q_PROPERTY(QUrl gifURL READ gifURL WRITE setGifURL NOTIFY gifURLChanged FINAL)
    /// A `SpectrumSource`, held weakly; any other object counts as none.
    Q_PROPERTY(QObject *service READ service WRITE setService NOTIFY serviceChanged FINAL)
    /// Whether the desktop asks for less motion: the styles then stand still.
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged FINAL)

    /// Whether the view shows the custom GIF instead of a drawn style.
    Q_PROPERTY(bool showsGIF READ showsGIF NOTIFY showsGIFChanged FINAL)
    /// The style drawn, as its raw value; empty while nothing is drawn (no size, or the GIF
    /// shows). With `generation`, which counts the rebuilds, it tells the view when to make the
    /// style's items anew; both change together.
    Q_PROPERTY(QString drawnStyle READ drawnStyleName NOTIFY drawingChanged FINAL)
    /// The drawing the view makes, the same choice as `drawnStyle`: the view branches on it.
    Q_PROPERTY(Drawing drawing READ drawing NOTIFY drawingChanged FINAL)
    Q_PROPERTY(int generation READ generation NOTIFY drawingChanged FINAL)
    /// The bar styles' vertical scales, one per bar; empty for the other styles.
    Q_PROPERTY(QList<double> barScales READ barScales NOTIFY barScalesChanged FINAL)
    /// Whether the ribbon, pulse and orbit move: playing, motion allowed, and shown.
    Q_PROPERTY(bool animating READ animating NOTIFY animatingChanged FINAL)
    Q_PROPERTY(bool levelTimerActive READ levelTimerActive NOTIFY levelTimerActiveChanged FINAL)

public:
    /// The drawings the view makes, one per drawn style; NotDrawn while nothing is drawn.
    enum Drawing { NotDrawn, Equalizer, Spectrum, Ribbon, Pulse, Orbit };
    Q_ENUM(Drawing)

    /// The delay of the first reading once the bars follow a source (a tick at 15 a second).
    static constexpr std::chrono::milliseconds tickInterval{66};

    explicit CompactWaveController(QQuickItem *parent = nullptr);
    ~CompactWaveController() override;

    [[nodiscard]] QString style() const;
    void setStyle(const QString &style);
    [[nodiscard]] QString tint() const;
    void setTint(const QString &tint);
    [[nodiscard]] QList<QColor> albumColors() const { return m_configuration.albumColors; }
    void setAlbumColors(const QList<QColor> &colors);
    [[nodiscard]] QColor albumAverage() const;
    void setAlbumAverage(const QColor &color);
    [[nodiscard]] double speed() const { return m_configuration.speed; }
    void setSpeed(double speed);
    [[nodiscard]] double intensity() const { return m_configuration.intensity; }
    void setIntensity(double intensity);
    [[nodiscard]] QList<double> spectrum() const { return m_configuration.spectrum; }
    void setSpectrum(const QList<double> &levels);
    [[nodiscard]] bool isPlaying() const { return m_configuration.isPlaying; }
    void setPlaying(bool playing);
    [[nodiscard]] QUrl gifURL() const { return m_gifURL; }
    void setGifURL(const QUrl &url);
    [[nodiscard]] QObject *service() const { return m_service; }
    void setService(QObject *service);
    [[nodiscard]] bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduce);

    [[nodiscard]] bool showsGIF() const;
    [[nodiscard]] QString drawnStyleName() const { return m_drawnStyle ? toRaw(*m_drawnStyle) : QString(); }
    [[nodiscard]] Drawing drawing() const;
    [[nodiscard]] int generation() const { return m_generation; }
    [[nodiscard]] QList<double> barScales() const { return m_barScales; }
    [[nodiscard]] bool animating() const;
    /// Whether the bars follow the source's levels.
    [[nodiscard]] bool levelTimerActive() const { return m_following; }

    /// What the drawing shows: the host's values, a GIF style without a GIF as the equalizer.
    [[nodiscard]] const WaveConfiguration &configuration() const { return m_configuration; }
    /// The style drawn now; nothing while nothing is drawn.
    [[nodiscard]] std::optional<CompactWaveStyle> drawnStyle() const { return m_drawnStyle; }
    /// Readings of the source's levels since creation.
    [[nodiscard]] int ticks() const { return m_ticks; }

    /// The layout pass: rebuilds when the size or the structure changed, else only rescales
    /// the bars. Runs by itself before the next frame.
    void layout();
    /// One reading: the source's bands onto the bars, or the idle pose and a stop when
    /// nothing sounds.
    void tickFromService();

    // Geometry and colours of the current drawing, for the style items.
    Q_INVOKABLE [[nodiscard]] QColor color(int index) const;
    Q_INVOKABLE [[nodiscard]] QColor spectrumColor(int index) const;
    Q_INVOKABLE [[nodiscard]] QRectF equalizerBar(int index) const;
    Q_INVOKABLE [[nodiscard]] QRectF spectrumBar(int index) const;
    Q_INVOKABLE [[nodiscard]] QList<QPointF> ribbonPath(int wave) const;
    Q_INVOKABLE [[nodiscard]] double pulseDiameter() const;
    Q_INVOKABLE [[nodiscard]] double orbitRadius() const;
    Q_INVOKABLE [[nodiscard]] QPointF orbitDot(int index) const;
    Q_INVOKABLE [[nodiscard]] double orbitDotSize(int index) const;
    /// Durations of the styles' motions at the current speed, in milliseconds.
    Q_INVOKABLE [[nodiscard]] int ribbonDriftMs(int wave) const;
    Q_INVOKABLE [[nodiscard]] int pulseCycleMs() const;
    Q_INVOKABLE [[nodiscard]] int pulseDelayMs(int ring) const;
    Q_INVOKABLE [[nodiscard]] int orbitTurnMs() const;

signals:
    void styleChanged();
    void tintChanged();
    void albumColorsChanged();
    void albumAverageChanged();
    void speedChanged();
    void intensityChanged();
    void spectrumChanged();
    void isPlayingChanged();
    void gifURLChanged();
    void serviceChanged();
    void reduceMotionChanged();
    void showsGIFChanged();
    void drawingChanged();
    void barScalesChanged();
    void animatingChanged();
    void levelTimerActiveChanged();

protected:
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    /// Follows whether the window shows (an item made with a parent gets no scene change).
    void watchWindow(QQuickWindow *window);
    /// After any change of what is shown: the timer follows, the layout waits for the polish.
    void configurationChanged();
    void syncRenderTimer();
    /// Tells the source whether this view shows its levels, so it may rest while none does.
    void watchSource(bool watching);
    [[nodiscard]] bool timerWanted() const;
    void startTimer();
    void stopTimer();
    void rebuild();
    void updateLevels();
    void applyIdlePose();
    void setBarScales(const QList<double> &scales);
    void onBands(const QList<double> &bands);
    /// Whether the view can be seen: visible, in a window that shows.
    void updateShown();
    void setShown(bool shown);

    /// The host's style as set; the configuration holds the one drawn.
    CompactWaveStyle m_style = CompactWaveStyle::equalizer;
    WaveConfiguration m_configuration;
    QUrl m_gifURL;
    bool m_reduceMotion = false;
    QPointer<SpectrumSource> m_service;
    QMetaObject::Connection m_bandsConnection;
    QMetaObject::Connection m_windowConnection;
    bool m_shown = false;

    std::optional<WaveConfiguration> m_renderedConfiguration;
    QSizeF m_renderedSize;
    bool m_renderedReduceMotion = false;
    std::optional<CompactWaveStyle> m_drawnStyle;
    int m_generation = 0;
    QList<double> m_barScales;
    bool m_animating = false;

    /// Whether the bars follow the source; the timer only delays the first reading.
    bool m_following = false;
    QTimer m_firstReading;
    QMetaObject::Connection m_sourceGoneConnection;
    /// The source told that this view shows its levels; none while it shows none.
    QPointer<SpectrumSource> m_watched;
    int m_ticks = 0;
};
