/*
 * Gives the abstract player its shared construction and a default without a picture.
 */
#include "StreamPlayer.h"

StreamPlayer::StreamPlayer(QObject *parent)
    : QObject(parent)
{
}

StreamPlayer::~StreamPlayer() = default;

QObject *StreamPlayer::videoSource() const
{
    return nullptr;
}

#include "moc_StreamPlayer.cpp"
