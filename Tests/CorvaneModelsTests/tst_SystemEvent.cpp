/*
 * Checks the fixed texts, symbols and heights that system banners rely on, then how an event keeps
 * or changes its identity. Most tests come in pairs: a slot ending in _data fills a table, and Qt
 * Test runs the slot of the same base name once per row, handing over the values through QFETCH.
 * The tests share no state, so a failing row says nothing about the others. The last test has no
 * table because it follows one event through several copies.
 */
#include "CorvaneModels/System/SystemEvent.h"

#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace SystemEventTest {

class tst_SystemEvent : public QObject
{
    Q_OBJECT

private slots:
    void levelKindRawValues_data();
    void levelKindRawValues();
    void actionRawValue();
    void volumeSymbol_data();
    void volumeSymbol();
    void preferredHeight_data();
    void preferredHeight();
    void identityAndReplacingID();
};

void tst_SystemEvent::levelKindRawValues_data()
{
    // The quoted column names must match the variable names in QFETCH, because rows are looked up
    // by that text at run time and a mismatch shows only when the test runs.
    QTest::addColumn<SystemLevelKind>("kind");
    QTest::addColumn<QString>("raw");

    QTest::newRow("volume") << SystemLevelKind::volume << u"volume"_s;
    QTest::newRow("brightness") << SystemLevelKind::brightness << u"brightness"_s;
    QTest::newRow("keyboard") << SystemLevelKind::keyboard << u"keyboard"_s;
}

void tst_SystemEvent::levelKindRawValues()
{
    QFETCH(SystemLevelKind, kind);
    QFETCH(QString, raw);

    QCOMPARE(toRaw(kind), raw);
    QCOMPARE(fromRaw<SystemLevelKind>(raw), std::optional(kind));
    // Raw texts are case-sensitive: "VOLUME" gives no kind at all, not the nearest one.
    QCOMPARE(fromRaw<SystemLevelKind>(raw.toUpper()), std::nullopt);
    // Guards the table above: a fourth kind makes this fail until the count and the rows are
    // extended.
    QCOMPARE(allCases<SystemLevelKind>().size(), 3);
}

void tst_SystemEvent::actionRawValue()
{
    QCOMPARE(toRaw(SystemEventAction::joinMeeting), u"joinMeeting"_s);
    QCOMPARE(fromRaw<SystemEventAction>(u"joinMeeting"), std::optional(SystemEventAction::joinMeeting));
    QCOMPARE(fromRaw<SystemEventAction>(u"joinmeeting"), std::nullopt);
    QCOMPARE(allCases<SystemEventAction>(), QList{SystemEventAction::joinMeeting});
}

void tst_SystemEvent::volumeSymbol_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<QString>("symbol");

    // Mute and levels of zero or less share the slashed speaker. Above that the level picks the
    // waves: one below 0.34, two from 0.34 to below 0.67, three from 0.67 up.
    QTest::newRow("silent") << 0.0 << false << u"speaker.slash.fill"_s;
    QTest::newRow("below zero") << -0.2 << false << u"speaker.slash.fill"_s;
    // Mute is stronger than the level; unmuted, 0.9 would show three waves.
    QTest::newRow("muted at 0.9") << 0.9 << true << u"speaker.slash.fill"_s;
    QTest::newRow("smallest audible") << 0.01 << false << u"speaker.wave.1.fill"_s;
    QTest::newRow("0.3399") << 0.3399 << false << u"speaker.wave.1.fill"_s;
    // A boundary value belongs to the upper band, so 0.3399 and 0.34 sit on different sides.
    QTest::newRow("0.34 exactly") << 0.34 << false << u"speaker.wave.2.fill"_s;
    QTest::newRow("0.6699") << 0.6699 << false << u"speaker.wave.2.fill"_s;
    QTest::newRow("0.67 exactly") << 0.67 << false << u"speaker.wave.3.fill"_s;
    QTest::newRow("full") << 1.0 << false << u"speaker.wave.3.fill"_s;
    QTest::newRow("above full") << 1.5 << false << u"speaker.wave.3.fill"_s;
}

void tst_SystemEvent::volumeSymbol()
{
    QFETCH(double, level);
    QFETCH(bool, muted);
    QFETCH(QString, symbol);

    QCOMPARE(SystemEvent::volumeSymbol(level, muted), symbol);
}

