/*
 * An event source whose listen() does nothing and emits no press.
 */
#include "CorvaneServices/Media/MediaKeySource.h"

MediaKeySource::MediaKeySource(QObject *parent)
    : QObject(parent)
{
}

MediaKeySource::~MediaKeySource() = default;

void MediaKeySource::listen()
{
}

#include "moc_MediaKeySource.cpp"
