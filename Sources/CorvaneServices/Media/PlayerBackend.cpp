/*
 * Defines the interface's constructor and destructor and includes its moc code.
 */
#include "PlayerBackend.h"

PlayerBackend::PlayerBackend(QObject *parent)
    : QObject(parent)
{
}

PlayerBackend::~PlayerBackend() = default;

#include "moc_PlayerBackend.cpp"
