/*
 * Checks the shortcut recorder in two stages: first its plain functions, from tables of key
 * presses, then the model's handling of recorded shortcuts. A press is first classed by outcome(),
 * and only a Capture is passed on to combo(). The model tests build a fresh ModelUnderTest each
 * time, so no shortcut or message carries over between rows. Accepted and refused requests are
 * told apart by the settings message and by how often the model announces a hot-key change.
 */
#include "CorvaneDashboardUI/Settings/HotKeys/ShortcutRecorderLogic.h"
#include "CorvaneFeatures/GeneralSettings/GeneralSettingsFeature.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneFeatures/HotKeys/HotKeysFeature.h"
#include "ModelUnderTest.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ShortcutRecorderLogicTest {

namespace {

using Outcome = ShortcutRecorderLogic::Outcome;

// The stored bits don't carry the names of the PC keys: Ctrl is held in commandBit and Super in
// controlBit. Ctrl+Alt+K is therefore commandBit | optionBit with key code 40.
constexpr quint32 ctrl = KeyCombo::commandBit;
constexpr quint32 shift = KeyCombo::shiftBit;
constexpr quint32 alt = KeyCombo::optionBit;
constexpr quint32 super = KeyCombo::controlBit;

int qtModifiers(Qt::KeyboardModifiers modifiers)
{
    return int(modifiers.toInt());
}

} // namespace

/// What the recorder makes of a key press, the names it shows, and the model's answer to a
/// recorded or reset shortcut through the section's state.
class tst_ShortcutRecorderLogic : public QObject
{
    Q_OBJECT

private slots:
    void presses_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<quint32>("bits");

