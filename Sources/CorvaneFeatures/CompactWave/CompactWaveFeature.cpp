// The compact wave's look: reading its settings, the setters over their keys, the workspace
// reset and the user's own animated image.
#include "CorvaneFeatures/CompactWave/CompactWaveFeature.h"

#include "CorvaneModels/Appearance/WaveGIFError.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Media/AudioSpectrumService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>
#include <QtGui/QImageReader>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

/// Copies `from` to the new file `to`, refusing a source that grows past the cap while it is
/// read; none on success, else the sentence to show. A failed copy leaves no file behind.
std::optional<QString> copyCapped(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    QFile target(to);
    // NewOnly makes the open fail when `to` already exists, and this return comes before the
    // clean-up below, so a file that was there is not deleted.
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return target.errorString();
    std::optional<QString> failure;
    qint64 copied = 0;
    QByteArray chunk(256 * 1024, Qt::Uninitialized);
    // The cap is tested on the running total before the chunk that crosses it is written. With 100
    // bytes left under the cap, a read of 200 takes the total 100 over and fails; a file of
    // exactly the cap passes.
    while (!failure) {
        const qint64 read = source.read(chunk.data(), chunk.size());
        if (read < 0)
            failure = source.errorString();
        else if (read == 0)
            break;
        else if ((copied += read) > maxWaveGIFBytes)
            failure = description(WaveGIFError::tooLarge);
        else if (target.write(chunk.constData(), read) != read)
            failure = target.errorString();
    }
    // QFile buffers its writes, so a full disk may show only here; without the flush a short copy
    // could count as a success.
    if (!failure && !target.flush())
        failure = target.errorString();
    target.close();
    if (failure)
        QFile::remove(to);
    return failure;
}

/// `value` limited to the row's range; none for a value that is no number.
std::optional<double> limitedToRow(const NumberSetting &row, double value)
{
    // Each comparison with NaN is false, so clamp() would hand it back unchanged and it would be
    // stored. An infinity needs no such check, as it is limited to one end of the row.
    if (std::isnan(value))
        return std::nullopt;
    return std::clamp(value, row.low, row.high);
}

} // namespace

CompactWaveFeature::CompactWaveFeature(FeatureContext context, CompactWaveServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new CompactWaveState(this))
{
}

CompactWaveFeature::~CompactWaveFeature()
{
    // A file dialog may still be open now. Its coroutine finds the token dead when it resumes and
    // returns without touching the feature.
    m_liveness.end();
}

void CompactWaveFeature::load(const SettingsReader &read)
{
    // These are the state's setters, not the feature's own: no key is written, the spectrum is
    // neither started nor stopped, and a custom-image style is taken even without its image until
    // correctWaveStyle() runs.
    m_state->setCompactWaveStyle(read.value(SettingKeys::compactWaveStyle));
    m_state->setCompactWaveTint(read.value(SettingKeys::compactWaveTint));
    m_state->setCompactWaveSpeed(read.value(SettingKeys::compactWaveSpeed));
    m_state->setCompactWaveIntensity(read.value(SettingKeys::compactWaveIntensity));
    m_state->setPcmReactiveEnabled(read.value(SettingKeys::pcmReactiveEnabled));
    // A missing image leaves its path stored, so it counts again once the file is back.
    m_state->setCustomWaveGIFURL(read.fileLocation(SettingKeys::customWaveGIFPath));
    m_state->setWaveSettingsMessage(std::nullopt);
}

void CompactWaveFeature::correctWaveStyle()
{
    // Set on the state directly, because setCompactWaveStyle() would store the equalizer over the
    // user's choice.
    if (m_state->compactWaveStyle() == CompactWaveStyle::customGIF && !m_state->customWaveGIFURL())
        m_state->setCompactWaveStyle(CompactWaveStyle::equalizer);
}

