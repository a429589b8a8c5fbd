/*
 * Plays the bundled alert sound through one QSoundEffect, which the first play() creates and later
 * ones reuse.
 */
#include "SoundEffectAlertSound.h"

#include <QtMultimedia/QSoundEffect>

using namespace Qt::StringLiterals;

AlertSound::~AlertSound() = default;

SoundEffectAlertSound::SoundEffectAlertSound() = default;

// Defined here, where QSoundEffect is a complete type; the header only declares it, and
// std::unique_ptr could not delete it there.
SoundEffectAlertSound::~SoundEffectAlertSound() = default;

void SoundEffectAlertSound::play()
{
    if (!m_effect) {
        m_effect = std::make_unique<QSoundEffect>();
        m_effect->setSource(QUrl(u"qrc:/corvane/Desktop/alert-beep.wav"_s));
    }
    // A sound still loading plays once it is loaded.
    m_effect->play();
}
