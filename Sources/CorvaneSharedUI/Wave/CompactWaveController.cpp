/*
 * Holds the settings of the compact wave and gives QML the drawing, bar scales, geometry, colours
 * and durations that follow from them. Setters end in configurationChanged(), which settles the
 * source at once and leaves the drawing to the next polish. There layout() compares with the last
 * rendered state and either rebuilds the drawing or only refreshes the bar scales. Live bands take
 * a second path: while a bar style is shown with a source, onBands() and the first-reading timer
 * lead to tickFromService(), which writes the same m_barScales. The source is asked for levels
 * only through watchSource().
 */
#include "CompactWaveController.h"

#include "WaveColors.h"
#include "WaveGeometry.h"
#include "WaveLevels.h"

#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Rounds to whole milliseconds, at least 1, so a tiny duration does not become zero: 0.0004 gives
// 1, 1.25 gives 1250.
int milliseconds(double seconds)
{
    return std::max(1, int(std::lround(seconds * 1000)));
}

} // namespace

CompactWaveController::CompactWaveController(QQuickItem *parent) : QQuickItem(parent)
{
    m_firstReading.setInterval(tickInterval);
    m_firstReading.setSingleShot(true);
    connect(&m_firstReading, &QTimer::timeout, this, &CompactWaveController::tickFromService);
    watchWindow(window());
    // Set directly: setShown() would run configurationChanged() from the constructor.
    m_shown = isVisible() && window() && window()->isVisible();
}

CompactWaveController::~CompactWaveController()
{
    // A discarded view must not be left asking the source for levels, nor keep it stepping.
    m_firstReading.stop();
    watchSource(false);
}

// Answers from m_drawnStyle, which rebuild() sets, so a new style shows here only after the next
// layout.
CompactWaveController::Drawing CompactWaveController::drawing() const
{
    if (!m_drawnStyle)
        return NotDrawn;
    switch (*m_drawnStyle) {
    case CompactWaveStyle::equalizer:
        return Equalizer;
    case CompactWaveStyle::spectrum:
        return Spectrum;
    case CompactWaveStyle::ribbon:
        return Ribbon;
    case CompactWaveStyle::pulse:
        return Pulse;
    case CompactWaveStyle::orbit:
        return Orbit;
    case CompactWaveStyle::customGIF:
        break;
    }
    return NotDrawn;
}

QString CompactWaveController::style() const
{
    return toRaw(m_style);
}

void CompactWaveController::setStyle(const QString &style)
{
    const CompactWaveStyle value = fromRaw<CompactWaveStyle>(style).value_or(CompactWaveStyle::equalizer);
    if (value == m_style)
        return;
    // Taken before m_style changes, as showsGIF() reads it.
    const bool showedGIF = showsGIF();
    m_style = value;
    // m_style keeps what was asked, the configuration what is drawn: customGIF without a file is
    // drawn as the equalizer until setGifURL() brings one.
    m_configuration.style = (value == CompactWaveStyle::customGIF && m_gifURL.isEmpty()) ? CompactWaveStyle::equalizer : value;
    emit styleChanged();
    if (showedGIF != showsGIF())
        emit showsGIFChanged();
    configurationChanged();
}

QString CompactWaveController::tint() const
{
    return toRaw(m_configuration.tint);
}

void CompactWaveController::setTint(const QString &tint)
{
    const CompactWaveTint value = fromRaw<CompactWaveTint>(tint).value_or(CompactWaveTint::lime);
    if (value == m_configuration.tint)
        return;
    m_configuration.tint = value;
    emit tintChanged();
    configurationChanged();
}

void CompactWaveController::setAlbumColors(const QList<QColor> &values)
{
    QList<QColor> colors;
    std::copy_if(values.cbegin(), values.cend(), std::back_inserter(colors), [](const QColor &color) { return color.isValid(); });
    if (colors == m_configuration.albumColors)
        return;
    m_configuration.albumColors = colors;
    emit albumColorsChanged();
    configurationChanged();
}

QColor CompactWaveController::albumAverage() const
{
    return m_configuration.albumAverage.value_or(QColor(Qt::transparent));
}