void CompactWaveFeature::resetWave()
{
    using namespace SettingKeys;
    m_state->setCompactWaveStyle(compactWaveStyle.fallbackCase());
    m_state->setCompactWaveTint(compactWaveTint.fallbackCase());
    m_state->setCompactWaveSpeed(compactWaveSpeed.fallback);
    m_state->setCompactWaveIntensity(compactWaveIntensity.fallback);
}

void CompactWaveFeature::setCompactWaveStyle(CompactWaveStyle style)
{
    if (style == CompactWaveStyle::customGIF && !m_state->customWaveGIFURL())
        return;
    if (m_state->compactWaveStyle() == style)
        return;
    m_state->setCompactWaveStyle(style);
    m_context.settings.set(SettingKeys::compactWaveStyle, style);
}

void CompactWaveFeature::setCompactWaveStyle(const QString &style)
{
    // Goes on to the typed overload, so its image check holds for a style given as text too.
    if (const std::optional<CompactWaveStyle> chosen = fromRaw<CompactWaveStyle>(style))
        setCompactWaveStyle(*chosen);
}

void CompactWaveFeature::setCompactWaveTint(CompactWaveTint tint)
{
    if (m_state->compactWaveTint() == tint)
        return;
    m_state->setCompactWaveTint(tint);
    m_context.settings.set(SettingKeys::compactWaveTint, tint);
}

void CompactWaveFeature::setCompactWaveTint(const QString &tint)
{
    if (const std::optional<CompactWaveTint> chosen = fromRaw<CompactWaveTint>(tint))
        setCompactWaveTint(*chosen);
}

void CompactWaveFeature::updateCompactWaveSpeed(double speed)
{
    // Compared after limiting: with the speed already at the row's upper end, a larger request
    // comes out as the same value and nothing is written.
    const std::optional<double> value = limitedToRow(SettingKeys::compactWaveSpeed, speed);
    if (!value || m_state->compactWaveSpeed() == *value)
        return;
    m_state->setCompactWaveSpeed(*value);
    m_context.settings.set(SettingKeys::compactWaveSpeed, *value);
}

void CompactWaveFeature::updateCompactWaveIntensity(double intensity)
{
    const std::optional<double> value = limitedToRow(SettingKeys::compactWaveIntensity, intensity);
    if (!value || m_state->compactWaveIntensity() == *value)
        return;
    m_state->setCompactWaveIntensity(*value);
    m_context.settings.set(SettingKeys::compactWaveIntensity, *value);
}

void CompactWaveFeature::setPCMReactiveEnabled(bool on)
{
    // No comparison with the old value: load() sets the switch without touching the spectrum, so
    // an equal value can still have a service to start or stop.
    m_state->setPcmReactiveEnabled(on);
    m_context.settings.set(SettingKeys::pcmReactiveEnabled, on);
    if (on) {
        m_services.spectrum.start();
        m_services.spectrum.setPlaying(m_services.mediaPlaying());
    } else {
        m_services.spectrum.stop();
    }
}

void CompactWaveFeature::setShowMediaPlatformIcon(bool on)
{
    // restore() passes the value it has just read, so returning early on an equal one could leave
    // the key unwritten.
    m_state->setShowMediaPlatformIcon(on);
    m_context.settings.set(SettingKeys::showMediaPlatformIcon, on);
}

void CompactWaveFeature::chooseCompactWaveGIF()
{
    m_context.traceOperation("chooseCompactWaveGIF"_L1);
    // The feature and the token are parameters, not captures: a coroutine keeps its parameters in
    // its own frame, while captures would go with the temporary lambda at the first suspension.
    Async::detach([](CompactWaveFeature *feature, LivenessToken alive) -> QCoro::Task<void> {
        FilePanel panel;
        panel.mimeTypes = {u"image/gif"_s};
        const std::optional<QUrl> chosen = co_await feature->m_services.choose(panel);
        // `alive` is tested first, since the feature may have been destroyed while the dialog was
        // open and must not be used before this is known.
        if (!alive || !chosen || !chosen->isLocalFile())
            co_return;
        feature->importCompactWaveGIF(chosen->toLocalFile());
    }(this, m_liveness.token()));
}

