/*
 * Tests when a state holder's setters emit their change signals, and that the list of initial
 * values matches the properties CorvaneStateA has. The table of writes is run through
 * StateHolderChecks::verifyChangeTest(), which stores one value, writes another and counts the
 * signals of the second write. A row is applied to CorvaneStateA if that has a property of the
 * row's name, and to SampleReadings otherwise. In-place edits and writes of unreadable sets are
 * tested directly on SampleReadings.
 */
#include "CorvaneStateA/CorvaneStateA.h"
#include "SampleReadings/SampleReadings.h"
#include "StateHolderChecks.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace CorvaneStateATest {

using StateHolderChecks::Expectation;
using StateHolderChecks::value;

namespace {

// The same text in two encodings: 10 code units with é and è as single characters, 12 with each
// accent as a combining mark after its letter.
const QString composed = u"Caf\u00e9 cr\u00e8me"_s;
const QString decomposed = u"Cafe\u0301 cre\u0300me"_s;

/// The holder's initial values, written out from its contract rather than from its table.
QList<Expectation> initialValues()
{
    // Every property the holder kept belongs to a feature now.
    return {};
}

} // namespace

class tst_CorvaneStateA : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPropertyHasOneExpectedInitialValue();
    // Qt Test calls the function ending in _data first, then the test of the same name once for
    // each row.
    void writeNotifiesOnlyWhenTheValueChanges_data();
    void writeNotifiesOnlyWhenTheValueChanges();
    void eachWriteNotifiesOnlyItsOwnProperty();
    void inPlaceEditAlwaysNotifies();
    void unreadableQmlWriteKeepsTheValue();
};

void tst_CorvaneStateA::everyPropertyHasOneExpectedInitialValue()
{
    // Comparing the sizes makes a property added to the holder fail here until a row is written
    // for it.
    const CorvaneStateA state;
    // The stored properties reachable through the meta-object.
    QCOMPARE(StateHolderChecks::ownProperties(state).size(), initialValues().size());
    StateHolderChecks::verifyEveryPropertyIsExpected(state, initialValues());
}

void tst_CorvaneStateA::writeNotifiesOnlyWhenTheValueChanges_data()
{
    // The values streamed into a row must have exactly these column types, which is why `row`
    // wraps the name in a QByteArray.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<int>("notifications");

    // Names of the tests' own holder (amount, note, page, reading, devices, order, modules) stand for
    // the kinds the first holder no longer keeps.
    const auto row = [](const char *tag, const char *name, const QVariant &stored, const QVariant &written,
                        int notifications) {
        QTest::newRow(tag) << QByteArray(name) << stored << written << notifications;
    };
    // Typed as an optional text, because verifyChangeTest() requires the stored and the written
    // value to have the same C++ type.
    const std::optional<QString> noText;

    // Texts compare as the sentences they are, through the tests' holder's optional text.
    const auto text = [](const QString &sentence) { return value(std::optional<QString>(sentence)); };
    row("equal text", "note", text(u"Scanned."_s), text(u"Scanned."_s), 0);
    row("other text", "note", text(u"Scanned."_s), text(u"Scanning…"_s), 1);
    // No signal is expected, as the two are canonically equivalent, but verifyChangeTest() still
    // demands that the 12-unit form replaces the 10-unit one.
    row("decomposed text over composed", "note", text(composed), text(decomposed), 0);
    row("composed text over decomposed", "note", text(decomposed), text(composed), 0);
    row("text differing in case", "note", text(u"Done"_s), text(u"done"_s), 1);
    // U+FB01 equals "fi" only under compatibility normalisation, so a setter that folded texts
    // that far would emit nothing and fail this row.
    row("ligature over its letters (not canonically equivalent)", "note", text(u"fi"_s),
        text(u"\ufb01"_s), 1);
    row("equal integer", "amount", value(std::optional<qint64>(2)), value(std::optional<qint64>(2)), 0);
    row("none over none", "note", value(noText), value(noText), 0);
    row("text over none", "note", value(noText), value(std::optional<QString>(u"Offline"_s)), 1);
    row("none over text", "note", value(std::optional<QString>(u"Offline"_s)), value(noText), 1);
    // The optional holds a text, though a null QString, so it differs from none. In QML's form
    // only the presence flag tells the two apart.
    row("empty text over none", "note", value(noText), value(std::optional<QString>(QString())), 1);
    row("optional decomposed over composed", "note", value(std::optional<QString>(composed)),
        value(std::optional<QString>(decomposed)), 0);
    // The same distinction for a number: none also shows a default value to QML, so a comparison
    // of values without the flag could miss the change.
    row("zero over none", "amount", value(std::optional<qint64>()), value(std::optional<qint64>(0)), 1);
    // The lists are built separately and share no storage, so only a comparison by elements finds
    // them equal.
    row("same list, new storage", "order", value(QList<ModuleID>{ModuleID::clock, ModuleID::notes}),
        value(QList<ModuleID>{ModuleID::clock, ModuleID::notes}), 0);
    row("one element more", "order", value(QList<ModuleID>{ModuleID::clock}),
        value(QList<ModuleID>{ModuleID::clock, ModuleID::notes}), 1);
    row("empty list over empty list", "devices", value(QList<BluetoothDevice>()),
        value(QList<BluetoothDevice>()), 0);
    row("module set built in another order", "modules",
        value(QSet<ModuleID>{ModuleID::clock, ModuleID::notes, ModuleID::quran}),
        value(QSet<ModuleID>{ModuleID::quran, ModuleID::clock, ModuleID::notes}), 0);
    row("module set with one member more", "modules", value(QSet<ModuleID>{ModuleID::clock}),
        value(QSet<ModuleID>{ModuleID::clock, ModuleID::notes}), 1);
    row("same elements in another order", "order", value(QList<ModuleID>{ModuleID::clock, ModuleID::notes}),
        value(QList<ModuleID>{ModuleID::notes, ModuleID::clock}), 1);
    // Overview is stored first and none is written over it, which goes through the property's
    // presence flag.
    row("Dashboard page none over overview", "page",
        value(std::optional<DashboardSection>(DashboardSection::overview)), value(std::optional<DashboardSection>()), 1);
    row("equal battery reading", "reading", value(std::optional<BatterySnapshot>(BatterySnapshot{50, true, true})),
        value(std::optional<BatterySnapshot>(BatterySnapshot{50, true, true})), 0);
    row("battery charging stopped", "reading", value(std::optional<BatterySnapshot>(BatterySnapshot{50, true, true})),
        value(std::optional<BatterySnapshot>(BatterySnapshot{50, false, true})), 1);
}

