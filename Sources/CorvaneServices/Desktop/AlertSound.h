#pragma once

/// The short alert sound of the application (the reminder's beep). Desktops mostly keep the
/// terminal bell silent, so the sound is played from the application's own resources.
class AlertSound
{
public:
    virtual ~AlertSound();
    /// Plays the sound once, without waiting for it; nothing when no output can play it.
    virtual void play() = 0;
};
