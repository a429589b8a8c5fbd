#pragma once

#include "AlertSound.h"

#include <memory>

class QSoundEffect;

/// The alert sound through Qt Multimedia, loaded on first use. GUI thread.
class SoundEffectAlertSound final : public AlertSound
{
public:
    SoundEffectAlertSound();
    ~SoundEffectAlertSound() override;

    void play() override;

private:
    std::unique_ptr<QSoundEffect> m_effect;
};