void CompactWaveController::setAlbumAverage(const QColor &value)
{
    // Invalid and fully transparent both mean no average, which albumAverage() reports as
    // transparent.
    const std::optional<QColor> color = value.isValid() && value.alpha() > 0 ? std::optional<QColor>(value) : std::nullopt;
    if (color == m_configuration.albumAverage)
        return;
    m_configuration.albumAverage = color;
    emit albumAverageChanged();
    configurationChanged();
}

void CompactWaveController::setSpeed(double speed)
{
    if (speed == m_configuration.speed)
        return;
    m_configuration.speed = speed;
    emit speedChanged();
    configurationChanged();
}

void CompactWaveController::setIntensity(double intensity)
{
    if (intensity == m_configuration.intensity)
        return;
    m_configuration.intensity = intensity;
    emit intensityChanged();
    configurationChanged();
}

void CompactWaveController::setSpectrum(const QList<double> &levels)
{
    if (levels == m_configuration.spectrum)
        return;
    m_configuration.spectrum = levels;
    emit spectrumChanged();
    configurationChanged();
}

void CompactWaveController::setPlaying(bool playing)
{
    if (playing == m_configuration.isPlaying)
        return;
    m_configuration.isPlaying = playing;
    emit isPlayingChanged();
    configurationChanged();
}

void CompactWaveController::setGifURL(const QUrl &url)
{
    if (url == m_gifURL)
        return;
    const bool showedGIF = showsGIF();
    m_gifURL = url;
    if (m_style == CompactWaveStyle::customGIF)
        m_configuration.style = url.isEmpty() ? CompactWaveStyle::equalizer : CompactWaveStyle::customGIF;
    emit gifURLChanged();
    if (showedGIF != showsGIF())
        emit showsGIFChanged();
    configurationChanged();
}

void CompactWaveController::setService(QObject *object)
{
    // An object that is not a SpectrumSource becomes null and counts as no source.
    auto *source = qobject_cast<SpectrumSource *>(object);
    if (source == m_service.data())
        return;
    disconnect(m_bandsConnection);
    disconnect(m_sourceGoneConnection);
    // The old source is still in m_watched here; configurationChanged() reaches watchSource(),
    // which releases it before watching the new one.
    m_service = source;
    if (source) {
        m_bandsConnection = connect(source, &SpectrumSource::bandsChanged, this, &CompactWaveController::onBands);
        // Ends the following when the source dies; the bars keep their last scales.
        m_sourceGoneConnection = connect(source, &QObject::destroyed, this, &CompactWaveController::stopTimer);
    }
    emit serviceChanged();
    configurationChanged();
}

void CompactWaveController::setReduceMotion(bool reduce)
{
    if (reduce == m_reduceMotion)
        return;
    m_reduceMotion = reduce;
    emit reduceMotionChanged();
    configurationChanged();
}

bool CompactWaveController::showsGIF() const
{
    return m_style == CompactWaveStyle::customGIF && !m_gifURL.isEmpty();
}

bool CompactWaveController::animating() const
{
    return m_configuration.isPlaying && !m_reduceMotion && m_shown;
}

void CompactWaveController::configurationChanged()
{
    syncRenderTimer();
    const bool animatingNow = animating();
    if (animatingNow != m_animating) {
        m_animating = animatingNow;
        emit animatingChanged();
    }
    // Several setters called before the next frame share one updatePolish(), so changing style,
    // tint and speed together costs one layout.
    polish();
}

void CompactWaveController::updatePolish()
{
    layout();
}

void CompactWaveController::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void CompactWaveController::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        watchWindow(value.window);
        updateShown();
    } else if (change == ItemVisibleHasChanged) {
        updateShown();
    }
}

void CompactWaveController::updateShown()
{
    setShown(isVisible() && window() && window()->isVisible());
}

void CompactWaveController::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    // m_shown feeds both timerWanted() and animating(); the polish this asks for finds nothing
    // changed in layout() if only visibility moved.
    configurationChanged();
}

