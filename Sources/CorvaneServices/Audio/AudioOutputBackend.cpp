/*
 * Gives the abstract backend's constructor, destructor and meta-object code one home.
 */
#include "AudioOutputBackend.h"

AudioOutputBackend::AudioOutputBackend(QObject *parent)
    : QObject(parent)
{
}

AudioOutputBackend::~AudioOutputBackend() = default;

#include "moc_AudioOutputBackend.cpp"