        const auto none = Qt::KeyboardModifiers();
        // Rows that don't expect a Capture leave the name and bits at their defaults, since
        // presses() returns before reading them.
        const auto row = [](const char *tag, int key, Qt::KeyboardModifiers modifiers, Outcome outcome,
                            const QString &shown = {}, quint32 bits = 0) {
            QTest::newRow(tag) << key << modifiers << outcome << shown << bits;
        };
        row("Esc alone cancels", Qt::Key_Escape, none, Outcome::Cancel);
        row("Ctrl+Esc is captured", Qt::Key_Escape, Qt::ControlModifier, Outcome::Capture, u"Ctrl+Esc"_s, ctrl);
        // The keypad flag counts as a modifier here, so only a bare Esc cancels, and this press
        // falls through to a refusal.
        row("keypad Esc does not cancel", Qt::Key_Escape, Qt::KeypadModifier, Outcome::Refuse);
        row("A alone beeps", Qt::Key_A, none, Outcome::Refuse);
        // Shift with a key that types text would take that character away from ordinary typing, so
        // it has a refusal of its own. Shift+F5 below types nothing and is allowed.
        row("Shift+A would take capitals", Qt::Key_A, Qt::ShiftModifier, Outcome::RefuseShiftOnly);
        row("Shift+Space would take spaces", Qt::Key_Space, Qt::ShiftModifier, Outcome::RefuseShiftOnly);
        row("Shift+F5 is captured", Qt::Key_F5, Qt::ShiftModifier, Outcome::Capture, u"Shift+F5"_s, shift);
        row("F5 alone beeps", Qt::Key_F5, none, Outcome::Refuse);
        row("Ctrl+F5 is captured", Qt::Key_F5, Qt::ControlModifier, Outcome::Capture, u"Ctrl+F5"_s, ctrl);
        row("Ctrl+Shift+Space", Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier, Outcome::Capture,
            u"Ctrl+Shift+Space"_s, ctrl | shift);
        // The shifted character is turned back into its key: Key_Less is stored as the comma key
        // and shown as "," with Shift still in the bits.
        row("Ctrl+Shift+< is the comma key", Qt::Key_Less, Qt::ControlModifier | Qt::ShiftModifier, Outcome::Capture,
            u"Ctrl+Shift+,"_s, ctrl | shift);
        // The name lists modifiers in a fixed order, Ctrl, Alt, Shift, Super, however the flags
        // were combined.
        row("all four in order", Qt::Key_A, Qt::MetaModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier,
            Outcome::Capture, u"Ctrl+Alt+Shift+Super+A"_s, ctrl | alt | shift | super);
        row("Alt+Tab is captured", Qt::Key_Tab, Qt::AltModifier, Outcome::Capture, u"Alt+Tab"_s, alt);
        row("Super+Return is captured", Qt::Key_Return, Qt::MetaModifier, Outcome::Capture, u"Super+Return"_s, super);
        // Arrow keys can arrive with the keypad flag set, so it is dropped here. For digits it
        // matters, as in the last row: Key_5 is the same value on both parts of the keyboard, and
        // only the flag tells them apart.
        row("Ctrl+Left, keypad flag and all", Qt::Key_Left, Qt::ControlModifier | Qt::KeypadModifier, Outcome::Capture,
            u"Ctrl+Left"_s, ctrl);
        // Holding Ctrl on the way to Ctrl+K sends a press of its own, which must neither beep nor
        // end the recording.
        row("Ctrl alone is nothing yet", Qt::Key_Control, Qt::ControlModifier, Outcome::Ignore);
        row("Shift alone is nothing yet", Qt::Key_Shift, Qt::ShiftModifier, Outcome::Ignore);
        row("Caps Lock is nothing", Qt::Key_CapsLock, none, Outcome::Ignore);
        row("Ctrl+Print cannot be grabbed", Qt::Key_Print, Qt::ControlModifier, Outcome::Refuse);
        row("Ctrl+keypad 5 cannot be grabbed", Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier, Outcome::Refuse);
    }

    void presses()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(Outcome, outcome);
        QCOMPARE(ShortcutRecorderLogic::outcome(key, qtModifiers(modifiers)), outcome);
        if (outcome != Outcome::Capture)
            return;
        QFETCH(QString, shown);
        QFETCH(quint32, bits);
        const KeyCombo combo = ShortcutRecorderLogic::combo(key, qtModifiers(modifiers));
        QCOMPARE(combo.modifiers, bits);
        QCOMPARE(combo.displayString(), shown);
    }

    // Every key with a name records as its own position code, so each can be grabbed.
    void everyNamedKeyRecordsAsItsCode()
    {
        int named = 0;
        for (quint32 code = 0; code < 128; ++code) {
            // Ctrl+Alt makes each named key capturable. With no modifiers, A or F5 would be
            // refused and Esc would cancel.
            const KeyCombo wanted{code, ctrl | alt};
            const std::optional<QKeyCombination> qt = wanted.qtKeyCombination();
            // A code with no Qt key must also have only the fallback name, so the two lookups
            // agree on which keys are known.
            if (!qt) {
                QVERIFY2(KeyCombo::keyName(code).startsWith(u"Key "_s), qPrintable(KeyCombo::keyName(code)));
                continue;
            }
            ++named;
            const int modifiers = qtModifiers(qt->keyboardModifiers());
            QCOMPARE(ShortcutRecorderLogic::outcome(qt->key(), modifiers), Outcome::Capture);
            // The round trip must give back the same code and bits: code 40 becomes a Qt key and
            // then code 40 again.
            QCOMPARE(ShortcutRecorderLogic::combo(qt->key(), modifiers), wanted);
            QVERIFY(!wanted.displayString().contains(u"Key "_s));
        }
        // The loop alone would still pass if a key vanished from both lookups, so the total is
        // pinned. Naming another key means raising it.
        QCOMPARE(named, 68);
        // A code without a name is still shown, with its number in place of the key.
        QCOMPARE((KeyCombo{105, ctrl}.displayString()), u"Ctrl+Key 105"_s);
    }

    void resetHelp()
    {
        QCOMPARE(ShortcutRecorderLogic::resetHelp(KeyCombo::defaultToggle, KeyCombo::defaultToggle),
                 u"Already the default shortcut"_s);
        // The first argument is the current shortcut and the second the default; the text depends
        // on whether they are equal.
        QCOMPARE(ShortcutRecorderLogic::resetHelp(KeyCombo{40, ctrl}, KeyCombo::defaultToggle),
                 u"Restore the default shortcut"_s);
        QCOMPARE(KeyCombo::defaultToggle.displayString(), u"Ctrl+Shift+Space"_s);
        QCOMPARE(KeyCombo::defaultSearch.displayString(), u"Ctrl+Shift+,"_s);
    }

    // The section's requests reach the model's setters; a clash leaves both shortcuts and says why.
    void recordedShortcutsThroughTheModel_data()
    {
        // Steps are separated by commas and run in order on one model. The other columns give only
        // the final state, with an empty message meaning that none is set.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<KeyCombo>("toggle");
        QTest::addColumn<KeyCombo>("search");
        QTest::addColumn<QString>("message");

        const KeyCombo ctrlAltK{40, ctrl | alt};
        QTest::newRow("free combination") << u"toggle=K"_s << ctrlAltK << KeyCombo::defaultSearch << QString();
        QTest::newRow("toggle takes search's") << u"toggle=search"_s << KeyCombo::defaultToggle << KeyCombo::defaultSearch
                                               << u"That shortcut is already used for Search extensions."_s;
        QTest::newRow("search takes toggle's") << u"search=toggle"_s << KeyCombo::defaultToggle << KeyCombo::defaultSearch
                                               << u"That shortcut is already used for the notch toggle."_s;
        QTest::newRow("refusal, then a free one clears") << u"toggle=search,toggle=K"_s << ctrlAltK
                                                         << KeyCombo::defaultSearch << QString();
        // The first step moves toggle to Ctrl+Alt+K and frees its default, which search then
        // takes. The reset finds that default in use, so toggle stays on Ctrl+Alt+K and the
        // message names search.
        QTest::newRow("reset onto a held default") << u"toggle=K,search=toggleDefault,resetToggle"_s << ctrlAltK
                                                   << KeyCombo::defaultToggle
                                                   << u"That shortcut is already used for Search extensions."_s;
        QTest::newRow("reset back") << u"toggle=K,resetToggle"_s << KeyCombo::defaultToggle << KeyCombo::defaultSearch
                                    << QString();
    }

    void recordedShortcutsThroughTheModel()
    {
        QFETCH(QString, steps);
        QFETCH(KeyCombo, toggle);
        QFETCH(KeyCombo, search);
        QFETCH(QString, message);

        ModelUnderTest test;
        HotKeysFeature &hotKeys = *test.model->hotKeys();
        // Held by reference, so each step and the final checks read the current shortcuts.
        const HotKeysState &state = *hotKeys.state();
        int registrations = 0;
        connect(test.model.get(), &AbstractAppModel::hotKeysChanged, this, [&] { ++registrations; });
        int accepted = 0;
        const KeyCombo ctrlAltK{40, ctrl | alt};
        // A new step name needs a branch here: an unmatched one changes nothing but can still
        // count as accepted, which upsets the comparison with registrations.
        for (const QString &step : steps.split(u',')) {
            if (step == u"toggle=K"_s)
                hotKeys.recordNotchToggleShortcut(ctrlAltK);
            else if (step == u"toggle=search"_s)
                hotKeys.recordNotchToggleShortcut(state.searchShortcut());
            else if (step == u"search=toggle"_s)
                hotKeys.recordSearchShortcut(state.notchToggleShortcut());
            else if (step == u"search=toggleDefault"_s)
                hotKeys.recordSearchShortcut(KeyCombo::defaultToggle);
            else if (step == u"resetToggle"_s)
                hotKeys.resetNotchToggleShortcut();
            // Looked at after each step, because a later accepted step clears an earlier refusal.
            // For "toggle=search,toggle=K" the first step leaves a message and the second removes
            // it, so accepted ends at 1.
            if (test.model->generalSettings()->state()->settingsMessage() == std::nullopt)
                ++accepted;
        }
        QCOMPARE(state.notchToggleShortcut(), toggle);
        QCOMPARE(state.searchShortcut(), search);
        QCOMPARE(test.model->generalSettings()->state()->settingsMessage().value_or(QString()), message);
        // Each accepted step must announce exactly one change and a refused step none, so that hot
        // keys aren't grabbed again for nothing.
        QCOMPARE(registrations, accepted);
    }

    void refusedPressSoundsThroughTheModel()
    {
        ModelUnderTest test;
        test.model->hotKeys()->playRefusalSound();
        // One request must reach the factory's beep counter once and be logged once under its own
        // name.
        QCOMPARE(test.factory->beeps, 1);
        QCOMPARE(test.count(u"playRefusalSound"_s), 1);
    }
};

} // namespace ShortcutRecorderLogicTest

QTEST_MAIN(ShortcutRecorderLogicTest::tst_ShortcutRecorderLogic)
#include "tst_ShortcutRecorderLogic.moc"
