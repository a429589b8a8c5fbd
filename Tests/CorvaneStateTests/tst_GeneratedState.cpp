/*
 * Checks generated state holders in three ways: their initial values, when their change signals
 * fire, and how optionals look from QML. The data-driven tests carry a table name, from which make
 * builds a fresh holder and initialValues gives the expected contents, so no row sees another
 * row's writes. Values are written in C++ types and packed into QVariant; the StateHolderChecks
 * helpers turn them into QML form and go through the meta-object. The remaining tests call a
 * holder's typed setters, in-place edits or assign directly, because those paths or their exact
 * signal counts are the subject.
 */
#include "ReadOnlyReadings/ReadOnlyReadings.h"
#include "SampleReadings/SampleReadings.h"
#include "SampleState/SampleState.h"
#include "StateHolderChecks.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace GeneratedStateTest {

using StateHolderChecks::Expectation;
using StateHolderChecks::value;

namespace {

// The same words in two Unicode spellings: 10 code units here, 12 in the decomposed form, where
// each accent is a separate combining mark. QString's == calls them different, so rows using the
// pair show that the change test compares by canonical equivalence.
const QString composed = u"Caf\u00e9 cr\u00e8me"_s;
const QString decomposed = u"Cafe\u0301 cre\u0300me"_s;
// Compares unequal to everything, itself included, so an equality-based change test sees each
// write of it as a change.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

/// The two tables' initial values, written out from their documentation rather than read from
/// the tables.
QList<Expectation> initialValues(const QString &table)
{
    // Any other table name falls through to the SampleState list. The function make falls through
    // the same way, so the holder and its expected values stay matched. The C++ type inside each
    // value matters too, since the write checks take the property's type from it.
    if (table == u"SampleReadings"_s) {
        return {
            {"amount", value(std::optional<qint64>())},
            {"note", value(std::optional<QString>())},
            {"page", value(std::optional<DashboardSection>(DashboardSection::overview))},
            {"reading", value(std::optional<BatterySnapshot>())},
            {"devices", value(QList<BluetoothDevice>())},
            {"order", value(QList<ModuleID>())},
            {"modules", value(QSet<ModuleID>())},
        };
    }
    // These values differ from plain type defaults in places, such as 0.65 for level, -1 for count
    // and 1.0 for amount, so a holder that merely zero-initialised its fields would fail.
    return {
        {"label", value(QString())},
        {"note", value(std::optional<QString>())},
        {"event", value(std::optional<SystemEvent>())},
        {"level", value(0.65)},
        {"count", value(qint64(-1))},
        {"amount", value(1.0)},
        {"style", value(CompactWaveStyle::equalizer)},
        {"address", value(std::optional<QUrl>())},
        {"devices", value(QList<BluetoothDevice>())},
        {"modules", value(QSet<ModuleID>())},
        {"bands", value(QList<double>())},
        {"shown", value(false)},
    };
}

/// A fresh state generated from `table`.
std::unique_ptr<QObject> make(const QString &table)
{
    // The result is held as a QObject because the shared checks work through the meta-object and
    // need no concrete type.
    if (table == u"SampleReadings"_s)
        return std::make_unique<SampleReadings>();
    return std::make_unique<SampleState>();
}

// Shared by the tests that run once per table. The strings must match those tested in make and
// initialValues.
void addTables()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("SampleReadings") << u"SampleReadings"_s;
    QTest::newRow("SampleState") << u"SampleState"_s;
}

} // namespace

