/*
 * Holds one media state at a time and sets the wash image anew when that state is replaced or
 * reports new artwork.
 */
#include "LockMediaWash.h"

#include "LockScreenLogic.h"

#include "CorvaneFeatures/Media/MediaState.h"

MediaState *LockMediaWash::media() const
{
    return m_media.data();
}

void LockMediaWash::setMedia(MediaState *media)
{
    if (m_media == media)
        return;
    // The former state may live on, and without this its artwork changes would still call
    // follow().
    disconnect(m_artwork);
    m_media = media;
    if (media)
        m_artwork = connect(media, &MediaState::artworkChanged, this, &LockMediaWash::follow);
    follow();
    emit mediaChanged();
}

void LockMediaWash::follow()
{
    setImage(m_media ? LockScreenLogic::washImage(m_media->artwork()) : QImage());
}

#include "moc_LockMediaWash.cpp"
