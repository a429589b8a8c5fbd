/*
 * Keeps the four texts of a card face in step with the features behind it. The setters store a
 * feature and follow its state through take(), and recompute() works out all four texts together
 * from one inputs() reading. inputs() fills only the fields that its module shows and leaves the
 * others at their defaults.
 */
#include "CardFaceModel.h"

#include <QtCore/QDateTime>

void CardFaceModel::setSystemStatus(SystemStatusFeature *feature)
{
    take(m_systemStatus, m_systemStatusState, feature);
}

void CardFaceModel::setKeyboardLock(KeyboardLockFeature *feature)
{
    take(m_keyboardLock, m_keyboardLockState, feature);
}

void CardFaceModel::setLyrics(LyricsFeature *feature)
{
    take(m_lyrics, m_lyricsState, feature);
}

// inputs() does not read m_media; its state is followed so that the lyric line is looked up again
// when playback changes.
void CardFaceModel::setMedia(MediaFeature *feature)
{
    take(m_media, m_mediaState, feature);
}

CardFaceInputs CardFaceModel::inputs(ModuleID module) const
{
    CardFaceInputs inputs;
    switch (module) {
    case ModuleID::battery:
        // The features are held in QPointers, which turn null when the object is destroyed, so
        // each case tests its own and otherwise keeps the default inputs.
        if (m_systemStatus)
            inputs.battery = m_systemStatus->state()->battery();
        break;
    case ModuleID::storage:
        if (m_systemStatus)
            inputs.storageText = m_systemStatus->storageText();
        break;
    case ModuleID::memory:
        if (m_systemStatus) {
            inputs.memoryAsPercent = m_systemStatus->state()->memoryAsPercent();
            inputs.memoryText = m_systemStatus->memoryText();
        }
        break;
    case ModuleID::keyboardLock:
        if (m_keyboardLock) {
            const KeyboardLockState *lock = m_keyboardLock->state();
            inputs.isKeyboardLocked = lock->isKeyboardLocked();
            inputs.keyboardLockRemaining = lock->keyboardLockRemaining();
            inputs.keyboardLockDuration = lock->keyboardLockDuration();
        }
        break;
    case ModuleID::lyrics:
        if (m_lyrics) {
            // The line sung at this moment; the face moves on as the track, the offset or the
            // lyrics change, not on a clock of its own.
            inputs.currentLyric = m_lyrics->lyric(QDateTime::currentDateTime()).current;
            inputs.lyricCount = m_lyrics->state()->lyrics().size();
        }
        break;
    default:
        break;
    }
    return inputs;
}

void CardFaceModel::recompute()
{
    const std::optional<ModuleID> module = Module::known(m_module);
    if (!module) {
        // All four are cleared together, so no text of the former module stays on the face.
        m_title = m_symbol = m_value = m_detail = QString();
        return;
    }
    // Value and detail share this one reading, so they describe the same moment.
    const CardFaceInputs shown = inputs(*module);
    m_title = CardFaceTexts::headerTitle(*module);
    m_symbol = ModuleCatalog::symbol(*module);
    m_value = CardFaceTexts::value(*module, shown);
    m_detail = CardFaceTexts::detail(*module, shown);
}

#include "moc_CardFaceModel.cpp"