// The generator (StateHolderGenerator.cmake) that makes every feature's state, on two tables of
// the tests' own that between them hold every kind of value a table declares.
class tst_GeneratedState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest pairs a slot with its data function by name: the one ending in _data fills the rows,
    // then the test runs once for each row. Renaming one without the other breaks the pair.
    void everyPropertyStartsAtItsInitialValue_data() { addTables(); }
    void everyPropertyStartsAtItsInitialValue();
    void eachWriteNotifiesOnlyItsOwnProperty_data() { addTables(); }
    void eachWriteNotifiesOnlyItsOwnProperty();
    void writeNotifiesOnlyWhenTheValueChanges_data();
    void writeNotifiesOnlyWhenTheValueChanges();
    void repeatedNaNWritesNotifyEveryTime();
    void optionalReadsTypedBesideItsFlag_data();
    void optionalReadsTypedBesideItsFlag();
    void readOnlyOptionalIsAssignedInItsQmlForm();
    void inPlaceEditAlwaysNotifies();
    void unreadableQmlWriteKeepsTheValue();
};

void tst_GeneratedState::everyPropertyStartsAtItsInitialValue()
{
    QFETCH(QString, table);
    const std::unique_ptr<QObject> state = make(table);
    const QList<Expectation> expected = initialValues(table);
    // Compares the totals first, so a property added to a table without an expected value here
    // fails at once.
    QCOMPARE(StateHolderChecks::ownProperties(*state).size(), expected.size());
    StateHolderChecks::verifyEveryPropertyIsExpected(*state, expected);
    const QMetaObject *meta = state->metaObject();
    for (const Expectation &row : expected) {
        // For an unknown name indexOfProperty gives -1 and the property is invalid, which is why
        // the names are checked before this loop.
        const QMetaProperty property = meta->property(meta->indexOfProperty(row.name));
        // Reading gives the QML form, so the expected C++ value is converted before comparing. An
        // empty optional amount, for example, becomes the value 0.0 with its presence flag false.
        QVERIFY2(StateHolderChecks::identical(StateHolderChecks::read(*state, property), StateHolderChecks::qmlForm(row.value)),
                 row.name);
    }
}

void tst_GeneratedState::eachWriteNotifiesOnlyItsOwnProperty()
{
    QFETCH(QString, table);
    const std::unique_ptr<QObject> state = make(table);
    // The initial values serve here as type information: each one's metatype selects a sample
    // value that differs from what is stored.
    StateHolderChecks::verifyEachWriteNotifiesOnlyItsOwnSignal(*state, initialValues(table));
}