void tst_SystemEvent::preferredHeight_data()
{
    QTest::addColumn<SystemEvent>("event");
    QTest::addColumn<double>("height");

    const auto action = SystemEventAction::joinMeeting;
    // Heights follow a fixed precedence: an action gives 72, else the exact symbol moon.stars
    // gives 68, else an eyebrow gives 64, else 52. Designated initializers must keep the order in
    // which the struct declares its fields.
    QTest::newRow("plain banner") << SystemEvent{.title = u"Wi-Fi"_s, .symbol = u"wifi"_s} << 52.0;
    QTest::newRow("level banner") << SystemEvent{.symbol = u"sun.max.fill"_s, .progress = 0.5,
                                                 .levelKind = SystemLevelKind::brightness}
                                  << 52.0;
    QTest::newRow("eyebrow") << SystemEvent{.eyebrow = u"Up next"_s, .symbol = u"calendar"_s} << 64.0;
    // Presence of the optional decides, not its text: an empty string inside it still gives 64.
    QTest::newRow("empty eyebrow still counts") << SystemEvent{.eyebrow = QString(), .symbol = u"x"_s} << 64.0;
    QTest::newRow("moon.stars") << SystemEvent{.symbol = u"moon.stars"_s} << 68.0;
    QTest::newRow("moon.stars with an eyebrow") << SystemEvent{.eyebrow = u"Adhan"_s, .symbol = u"moon.stars"_s}
                                                << 68.0;
    QTest::newRow("moon.stars.fill is not moon.stars") << SystemEvent{.symbol = u"moon.stars.fill"_s} << 52.0;
    QTest::newRow("Moon.Stars in other case") << SystemEvent{.symbol = u"Moon.Stars"_s} << 52.0;
    QTest::newRow("action") << SystemEvent{.symbol = u"video"_s, .action = action} << 72.0;
    // Both rules apply here, and 72 shows that the action is looked at before the symbol.
    QTest::newRow("action and moon.stars") << SystemEvent{.symbol = u"moon.stars"_s, .action = action} << 72.0;
    QTest::newRow("action and eyebrow") << SystemEvent{.eyebrow = u"In 5 min"_s, .symbol = u"video"_s,
                                                       .action = action}
                                        << 72.0;
}

void tst_SystemEvent::preferredHeight()
{
    QFETCH(SystemEvent, event);
    QFETCH(double, height);

    QCOMPARE(event.preferredHeight(), height);
}

void tst_SystemEvent::identityAndReplacingID()
{
    const SystemEvent first{.eyebrow = u"Up next"_s, .title = u"Standup"_s, .detail = u"in 5 min"_s,
                            .symbol = u"video"_s, .action = SystemEventAction::joinMeeting};
    // The copy carries the same id, so the two events are equal until the next line gives this one
    // an id of its own.
    SystemEvent second = first;
    second.id = QUuid::createUuid();

    // Each made event gets its own random id; the id is part of equality.
    QVERIFY(!first.id.isNull());
    QVERIFY(SystemEvent{}.id != SystemEvent{}.id);
    QVERIFY(second != first);

    const SystemEvent replaced = second.replacingID(first.id);
    // Only the id told the two apart, so putting it back must restore full equality.
    QCOMPARE(replaced, first);
    QCOMPARE(second.replacingID(second.id), second);
    QVERIFY(second.id != first.id); // the original is untouched

    // Every field survives the new id.
    const SystemEvent level{.title = u"Volume"_s, .detail = u"50%"_s, .symbol = u"speaker.wave.2.fill"_s,
                            .progress = 0.5, .levelKind = SystemLevelKind::volume};
    const QUuid shown = QUuid::createUuid();
    const SystemEvent updated = level.replacingID(shown);
    // The whole events cannot be compared, since their ids differ by design; each field is checked
    // on its own instead.
    QCOMPARE(updated.id, shown);
    QCOMPARE(updated.title, level.title);
    QCOMPARE(updated.detail, level.detail);
    QCOMPARE(updated.symbol, level.symbol);
    QCOMPARE(updated.progress, level.progress);
    QCOMPARE(updated.levelKind, level.levelKind);
    QCOMPARE(updated.eyebrow, std::nullopt);
    QCOMPARE(updated.action, std::nullopt);

    // An absent optional equals only an absent one.
    SystemEvent noProgress = level;
    // Both copies below keep the id of level, so any inequality can come only from progress.
    noProgress.progress.reset();
    QVERIFY(noProgress != level);
    SystemEvent zeroProgress = level;
    zeroProgress.progress = 0.0;
    QVERIFY(zeroProgress != noProgress);
}

} // namespace SystemEventTest

// Supplies main() with a core application and no GUI. The moc file is included after it because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(SystemEventTest::tst_SystemEvent)
#include "tst_SystemEvent.moc"
