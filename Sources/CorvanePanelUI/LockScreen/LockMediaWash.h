#pragma once

#include "CorvaneSharedUI/Media/ArtworkImage.h"

#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

class MediaState;

/// The lock screen media card's wash behind its content: LockScreenLogic::washImage() of the
/// media state's artwork, following it; nothing without artwork.
class LockMediaWash : public ArtworkImage
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("CorvaneFeatures/Media/MediaState.h")
    Q_PROPERTY(MediaState *media READ media WRITE setMedia NOTIFY mediaChanged FINAL)

public:
    explicit LockMediaWash(QQuickItem *parent = nullptr)
        : ArtworkImage(parent)
    {
    }

    [[nodiscard]] MediaState *media() const;
    void setMedia(MediaState *media);

signals:
    void mediaChanged();

private:
    void follow();

    QPointer<MediaState> m_media;
    QMetaObject::Connection m_artwork;
};