void tst_GeneratedState::writeNotifiesOnlyWhenTheValueChanges_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QByteArray>("name");
    // Both values are QVariant columns because a column has one type for all rows, while the
    // properties differ in type. Each variant holds the holder's C++ type, such as
    // std::optional<qint64>, not the QML form.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<int>("notifications");

    // Adds a complete SampleReadings row; the order streamed must follow the column order declared
    // above.
    const auto readings = [](const char *tag, const char *name, const QVariant &stored, const QVariant &written,
                             int notifications) {
        QTest::newRow(tag) << u"SampleReadings"_s << QByteArray(name) << stored << written << notifications;
    };
    // Fills only the tag and the table. The caller streams the other four columns in order: name,
    // stored, written, notifications.
    const auto sampleRow = [](const char *tag) -> QTestData & { return QTest::newRow(tag) << u"SampleState"_s; };

    // Texts compare as the sentences they are (canonical equivalence), an event by its contents
    // and identity, a list element by element, a set by its members, NaN never equal to itself.
    const std::optional<QString> noText;
    const auto text = [](const QString &sentence) { return value(std::optional<QString>(sentence)); };
    readings("equal text", "note", text(u"Scanned."_s), text(u"Scanned."_s), 0);
    readings("other text", "note", text(u"Scanned."_s), text(u"Scanning…"_s), 1);
    readings("decomposed text over composed", "note", text(composed), text(decomposed), 0);
    readings("composed text over decomposed", "note", text(decomposed), text(composed), 0);
    readings("text differing in case", "note", text(u"Done"_s), text(u"done"_s), 1);
    readings("ligature over its letters (not canonically equivalent)", "note", text(u"fi"_s),
        text(u"\ufb01"_s), 1);
    readings("equal integer", "amount", value(std::optional<qint64>(2)), value(std::optional<qint64>(2)), 0);
    readings("none over none", "note", value(noText), value(noText), 0);
    readings("text over none", "note", value(noText), value(std::optional<QString>(u"Offline"_s)), 1);
    readings("none over text", "note", value(std::optional<QString>(u"Offline"_s)), value(noText), 1);
    // An empty string that is present differs from no string. QML reads the same empty text for
    // both, so the signal is what tells a binding to read the presence flag again.
    readings("empty text over none", "note", value(noText), value(std::optional<QString>(QString())), 1);
    readings("optional decomposed over composed", "note", value(std::optional<QString>(composed)),
        value(std::optional<QString>(decomposed)), 0);
    readings("zero over none", "amount", value(std::optional<qint64>()), value(std::optional<qint64>(0)), 1);
    // The two lists are built separately and share no storage, so the expected 0 needs a
    // comparison of elements, not of data pointers.
    readings("same list, new storage", "order", value(QList<ModuleID>{ModuleID::clock, ModuleID::notes}),
        value(QList<ModuleID>{ModuleID::clock, ModuleID::notes}), 0);
    readings("one element more", "order", value(QList<ModuleID>{ModuleID::clock}),
        value(QList<ModuleID>{ModuleID::clock, ModuleID::notes}), 1);
    readings("empty list over empty list", "devices", value(QList<BluetoothDevice>()),
        value(QList<BluetoothDevice>()), 0);
    readings("module set built in another order", "modules",
        value(QSet<ModuleID>{ModuleID::clock, ModuleID::notes, ModuleID::quran}),
        value(QSet<ModuleID>{ModuleID::quran, ModuleID::clock, ModuleID::notes}), 0);
    readings("module set with one member more", "modules", value(QSet<ModuleID>{ModuleID::clock}),
        value(QSet<ModuleID>{ModuleID::clock, ModuleID::notes}), 1);
    readings("same elements in another order", "order", value(QList<ModuleID>{ModuleID::clock, ModuleID::notes}),
        value(QList<ModuleID>{ModuleID::notes, ModuleID::clock}), 1);
    // Overview is also this property's initial value, so the row shows that none is a state of its
    // own and does not fall back to the default page.
    readings("Dashboard page none over overview", "page",
        value(std::optional<DashboardSection>(DashboardSection::overview)), value(std::optional<DashboardSection>()), 1);
    readings("equal battery reading", "reading", value(std::optional<BatterySnapshot>(BatterySnapshot{50, true, true})),
        value(std::optional<BatterySnapshot>(BatterySnapshot{50, true, true})), 0);
    readings("battery charging stopped", "reading", value(std::optional<BatterySnapshot>(BatterySnapshot{50, true, true})),
        value(std::optional<BatterySnapshot>(BatterySnapshot{50, false, true})), 1);

    sampleRow("text in another normalisation") << "label"_ba << value(u"Caf\u00e9"_s) << value(u"Cafe\u0301"_s) << 0;
    sampleRow("another text") << "label"_ba << value(u"Caf\u00e9"_s) << value(u"Cafe"_s) << 1;
    sampleRow("optional text in another normalisation")
        << "note"_ba << value(std::optional<QString>(u"\u00c5"_s)) << value(std::optional<QString>(u"A\u030a"_s)) << 0;
    sampleRow("optional text over none") << "note"_ba << value(std::optional<QString>())
                                             << value(std::optional<QString>(u"A"_s)) << 1;
    // One event is used for several rows. Its copies keep its identifier, so only the row that
    // replaces the identifier yields an unequal event with the same title and detail.
    SystemEvent event;
    event.title = u"Connected"_s;
    event.detail = u"AirPods"_s;
    sampleRow("the same event") << "event"_ba << value(std::optional<SystemEvent>(event))
                                    << value(std::optional<SystemEvent>(event)) << 0;
    sampleRow("an equal event under another identifier")
        << "event"_ba << value(std::optional<SystemEvent>(event))
        << value(std::optional<SystemEvent>(event.replacingID(QUuid::createUuid()))) << 1;
    sampleRow("event over none") << "event"_ba << value(std::optional<SystemEvent>())
                                     << value(std::optional<SystemEvent>(event)) << 1;
    sampleRow("NaN over NaN") << "level"_ba << value(notANumber) << value(notANumber) << 1;
    sampleRow("the same whole number") << "count"_ba << value(qint64(3)) << value(qint64(3)) << 0;
    sampleRow("another whole number") << "count"_ba << value(qint64(-1)) << value(qint64(-2)) << 1;
    // The two zeros are equal under ==, so no signal fires, yet verifyChangeTest still expects
    // -0.0 to read back. A setter that skipped the store when values compare equal would fail
    // here.
    sampleRow("-0.0 over 0.0") << "amount"_ba << value(0.0) << value(-0.0) << 0;
    sampleRow("the same case") << "style"_ba << value(CompactWaveStyle::orbit) << value(CompactWaveStyle::orbit) << 0;
    sampleRow("another case") << "style"_ba << value(CompactWaveStyle::orbit) << value(CompactWaveStyle::ribbon) << 1;
    sampleRow("address over none") << "address"_ba << value(std::optional<QUrl>())
                                       << value(std::optional<QUrl>(QUrl(u"https://example.com"_s))) << 1;
    sampleRow("the same address") << "address"_ba << value(std::optional<QUrl>(QUrl(u"https://example.com"_s)))
                                      << value(std::optional<QUrl>(QUrl(u"https://example.com"_s))) << 0;
    // Copies of this list share one block of storage. QList's == returns true at once when both
    // sides point to the same block, so the NaN inside is never compared and the shared row
    // expects 0. The row with new storage compares element by element, meets NaN against NaN and
    // expects 1.
    const QList<double> sharedBands{notANumber, 0.5};
    sampleRow("bands in another order") << "bands"_ba << value(QList<double>{0.1, 0.5})
                                            << value(QList<double>{0.5, 0.1}) << 1;
    sampleRow("the same bands, new storage") << "bands"_ba << value(QList<double>{0.1, 0.5})
                                                 << value(QList<double>{0.1, 0.5}) << 0;
    sampleRow("bands holding NaN, shared storage") << "bands"_ba << value(sharedBands) << value(sharedBands) << 0;
    sampleRow("bands holding NaN, new storage") << "bands"_ba << value(sharedBands)
                                                    << value(QList<double>{notANumber, 0.5}) << 1;
    sampleRow("bands with a changed band") << "bands"_ba << value(QList<double>{0.1, 0.5})
                                               << value(QList<double>{0.1, 0.6}) << 1;
}

