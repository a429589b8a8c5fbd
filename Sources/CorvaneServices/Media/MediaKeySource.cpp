#include "CorvaneServices/Media/MediaKeySource.h"

MediaKeySource::MediaKeySource(QObject *parent)
    : QObject(parent)
{
}

MediaKeySource::~MediaKeySource() = default;

void MediaKeySource::listen()
{
}