void CompactWaveController::layout()
{
    const QSizeF size(width(), height());
    if (size == m_renderedSize && m_renderedConfiguration == m_configuration && m_renderedReduceMotion == m_reduceMotion)
        return;
    const bool sizeChanged = size != m_renderedSize;
    // Reduce motion is read when a style is built, so a change builds it again, still.
    const bool structureChanged = !m_renderedConfiguration
        || WaveStructure::of(*m_renderedConfiguration) != WaveStructure::of(m_configuration)
        || m_renderedReduceMotion != m_reduceMotion;
    // Stored before rebuild(), which reads m_renderedSize, as do the geometry methods when QML
    // answers drawingChanged.
    m_renderedSize = size;
    m_renderedConfiguration = m_configuration;
    m_renderedReduceMotion = m_reduceMotion;
    if (sizeChanged || structureChanged)
        rebuild();
    else
        updateLevels();
}

void CompactWaveController::rebuild()
{
    const bool hadDrawing = m_drawnStyle.has_value();
    std::optional<CompactWaveStyle> drawn;
    if (m_renderedSize.width() > 0 && m_renderedSize.height() > 0 && m_configuration.style != CompactWaveStyle::customGIF)
        drawn = m_configuration.style;
    m_drawnStyle = drawn;

    // The scales are in place before the new items read them.
    if (drawn == CompactWaveStyle::equalizer)
        setBarScales(WaveLevels::equalizer(m_configuration));
    else if (drawn == CompactWaveStyle::spectrum)
        setBarScales(WaveLevels::spectrum(m_configuration));
    else
        setBarScales({});

    // Also sent when the same style is rebuilt, so a resize gives a new generation; going from
    // nothing to nothing is silent.
    if (drawn || hadDrawing) {
        ++m_generation;
        emit drawingChanged();
    }
}

void CompactWaveController::updateLevels()
{
    // The count check makes sure the bars in place belong to the drawn style before their scales
    // change. Live bands overwrite these values at the next reading.
    if (m_drawnStyle == CompactWaveStyle::equalizer && m_barScales.size() == WaveLevels::equalizerBarCount)
        setBarScales(WaveLevels::equalizer(m_configuration));
    else if (m_drawnStyle == CompactWaveStyle::spectrum && m_barScales.size() == WaveLevels::spectrumBarCount)
        setBarScales(WaveLevels::spectrum(m_configuration));
}

void CompactWaveController::applyIdlePose()
{
    setBarScales(WaveLevels::idle(m_barScales.size()));
}

void CompactWaveController::setBarScales(const QList<double> &scales)
{
    if (scales == m_barScales)
        return;
    m_barScales = scales;
    emit barScalesChanged();
}

// Only the two bar styles use levels. The style here is the effective one, so customGIF without a
// file counts as the equalizer; isPlaying is not asked, since the snapshot says whether the source
// plays.
bool CompactWaveController::timerWanted() const
{
    const CompactWaveStyle style = m_configuration.style;
    return (style == CompactWaveStyle::equalizer || style == CompactWaveStyle::spectrum) && m_service && m_shown;
}

void CompactWaveController::syncRenderTimer()
{
    const bool wanted = timerWanted();
    // Comes first and does not depend on m_following: after silence ends the following, the source
    // stays watched, so its next bands can start it again.
    watchSource(wanted);
    if (wanted && !m_following)
        startTimer();
    else if (!wanted && m_following)
        stopTimer();
}

void CompactWaveController::watchSource(bool watching)
{
    SpectrumSource *source = watching ? m_service.data() : nullptr;
    // Comparing with m_watched keeps the calls paired: repeated syncs with the same source send no
    // second watch.
    if (source == m_watched.data())
        return;
    if (m_watched)
        m_watched->watch(this, false);
    m_watched = source;
    if (source)
        source->watch(this, true);
}

void CompactWaveController::startTimer()
{
    m_following = true;
    // What the source holds now is read a tick later; after that each publication is read.
    m_firstReading.start();
    emit levelTimerActiveChanged();
}

// Called from the source's end, from silence and from syncRenderTimer(), so a repeat must do
// nothing, or levelTimerActiveChanged would be sent twice. It leaves the watching to
// watchSource().
void CompactWaveController::stopTimer()
{
    if (!m_following)
        return;
    m_following = false;
    m_firstReading.stop();
    emit levelTimerActiveChanged();
}

