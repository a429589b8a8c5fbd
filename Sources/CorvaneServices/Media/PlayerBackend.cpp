#include "PlayerBackend.h"

PlayerBackend::PlayerBackend(QObject *parent)
    : QObject(parent)
{
}

PlayerBackend::~PlayerBackend() = default;
