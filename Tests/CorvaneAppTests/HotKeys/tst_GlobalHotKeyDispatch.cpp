#include "Corvane/App/GlobalHotKey.h"
#include "Corvane/App/X11KeyTable.h"

#include "FakeKeyLayer.h"

#include "CorvaneModels/Input/KeyCombo.h"

#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace GlobalHotKeyDispatchTest {

/// Shortcuts over a fake key layer: each takes only its own presses, runs its action from the
/// event loop, and lets go of its grab when released.
class tst_GlobalHotKeyDispatch : public QObject
{
    Q_OBJECT

private slots:
    void keyTable_data()
    {
        QTest::addColumn<quint32>("position");
        QTest::addColumn<int>("keycode");
        QTest::newRow("Space") << 49u << 65;
        QTest::newRow("comma") << 43u << 59;
        QTest::newRow("Tab") << 48u << 23;
        QTest::newRow("A") << 0u << 38;
        QTest::newRow("Esc") << 53u << 9;
        QTest::newRow("F11") << 103u << 95;
        QTest::newRow("Up") << 126u << 111;
        QTest::newRow("not a key of the table") << 105u << -1;
    }

    void keyTable()
    {
        QFETCH(quint32, position);
        QFETCH(int, keycode);
        const std::optional<quint8> found = X11KeyTable::keycode(position);
        QCOMPARE(found ? int(*found) : -1, keycode);
    }

    void modifierTable_data()
    {
        QTest::addColumn<quint32>("combo");
        QTest::addColumn<quint16>("x11");
        QTest::newRow("Command is Ctrl") << KeyCombo::commandBit << GlobalKeyLayer::controlMask;
        QTest::newRow("Shift") << KeyCombo::shiftBit << GlobalKeyLayer::shiftMask;
        QTest::newRow("Option is Alt") << KeyCombo::optionBit << GlobalKeyLayer::mod1Mask;
        QTest::newRow("Control is Super") << KeyCombo::controlBit << GlobalKeyLayer::mod4Mask;
        QTest::newRow("default toggle") << KeyCombo::defaultToggle.modifiers
                                        << quint16(GlobalKeyLayer::controlMask | GlobalKeyLayer::shiftMask);
        QTest::newRow("other bits add nothing") << 0x80000u << quint16(0);
    }

    void modifierTable()
    {
        QFETCH(quint32, combo);
        QFETCH(quint16, x11);
        QCOMPARE(X11KeyTable::modifiers(combo), x11);
    }

    void onlyThePressedShortcutRuns()
    {
        FakeKeyLayer layer;
        QStringList ran;
        GlobalHotKey toggle(49, KeyCombo::defaultToggle.modifiers, [&] { ran.append(u"toggle"_s); }, &layer);
        GlobalHotKey search(43, KeyCombo::defaultSearch.modifiers, [&] { ran.append(u"search"_s); }, &layer);
        QVERIFY(toggle.isRegistered());
        QVERIFY(search.isRegistered());
        const quint16 ctrlShift = GlobalKeyLayer::controlMask | GlobalKeyLayer::shiftMask;
        QCOMPARE(layer.grabs.size(), 2);
        QCOMPARE(layer.grabs.at(0).first, (FakeKeyLayer::Combination{65, ctrlShift}));
        QCOMPARE(layer.grabs.at(1).first, (FakeKeyLayer::Combination{59, ctrlShift}));

        // The press is offered to both; the toggle declines the search's id.
        GlobalKeyEvent press{true, 59, ctrlShift, false, search.id()};
        QVERIFY(!toggle.handle(press));
        QVERIFY(search.handle(press));
        // The action runs later, from the event loop, not inside the key handling.
        QVERIFY(ran.isEmpty());
        QTRY_COMPARE(ran, QStringList{u"search"_s});

        // Caps Lock on changes nothing; the release and the held key's repeats run nothing.
        ran.clear();
        layer.send(true, 65, ctrlShift | GlobalKeyLayer::lockMask);
        layer.send(true, 65, ctrlShift, true);
        layer.send(false, 65, ctrlShift);
        QTRY_COMPARE(ran, QStringList{u"toggle"_s});
        QCoreApplication::processEvents();
        QCOMPARE(ran, QStringList{u"toggle"_s});
    }

    void aReleasedShortcutRunsNothing()
    {
        FakeKeyLayer layer;
        int runs = 0;
        auto hotKey = std::make_unique<GlobalHotKey>(49, KeyCombo::defaultToggle.modifiers, [&] { ++runs; }, &layer);
        const quint32 id = hotKey->id();
        hotKey.reset();
        QCOMPARE(layer.ungrabCalls.size(), 1);
        QVERIFY(layer.grabs.isEmpty());
        // A press that still carries the released shortcut's id reaches nobody.
        Q_EMIT layer.keyEvent({true, 65, GlobalKeyLayer::controlMask | GlobalKeyLayer::shiftMask, false, id});
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
    }

    void aRefusedGrabStaysSilent()
    {
        FakeKeyLayer layer;
        layer.refused.insert(65);
        int runs = 0;
        {
            GlobalHotKey hotKey(49, KeyCombo::defaultToggle.modifiers, [&] { ++runs; }, &layer);
            QVERIFY(!hotKey.isRegistered());
            QVERIFY(!hotKey.handle({true, 65, GlobalKeyLayer::controlMask | GlobalKeyLayer::shiftMask, false,
                                    hotKey.id()}));
        }
        // Nothing was taken, so nothing is let go.
        QVERIFY(layer.ungrabCalls.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
    }

    void identifiersGrowAndAreNeverReused()
    {
        FakeKeyLayer layer;
        auto toggle = std::make_unique<GlobalHotKey>(49, KeyCombo::commandBit, [] {}, &layer);
        auto search = std::make_unique<GlobalHotKey>(43, KeyCombo::commandBit, [] {}, &layer);
        const quint32 first = toggle->id();
        QVERIFY(first >= 1);
        QCOMPARE(search->id(), first + 1);
        // Registering both again: the new ones are made while the old still exist.
        auto newToggle = std::make_unique<GlobalHotKey>(49, KeyCombo::commandBit, [] {}, &layer);
        toggle = std::move(newToggle);
        auto newSearch = std::make_unique<GlobalHotKey>(43, KeyCombo::commandBit, [] {}, &layer);
        search = std::move(newSearch);
        QCOMPARE(toggle->id(), first + 2);
        QCOMPARE(search->id(), first + 3);
        // Each combination is held once again, by the new shortcut.
        QCOMPARE(layer.grabCount(65), 1);
        QCOMPARE(layer.grabCount(59), 1);
    }
};

} // namespace GlobalHotKeyDispatchTest

QTEST_GUILESS_MAIN(GlobalHotKeyDispatchTest::tst_GlobalHotKeyDispatch)
#include "tst_GlobalHotKeyDispatch.moc"