void tst_CorvaneStateA::writeNotifiesOnlyWhenTheValueChanges()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, written);
    QFETCH(int, notifications);
    CorvaneStateA state;
    SampleReadings sample;
    // Both holders are new for each row, so no value carries over from one row to the next.
    const bool own = state.metaObject()->indexOfProperty(name.constData()) >= 0;
    // The cast gives both branches the common type QObject; the two holder classes have none of
    // their own that the conditional operator could pick.
    StateHolderChecks::verifyChangeTest(own ? static_cast<QObject &>(state) : sample, name, stored, written,
                                        notifications);
}

void tst_CorvaneStateA::eachWriteNotifiesOnlyItsOwnProperty()
{
    CorvaneStateA state;
    StateHolderChecks::verifyEachWriteNotifiesOnlyItsOwnSignal(state, initialValues());
}

void tst_CorvaneStateA::inPlaceEditAlwaysNotifies()
{
    // An edit function receives the stored list by reference, and the holder emits after it
    // without comparing, unlike a setter.
    SampleReadings state;
    const ModuleID first = ModuleID::clock;
    const ModuleID second = ModuleID::notes;
    QSignalSpy order(&state, &SampleReadings::orderChanged);
    QSignalSpy others(&state, &SampleReadings::modulesChanged);

    // An edit that changes nothing still counts as one notification.
    state.editOrder([](QList<ModuleID> &) {});
    QCOMPARE(order.count(), 1);

    state.editOrder([&first](QList<ModuleID> &list) { list = {first}; });
    QCOMPARE(order.count(), 2);
    QCOMPARE(state.order(), QList<ModuleID>{first});

    // The edit works on the stored value itself: a copy taken before is left alone.
    const QList<ModuleID> before = state.order();
    // first() needs a list that is not empty, which the edit before has seen to.
    state.editOrder([&second](QList<ModuleID> &list) { list.first() = second; });
    QCOMPARE(before, QList<ModuleID>{first});
    QCOMPARE(state.order(), QList<ModuleID>{second});
    QCOMPARE(others.count(), 0);
}

void tst_CorvaneStateA::unreadableQmlWriteKeepsTheValue()
{
    SampleReadings state;
    // Set before the spy exists, so this write is not counted.
    state.setModules({ModuleID::notes});
    QSignalSpy spy(&state, &SampleReadings::modulesChanged);
    // A set written from QML with a member that names no module is refused whole.
    QVERIFY(state.setProperty("modules", QStringList{u"clock"_s, u"secretModule"_s}));
    // The readable "clock" is not taken over either: the set stays {notes}. setProperty() returns
    // true all the same, so its result does not tell whether the value was accepted.
    QCOMPARE(state.modules(), QSet<ModuleID>{ModuleID::notes});
    QCOMPARE(spy.count(), 0);

    // The same form with only known names is accepted, and it replaces {notes} with {clock}
    // instead of adding to it.
    QVERIFY(state.setProperty("modules", QStringList{u"clock"_s}));
    QCOMPARE(state.modules(), QSet<ModuleID>{ModuleID::clock});
    QCOMPARE(spy.count(), 1);
}

} // namespace CorvaneStateATest

QTEST_GUILESS_MAIN(CorvaneStateATest::tst_CorvaneStateA)
#include "tst_CorvaneStateA.moc"