void CompactWaveFeature::importCompactWaveGIF(const QString &path)
{
    m_context.traceOperation("importCompactWaveGIF"_L1);
    const auto fail = [this](const QString &message) { m_state->setWaveSettingsMessage(message); };

    const QFileInfo chosen(path);
    if (!chosen.exists()) {
        fail(QString::fromLocal8Bit(std::strerror(ENOENT)));
        return;
    }
    // Only a plain file: a pipe or a device named *.gif would block or read without end.
    if (!chosen.isFile()) {
        fail(description(WaveGIFError::invalid));
        return;
    }
    // Spares the decoding and the copy for a file that is plainly too large; copyCapped() counts
    // again, as the file can still grow.
    if (chosen.size() > maxWaveGIFBytes) {
        fail(description(WaveGIFError::tooLarge));
        return;
    }
    // The first frame tells whether the file decodes; the animation is not read here.
    QImageReader reader(path);
    if (!reader.canRead() || reader.read().isNull()) {
        fail(description(WaveGIFError::invalid));
        return;
    }

    const QString folder = m_services.supportFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        fail(tr("The folder %1 could not be created.").arg(folder));
        return;
    }
    const QString destination = QDir(folder).filePath(u"compact-wave.gif"_s);
    // Choosing the kept image itself skips the copy. canonicalFilePath() resolves links and is
    // empty for a file that does not exist, so on a first import the two paths differ and the copy
    // goes ahead.
    if (chosen.canonicalFilePath() != QFileInfo(destination).canonicalFilePath()) {
        // Staged in the destination's own folder because rename() does not work across file
        // systems. The fresh UUID gives a name that copyCapped() can create as new, and the image
        // in use stays whole until the rename.
        const QString staged =
            QDir(folder).filePath(u"compact-%1.gif"_s.arg(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()));
        if (const std::optional<QString> failure = copyCapped(path, staged)) {
            fail(*failure);
            return;
        }
        // rename() replaces an existing image in one step.
        if (std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(destination).constData()) != 0) {
            // Read before the staged file is removed, as that call may change errno.
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            QFile::remove(staged);
            fail(reason);
            return;
        }
    }

    // The image has to be in the state before the last step, because setCompactWaveStyle() refuses
    // the custom-image style without one.
    m_state->setCustomWaveGIFURL(QUrl::fromLocalFile(destination));
    m_context.settings.set(SettingKeys::customWaveGIFPath, destination);
    m_state->setWaveSettingsMessage(std::nullopt);
    setCompactWaveStyle(CompactWaveStyle::customGIF);
}

void CompactWaveFeature::removeCompactWaveGIF()
{
    m_context.traceOperation("removeCompactWaveGIF"_L1);
    if (const std::optional<QUrl> stored = m_state->customWaveGIFURL()) {
        // Only Corvane's own copy is deleted; a path stored from elsewhere is only forgotten.
        const QFileInfo file(stored->toLocalFile());
        // Both folders are resolved, so a link on the way does not hide a match. canonicalPath()
        // is empty for a folder that does not exist, and without the check two missing folders
        // would compare equal.
        const QString folder = QDir(m_services.supportFolder()).canonicalPath();
        if (!folder.isEmpty() && QDir(file.absolutePath()).canonicalPath() == folder)
            QFile::remove(file.filePath());
    }
    // Runs without an image in the state too: load() counts a missing file as none, and the key
    // that still names it has to go.
    m_state->setCustomWaveGIFURL(std::nullopt);
    m_context.settings.remove(SettingKeys::customWaveGIFPath);
    // Unlike correctWaveStyle(), this goes through the feature's setter, so the equalizer is
    // stored as well.
    if (m_state->compactWaveStyle() == CompactWaveStyle::customGIF)
        setCompactWaveStyle(CompactWaveStyle::equalizer);
    m_state->setWaveSettingsMessage(std::nullopt);
}

#include "moc_CompactWaveFeature.cpp"
