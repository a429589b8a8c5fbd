#include "ShortcutRecorderLogic.h"

#include "CorvanePlatform/Localization/Localization.h"

using namespace Qt::StringLiterals;

namespace {

constexpr Qt::KeyboardModifiers heldModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Mode_switch:
    case Qt::Key_unknown:
    case 0:
        return true;
    default:
        return false;
    }
}

constexpr quint32 spaceBarCode = 49;

/// A key that types text: a letter, digit or sign (a one-character name), or the space bar.
bool typesText(const KeyCombo &combo)
{
    return KeyCombo::keyName(combo.keyCode).size() == 1 || combo.keyCode == spaceBarCode;
}

std::optional<KeyCombo> comboOf(int key, int modifiers)
{
    return KeyCombo::fromQt(QKeyCombination(Qt::KeyboardModifiers(modifiers), Qt::Key(key)));
}

} // namespace

ShortcutRecorderLogic::Outcome ShortcutRecorderLogic::outcome(int key, int modifiers)
{
    const Qt::KeyboardModifiers flags(modifiers);
    if (isModifierKey(key))
        return Outcome::Ignore;
    // The keypad and group-switch flags count as modifiers here: Escape on its own cancels.
    if (key == Qt::Key_Escape && flags == Qt::NoModifier)
        return Outcome::Cancel;
    if (!(flags & heldModifiers))
        return Outcome::Refuse;
    const std::optional<KeyCombo> captured = comboOf(key, modifiers);
    // A key outside the table cannot be grabbed, so it would be a hot key that never fires.
    if (!captured)
        return Outcome::Refuse;
    // Shift alone on a key that types text would take that character from every program.
    if ((flags & heldModifiers) == Qt::ShiftModifier && typesText(*captured))
        return Outcome::RefuseShiftOnly;
    return Outcome::Capture;
}

KeyCombo ShortcutRecorderLogic::combo(int key, int modifiers)
{
    return comboOf(key, modifiers).value_or(KeyCombo{});
}

QString ShortcutRecorderLogic::resetHelp(const KeyCombo &combo, const KeyCombo &defaultCombo)
{
    return combo == defaultCombo ? localized(CORVANE_TR_NOOP("Already the default shortcut"))
                                 : localized(CORVANE_TR_NOOP("Restore the default shortcut"));
}

QString ShortcutRecorderLogic::shiftOnlyHint()
{
    return localized(CORVANE_TR_NOOP("Shift alone would take that key from every program: add Ctrl, Alt or Super."));
}

#include "moc_ShortcutRecorderLogic.cpp"
