#pragma once

#include "CorvaneServices/Desktop/AlertSound.h"

/// Counts the beeps instead of playing them.
class CountedAlertSound final : public AlertSound
{
public:
    void play() override { ++plays; }

    int plays = 0;
};