void CompactWaveController::onBands(const QList<double> &bands)
{
    if (m_following) {
        // These bands make the pending first reading needless; without the stop it would read the
        // source again a moment later.
        m_firstReading.stop();
        tickFromService();
        return;
    }
    // The source sounds again after the bars stopped on silence (or before its first bands
    // came): follow it again, from these bands on.
    if (!bands.isEmpty() && timerWanted()) {
        startTimer();
        // startTimer() has just armed the first reading, but the bands are here now.
        m_firstReading.stop();
        tickFromService();
    }
}

void CompactWaveController::tickFromService()
{
    if (!m_service) {
        stopTimer();
        return;
    }
    if (!m_following)
        return;
    ++m_ticks;
    // Read from the source rather than from the signal's bands, so the delayed first reading and
    // onBands() work alike, and playing is known too.
    const SpectrumSnapshot snapshot = m_service->snapshot();
    if (!snapshot.playing || snapshot.bands.isEmpty()) {
        // Silence rests the bars and ends the following; onBands() takes it up again.
        applyIdlePose();
        stopTimer();
        return;
    }
    // Stays empty while no bar style is drawn, for example before the first layout, and the bands
    // are then dropped.
    std::optional<QList<double>> scales;
    if (m_drawnStyle == CompactWaveStyle::spectrum && m_barScales.size() == WaveLevels::spectrumBarCount)
        scales = WaveLevels::spectrumFromBands(snapshot.bands);
    else if (m_drawnStyle == CompactWaveStyle::equalizer && m_barScales.size() == WaveLevels::equalizerBarCount)
        scales = WaveLevels::equalizerFromBands(snapshot.bands);
    if (scales)
        setBarScales(*scales);
}

QColor CompactWaveController::color(int index) const
{
    return WaveColors::at(m_configuration, index);
}

QColor CompactWaveController::spectrumColor(int index) const
{
    return WaveColors::spectrum(index);
}

QRectF CompactWaveController::equalizerBar(int index) const
{
    // Uses the size of the last layout, not the live width() and height(), so the bars agree with
    // the drawing that drawingChanged announced.
    return WaveGeometry::equalizerBar(m_renderedSize, m_configuration.intensity, index);
}

QRectF CompactWaveController::spectrumBar(int index) const
{
    return WaveGeometry::spectrumBar(m_renderedSize, m_configuration.intensity, index);
}

QList<QPointF> CompactWaveController::ribbonPath(int wave) const
{
    return WaveGeometry::ribbonPath(m_renderedSize, m_configuration.intensity, wave);
}

double CompactWaveController::pulseDiameter() const
{
    return WaveGeometry::pulseDiameter(m_renderedSize, m_configuration.intensity);
}

double CompactWaveController::orbitRadius() const
{
    return WaveGeometry::orbitRadius(m_renderedSize, m_configuration.intensity);
}

QPointF CompactWaveController::orbitDot(int index) const
{
    return WaveGeometry::orbitDot(m_renderedSize, m_configuration.intensity, index);
}

double CompactWaveController::orbitDotSize(int index) const
{
    return WaveGeometry::orbitDotSize(index);
}

int CompactWaveController::ribbonDriftMs(int wave) const
{
    // The index is held to 0 or 1: wave 5 reads entry 1.
    return milliseconds(WaveGeometry::timing(m_configuration.speed).ribbonDrift[std::clamp(wave, 0, 1)]);
}

int CompactWaveController::pulseCycleMs() const
{
    return milliseconds(WaveGeometry::timing(m_configuration.speed).pulseCycle);
}

int CompactWaveController::pulseDelayMs(int ring) const
{
    // Does not use milliseconds(), whose minimum of 1 would delay the first ring: ring 0 gives 0,
    // and ring 2 with a stagger of 0.3 gives 600.
    return std::max(0, int(std::lround(ring * WaveGeometry::timing(m_configuration.speed).pulseStagger * 1000)));
}

int CompactWaveController::orbitTurnMs() const
{
    return milliseconds(WaveGeometry::timing(m_configuration.speed).orbitTurn);
}

void CompactWaveController::watchWindow(QQuickWindow *window)
{
    disconnect(m_windowConnection);
    if (window)
        m_windowConnection = connect(window, &QWindow::visibleChanged, this, &CompactWaveController::updateShown);
}

#include "moc_CompactWaveController.cpp"
