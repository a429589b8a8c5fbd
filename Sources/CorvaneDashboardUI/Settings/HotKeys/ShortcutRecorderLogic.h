#pragma once

#include "CorvaneModels/Input/KeyCombo.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the shortcut recorder does with a key press while it records, and the texts of the
/// keyboard shortcuts section: a press of a modifier alone is nothing yet; Escape alone ends
/// the recording; a key without Ctrl, Alt, Shift or Super, or one no hot key can use, is
/// refused with a sound; anything else becomes the captured combination.
class ShortcutRecorderLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(KeyCombo defaultToggle READ defaultToggle CONSTANT FINAL)
    Q_PROPERTY(KeyCombo defaultSearch READ defaultSearch CONSTANT FINAL)

public:
    /// The answer to one key press, as the recorder's QML reads it.
    enum class Outcome {
        Ignore, ///< a modifier key on its own: keep recording, silently
        Cancel, ///< Escape with no modifier: stop recording, capture nothing
        Refuse, ///< beep and keep recording
        RefuseShiftOnly, ///< beep and keep recording; the hint says why
        Capture, ///< stop recording and hand the combination on
    };
    Q_ENUM(Outcome)

    using QObject::QObject;

    [[nodiscard]] static KeyCombo defaultToggle() { return KeyCombo::defaultToggle; }
    [[nodiscard]] static KeyCombo defaultSearch() { return KeyCombo::defaultSearch; }

    /// The outcome of pressing `key` (a Qt::Key) with `modifiers` (Qt::KeyboardModifiers).
    Q_INVOKABLE [[nodiscard]] static Outcome outcome(int key, int modifiers);
    /// The combination a press stands for; meaningful when outcome() is capture.
    Q_INVOKABLE [[nodiscard]] static KeyCombo combo(int key, int modifiers);
    /// Equal key code and modifier bits.
    Q_INVOKABLE [[nodiscard]] static bool same(const KeyCombo &a, const KeyCombo &b) { return a == b; }
    /// The reset button's help: "Already the default shortcut" or "Restore the default shortcut".
    Q_INVOKABLE [[nodiscard]] static QString resetHelp(const KeyCombo &combo, const KeyCombo &defaultCombo);
    /// The sentence under the rows after a press with Shift alone on a key that types text.
    Q_INVOKABLE [[nodiscard]] static QString shiftOnlyHint();
};
