#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/KeyboardLock/KeyboardLockState.h"

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class KeyboardLockService;
class SettingsReader;

/// The keyboard lock: freezes the keyboard for the chosen length so the keys can be wiped, and
/// counts down until the service lets go. The one writer of its state; the card face, the deck's
/// tap on it, its editor section and the menus read the state and call these operations.
class KeyboardLockFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its service.")
    Q_PROPERTY(KeyboardLockState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("keyboardLock"); }
    /// Made from its services and the features it needs (KeyboardLockFeature+Registration.cpp).
    [[nodiscard]] static KeyboardLockFeature *make(FeatureBuild<KeyboardLockFeature> &build);

    /// `service` outlives the feature.
    KeyboardLockFeature(FeatureContext context, KeyboardLockService &service, QObject *parent = nullptr);

    [[nodiscard]] KeyboardLockState *state() const { return m_state; }

    /// Reads the lock's length (kept within 5 to 1,800 seconds); no lock runs at launch.
    void load(const SettingsReader &read) override;

    /// Locks the keyboard when it is unlocked, otherwise unlocks it at once.
    Q_INVOKABLE void toggleKeyboardLock();
    /// Locks for the set length; a session that allows no grab, or a refused grab, says why in
    /// the message. Nothing happens while locked.
    Q_INVOKABLE void lockKeyboard();
    /// Ends a lock at once; the time left becomes 0 and the message stays.
    Q_INVOKABLE void unlockKeyboard();
    /// Sets and stores the length of a lock, in seconds, kept within 5 to 1,800 (stored again
    /// when equal); a length that is no number changes nothing. A running lock keeps its end.
    Q_INVOKABLE void setKeyboardLockDuration(double seconds);

private:
    FeatureContext m_context;
    KeyboardLockService &m_service;
    KeyboardLockState *m_state;
};
