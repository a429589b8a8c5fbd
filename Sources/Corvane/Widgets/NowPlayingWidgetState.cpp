#include "NowPlayingWidgetState.h"

#include "CorvaneModels/Widget/WidgetSnapshotStore.h"

#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>

using namespace Qt::StringLiterals;

namespace {

/// The artwork file when it holds an image, named with its modification time so a view
/// loads a replaced file again; empty otherwise.
QUrl artworkOf(const QString &directory)
{
    const QUrl url = WidgetSnapshotStore::artworkURL(directory);
    const QFileInfo file(url.toLocalFile());
    if (!file.isFile() || file.size() > 32 * 1024 * 1024)
        return {};
    QImageReader reader(file.filePath());
    if (!reader.canRead() || !reader.size().isValid())
        return {};
    QUrl versioned = url;
    versioned.setFragment(QString::number(file.lastModified().toMSecsSinceEpoch()));
    return versioned;
}

} // namespace

void NowPlayingWidgetState::show(const std::optional<WidgetSnapshot::Track> &track, const QString &directory)
{
    m_hasTrack = track.has_value();
    m_title = track ? track->title : QString();
    m_artist = track ? track->artist : QString();
    m_source = track ? track->source : QString();
    m_isPlaying = track && track->isPlaying;
    // An old file may still be there: it counts only when the track announces it.
    m_artwork = track && track->hasArtwork ? artworkOf(directory) : QUrl();
    emit trackChanged();
}

QString NowPlayingWidgetState::toggleSymbol() const
{
    return m_isPlaying ? u"pause.fill"_s : u"play.fill"_s;
}

#include "moc_NowPlayingWidgetState.cpp"