void tst_GeneratedState::writeNotifiesOnlyWhenTheValueChanges()
{
    QFETCH(QString, table);
    QFETCH(QByteArray, name);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, written);
    QFETCH(int, notifications);
    // A new holder for every row keeps the stored value of one row from affecting the count of the
    // next.
    const std::unique_ptr<QObject> state = make(table);
    StateHolderChecks::verifyChangeTest(*state, name, stored, written, notifications);
}

void tst_GeneratedState::repeatedNaNWritesNotifyEveryTime()
{
    SampleState state;
    QSignalSpy level(&state, &SampleState::levelChanged);
    // The level starts at 0.65, so the first write changes it. The next two put NaN over NaN,
    // which also counts as a change, giving 3 signals.
    for (int i = 0; i < 3; ++i)
        state.setLevel(notANumber);
    QCOMPARE(level.count(), 3);
}

void tst_GeneratedState::optionalReadsTypedBesideItsFlag_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("present"); // as QML writes and reads it
    QTest::addColumn<QVariant>("absent");  // what QML reads while there is none; unchecked when invalid

    SystemEvent event;
    event.title = u"Connected"_s;
    const BatterySnapshot battery{80, true, true};
    // The C++ type is an optional qint64, but QML numbers are doubles, so the property must read
    // as 3.0 and, when absent, as 0.0.
    QTest::newRow("whole number") << u"SampleReadings"_s << "amount"_ba << QVariant(3.0) << QVariant(0.0);
    QTest::newRow("text") << u"SampleReadings"_s << "note"_ba << QVariant(u"Offline"_s) << QVariant(QString());
    // Present and absent read as the same empty string here, so only the flag tells them apart.
    QTest::newRow("empty text") << u"SampleReadings"_s << "note"_ba << QVariant(QString()) << QVariant(QString());
    // An enumeration crosses into QML as the name of its case, and absence reads as an empty
    // string.
    QTest::newRow("enumeration") << u"SampleReadings"_s << "page"_ba << QVariant(u"Settings"_s) << QVariant(QString());
    QTest::newRow("gadget") << u"SampleReadings"_s << "reading"_ba << value(battery) << value(BatterySnapshot());
    // A default event has an identity of its own: absent reads as one same default event.
    QTest::newRow("structure") << u"SampleState"_s << "event"_ba << value(event) << QVariant();
    QTest::newRow("address") << u"SampleState"_s << "address"_ba << QVariant(QUrl(u"https://example.com"_s))
                             << QVariant(QUrl());
}

