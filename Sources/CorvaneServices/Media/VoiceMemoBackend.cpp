/*
 * Holds the construction and destruction that concrete recording backends share.
 */
#include "VoiceMemoBackend.h"

VoiceMemoBackend::VoiceMemoBackend(QObject *parent)
    : QObject(parent)
{
}

VoiceMemoBackend::~VoiceMemoBackend() = default;

#include "moc_VoiceMemoBackend.cpp"
