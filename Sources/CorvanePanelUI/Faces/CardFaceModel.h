#pragma once

#include "CardFaceTexts.h"

#include "CorvaneFeatures/KeyboardLock/KeyboardLockFeature.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "CorvaneModels/Modules/Module.h"
#include "CorvanePanelUI/CardKit/ViewModelInput.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

/// The generic card face's view model: the module's header title and symbol, its one-line
/// value and its one-line detail (empty for a face that shows its header alone), read from the
/// features the face shows and worked out again whenever their states change.
class CardFaceModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    /// A number that is no module shows nothing.
    Q_PROPERTY(Module::ID module READ module WRITE setModule NOTIFY changed FINAL)
    /// The battery, storage and memory faces read it.
    Q_PROPERTY(SystemStatusFeature *systemStatus READ systemStatus WRITE setSystemStatus NOTIFY changed FINAL)
    Q_PROPERTY(KeyboardLockFeature *keyboardLock READ keyboardLock WRITE setKeyboardLock NOTIFY changed FINAL)
    Q_PROPERTY(LyricsFeature *lyrics READ lyrics WRITE setLyrics NOTIFY changed FINAL)
    /// Its track change moves the lyrics face on.
    Q_PROPERTY(MediaFeature *media READ media WRITE setMedia NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed FINAL)
    Q_PROPERTY(QString value READ value NOTIFY changed FINAL)
    Q_PROPERTY(QString detail READ detail NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] Module::ID module() const { return m_module; }
    void setModule(Module::ID module) { if (storeInput(m_module, module)) refresh(); }
    [[nodiscard]] SystemStatusFeature *systemStatus() const { return m_systemStatus; }
    void setSystemStatus(SystemStatusFeature *feature);
    [[nodiscard]] KeyboardLockFeature *keyboardLock() const { return m_keyboardLock; }
    void setKeyboardLock(KeyboardLockFeature *feature);
    [[nodiscard]] LyricsFeature *lyrics() const { return m_lyrics; }
    void setLyrics(LyricsFeature *feature);
    [[nodiscard]] MediaFeature *media() const { return m_media; }
    void setMedia(MediaFeature *feature);

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString symbol() const { return m_symbol; }
    [[nodiscard]] QString value() const { return m_value; }
    [[nodiscard]] QString detail() const { return m_detail; }

    /// What the face of `module` reads of the features now.
    [[nodiscard]] CardFaceInputs inputs(ModuleID module) const;

protected:
    void recompute() override;

private:
    /// Keeps `feature` and follows its state in `state`.
    template<typename Feature>
    void take(QPointer<Feature> &kept, QPointer<QObject> &state, Feature *feature)
    {
        const bool same = kept == feature;
        kept = feature;
        if (!follow(state, feature ? feature->state() : nullptr) && !same)
            refresh();
    }

    Module::ID m_module = Module::ID::None;
    QPointer<SystemStatusFeature> m_systemStatus;
    QPointer<KeyboardLockFeature> m_keyboardLock;
    QPointer<LyricsFeature> m_lyrics;
    QPointer<MediaFeature> m_media;
    QPointer<QObject> m_systemStatusState;
    QPointer<QObject> m_keyboardLockState;
    QPointer<QObject> m_lyricsState;
    QPointer<QObject> m_mediaState;
    QString m_title;
    QString m_symbol;
    QString m_value;
    QString m_detail;
};
