#include "AudioOutputBackend.h"

AudioOutputBackend::AudioOutputBackend(QObject *parent)
    : QObject(parent)
{
}

AudioOutputBackend::~AudioOutputBackend() = default;
