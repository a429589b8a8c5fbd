#pragma once

#include "MediaService.h"
#include "NullPlayerBackend.h"

/// The media service on a desktop without players: nothing plays and commands go nowhere.
class NullMediaService final : public MediaService
{
public:
    explicit NullMediaService(QObject *parent = nullptr)
        : MediaService(std::make_unique<NullPlayerBackend>(), SleepClock::system(), parent)
    {
    }
};