void tst_GeneratedState::optionalReadsTypedBesideItsFlag()
{
    QFETCH(QString, table);
    QFETCH(QByteArray, name);
    QFETCH(QVariant, present);
    QFETCH(QVariant, absent);
    const std::unique_ptr<QObject> state = make(table);
    const QMetaObject *meta = state->metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(name.constData()));
    const QMetaProperty flag = StateHolderChecks::presenceFlag(*state, property);
    QVERIFY2(flag.isValid(), "has<Name> beside the value, on its change signal");
    QCOMPARE(property.metaType(), present.metaType()); // typed, not a variant
    QVERIFY(flag.isWritable());

    // Cleared from QML through the flag: the value reads as its type's default.
    QVERIFY(flag.write(state.get(), false));
    // Created after the first clear on purpose: page starts at overview, so clearing it already
    // fires the signal. From here every row starts absent with a count of 0.
    QSignalSpy changed(state.get(), property.notifySignal());
    QCOMPARE(flag.read(state.get()), QVariant(false));
    const QVariant absentRead = property.read(state.get());
    QCOMPARE(absentRead.metaType(), present.metaType());
    // Reads a second time to show that the absent value is stable. A default event built anew for
    // each read would carry a new identity and compare unequal.
    QCOMPARE(property.read(state.get()), absentRead);
    // The event row leaves this column invalid, since a default event built in the test could not
    // equal the holder's own.
    if (absent.isValid())
        QCOMPARE(absentRead, absent);

    // A written value makes it present, on the one change signal both share.
    QVERIFY(property.write(state.get(), present));
    // Holds for the empty text row too, where the value read stays the same and only the flag goes
    // from false to true.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(flag.read(state.get()), QVariant(true));
    QCOMPARE(property.read(state.get()), present);

    QVERIFY(flag.write(state.get(), true));
    QCOMPARE(changed.count(), 1); // present over present keeps the value
    QCOMPARE(property.read(state.get()), present);

    QVERIFY(flag.write(state.get(), false));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(flag.read(state.get()), QVariant(false));
    // Clearing must bring back the default, not leave the last written value readable behind a
    // false flag.
    QCOMPARE(property.read(state.get()), absentRead);
    QVERIFY(flag.write(state.get(), false));
    QCOMPARE(changed.count(), 2); // absent over absent is no change
}

