// The workspace reset and the compact wave's own image.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneModels/Appearance/WaveGIFError.h"
#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Media/AudioSpectrumService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>
#include <QtGui/QImageReader>

#include <array>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

/// The Studio's keys, removed by the reset in this order.
constexpr std::array<QLatin1StringView, 38> studioKeys{
    SettingKeys::compactWidth.name, SettingKeys::expandedWidth.name, SettingKeys::expandedHeightPadding.name,
    SettingKeys::cornerRadius.name, SettingKeys::expandedTopLeadingRadius.name,
    SettingKeys::expandedTopTrailingRadius.name, SettingKeys::expandedBottomLeadingRadius.name,
    SettingKeys::expandedBottomTrailingRadius.name, SettingKeys::selectedDisplay.name,
    SettingKeys::selectedDisplayID.name, SettingKeys::expandOnHover.name, SettingKeys::collapseDelay.name,
    SettingKeys::notchAnimationStyle.name, SettingKeys::ambientLightEnabled.name,
    SettingKeys::glowSpread.name, SettingKeys::glowBrightness.name, SettingKeys::glowPulseSpeed.name,
    SettingKeys::glowPalette.name, SettingKeys::glowInCompactView.name,
    SettingKeys::ambientLightInExpanded.name, SettingKeys::hoverBeamEnabled.name,
    SettingKeys::hoverBeamInCompact.name, SettingKeys::hoverBeamInExpanded.name,
    SettingKeys::hoverBeamGradient.name, SettingKeys::hoverBeamAnimation.name,
    SettingKeys::hoverBeamSpeed.name, SettingKeys::hoverBeamSpread.name,
    SettingKeys::hoverBeamBrightness.name, SettingKeys::hoverBeamWidth.name, SettingKeys::focusDuration.name,
    SettingKeys::moduleOrder.name, SettingKeys::enabledModules.name, SettingKeys::notchLayout.name,
    SettingKeys::compactWaveStyle.name, SettingKeys::compactWaveTint.name, SettingKeys::compactWaveSpeed.name,
    SettingKeys::compactWaveIntensity.name, SettingKeys::fullBlackMenuBar.name,
};

/// Copies `from` to the new file `to`, refusing a source that grows past the cap while it is
/// read; none on success, else the sentence to show. A failed copy leaves no file behind.
std::optional<QString> copyCapped(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    QFile target(to);
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return target.errorString();
    std::optional<QString> failure;
    qint64 copied = 0;
    QByteArray chunk(256 * 1024, Qt::Uninitialized);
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
    if (!failure && !target.flush())
        failure = target.errorString();
    target.close();
    if (failure)
        QFile::remove(to);
    return failure;
}

} // namespace

void AppModel::resetWorkspace()
{
    trace("resetWorkspace"_L1);
    // Every Studio setting back to its launch default, set directly: no clamp, write or notice
    // on the way. The shoulders, the stored image and everything else stay.
    for (QLatin1StringView key : studioKeys) {
        if (SettingsTable::find(key))
            restoreSettingDefault(key);
    }
    m_panelBehavior->resetBehavior();
    m_notchAppearance->resetAppearance();
    m_focusTimer->resetFocus();

    const QList<ModuleID> modules = ModuleCatalog::defaultModules();
    setModuleOrder(modules);
    setEnabledModules(QSet<ModuleID>(modules.cbegin(), modules.cend()));
    m_deckLayout->restoreDefaultLayout();
    syncAgentEnabled();
    setWorkspaceMessage(std::nullopt);

    // Stores the key and takes the black band away.
    m_generalSettings->setFullBlackMenuBar(false);

    // The beat-reactive wave is not among the Studio's keys: it is stored on.
    AppModelState::setPcmReactiveEnabled(true);
    defaults().set(SettingKeys::pcmReactiveEnabled, true);
    audioSpectrumService().start();
    audioSpectrumService().setPlaying(m_media->state()->media().isPlaying);

    for (QLatin1StringView key : studioKeys)
        defaults().remove(QString(key));
    Q_EMIT layoutChanged();
}

void AppModel::importCompactWaveGIF(const QString &path)
{
    trace("importCompactWaveGIF"_L1);
    const auto fail = [this](const QString &message) { setWaveSettingsMessage(message); };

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

    const QString folder = supportFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        fail(tr("The folder %1 could not be created.").arg(folder));
        return;
    }
    const QString destination = QDir(folder).filePath(u"compact-wave.gif"_s);
    if (chosen.canonicalFilePath() != QFileInfo(destination).canonicalFilePath()) {
        const QString staged =
            QDir(folder).filePath(u"compact-%1.gif"_s.arg(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()));
        if (const std::optional<QString> failure = copyCapped(path, staged)) {
            fail(*failure);
            return;
        }
        // rename() replaces an existing image in one step.
        if (std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(destination).constData()) != 0) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            QFile::remove(staged);
            fail(reason);
            return;
        }
    }

    setCustomWaveGIFURL(QUrl::fromLocalFile(destination));
    defaults().set(SettingKeys::customWaveGIFPath, destination);
    setWaveSettingsMessage(std::nullopt);
    setCompactWaveStyle(CompactWaveStyle::customGIF);
}

void AppModel::removeCompactWaveGIF()
{
    trace("removeCompactWaveGIF"_L1);
    if (const std::optional<QUrl> stored = customWaveGIFURL()) {
        // Only Corvane's own copy is deleted; a path stored from elsewhere is only forgotten.
        const QFileInfo file(stored->toLocalFile());
        const QString folder = QDir(supportFolder()).canonicalPath();
        if (!folder.isEmpty() && QDir(file.absolutePath()).canonicalPath() == folder)
            QFile::remove(file.filePath());
    }
    setCustomWaveGIFURL(std::nullopt);
    defaults().remove(SettingKeys::customWaveGIFPath);
    if (compactWaveStyle() == CompactWaveStyle::customGIF)
        setCompactWaveStyle(CompactWaveStyle::equalizer);
    setWaveSettingsMessage(std::nullopt);
}