void tst_GeneratedState::readOnlyOptionalIsAssignedInItsQmlForm()
{
    ReadOnlyReadings state;
    const QMetaObject *meta = state.metaObject();
    // Neither the value nor its flag can be written through the meta-object, so the test changes
    // the holder through assign, which takes values in QML form.
    QVERIFY(!meta->property(meta->indexOfProperty("note")).isWritable());
    QVERIFY(!meta->property(meta->indexOfProperty("hasNote")).isWritable());
    QSignalSpy changed(&state, &ReadOnlyReadings::noteChanged);

    QVERIFY(state.assign("note"_L1, u"Offline"_s));
    QCOMPARE(state.note(), std::optional<QString>(u"Offline"_s));
    QVERIFY(state.hasNote());
    QCOMPARE(state.property("note"), QVariant(u"Offline"_s));
    QCOMPARE(state.property("hasNote"), QVariant(true));
    QCOMPARE(changed.count(), 1);

    // undefined (an invalid variant) and null clear it, as they did when QML wrote them.
    QVERIFY(state.assign("note"_L1, QVariant()));
    QVERIFY(!state.hasNote());
    QCOMPARE(state.property("note"), QVariant(QString()));
    QCOMPARE(changed.count(), 2);
    // The note is already absent, so null is accepted and returns true, but the count stays at 2.
    QVERIFY(state.assign("note"_L1, QVariant::fromValue(nullptr)));
    QCOMPARE(changed.count(), 2);

    // The number arrives as a double, as QML would send it, and is stored as the integer 4.
    QVERIFY(state.assign("amount"_L1, 4.0));
    QCOMPARE(state.amount(), std::optional<qint64>(4));
    QVERIFY(state.assign("page"_L1, u"Settings"_s));
    QCOMPARE(state.page(), std::optional<DashboardSection>(DashboardSection::settings));
    // A name that matches no case makes assign return false, and the settings page stored just
    // before stays in place.
    QVERIFY(!state.assign("page"_L1, u"Nowhere"_s));
    QCOMPARE(state.page(), std::optional<DashboardSection>(DashboardSection::settings));
    QVERIFY(!state.assign("hasNote"_L1, false)); // the flag is no stored property
}

void tst_GeneratedState::inPlaceEditAlwaysNotifies()
{
    SampleReadings state;
    const ModuleID first = ModuleID::clock;
    const ModuleID second = ModuleID::notes;
    QSignalSpy order(&state, &SampleReadings::orderChanged);
    QSignalSpy others(&state, &SampleReadings::modulesChanged);

    // An edit that does nothing still notifies: editOrder does not compare the list before and
    // after. Callers that need silence for equal values use the setter, which does.
    state.editOrder([](QList<ModuleID> &) {});
    QCOMPARE(order.count(), 1);

    state.editOrder([&](QList<ModuleID> &list) { list = {first}; });
    QCOMPARE(order.count(), 2);
    QCOMPARE(state.order(), QList<ModuleID>{first});

    // The edit works on the stored value itself: a copy taken before is left alone.
    const QList<ModuleID> before = state.order();
    // Until this point the copy may share storage with the stored list. Calling the non-const
    // first() detaches a shared list before writing, so the copy keeps clock while the holder gets
    // notes.
    state.editOrder([&](QList<ModuleID> &list) { list.first() = second; });
    QCOMPARE(before, QList<ModuleID>{first});
    QCOMPARE(state.order(), QList<ModuleID>{second});
    QCOMPARE(others.count(), 0);
}

void tst_GeneratedState::unreadableQmlWriteKeepsTheValue()
{
    SampleReadings state;
    // Stored before the spy exists, so this write is not counted.
    state.setModules({ModuleID::notes});
    QSignalSpy spy(&state, &SampleReadings::modulesChanged);
    // A set written from QML with a member that names no module is refused whole.
    QVERIFY(state.setProperty("modules", QStringList{u"clock"_s, u"secretModule"_s}));
    // The call above returned true although the write was refused, so the refusal shows only in
    // the unchanged set and the silent signal. The valid member clock is not merged in either.
    QCOMPARE(state.modules(), QSet<ModuleID>{ModuleID::notes});
    QCOMPARE(spy.count(), 0);

    QVERIFY(state.setProperty("modules", QStringList{u"clock"_s}));
    // A readable write replaces the set: notes is gone, and clock is the only member.
    QCOMPARE(state.modules(), QSet<ModuleID>{ModuleID::clock});
    QCOMPARE(spy.count(), 1);
}

} // namespace GeneratedStateTest

// Runs the slots under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(GeneratedStateTest::tst_GeneratedState)
#include "tst_GeneratedState.moc"
