/*
 * Tests how setters compare the old value with the new one, for kinds of value that SampleState
 * holds, and that CorvaneStateB's properties match its list of initial values. Each row of the
 * table names a property, the value stored first, the value written over it and the number of
 * signals the second write must emit. StateHolderChecks::verifyChangeTest() carries a row out and
 * also checks that the written value is the one kept. Repeated NaN writes and in-place edits have
 * tests of their own, as they must notify without any visible change.
 */
#include "CorvaneStateB/CorvaneStateB.h"
#include "SampleState/SampleState.h"
#include "StateHolderChecks.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace CorvaneStateBTest {

using StateHolderChecks::Expectation;
using StateHolderChecks::value;

namespace {

// NaN compares unequal to itself, so a setter that tests with == sees a change in each write of
// it.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

/// The holder's initial values, written out from its contract rather than from its table: it
/// holds none now, as each of its properties belongs to a feature.
QList<Expectation> initialValues()
{
    return {};
}

} // namespace

class tst_CorvaneStateB : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPropertyHasOneExpectedInitialValue();
    void sampleWritesCompareValues_data();
    void sampleWritesCompareValues();
    void repeatedNaNWritesNotifyEveryTime();
    void eachWriteNotifiesOnlyItsOwnProperty();
    void inPlaceEditAlwaysNotifies();
};

void tst_CorvaneStateB::everyPropertyHasOneExpectedInitialValue()
{
    // A property added to the holder without a row in initialValues() makes the sizes differ and
    // fails here.
    const CorvaneStateB state;
    QCOMPARE(StateHolderChecks::ownProperties(state).size(), initialValues().size());
    StateHolderChecks::verifyEveryPropertyIsExpected(state, initialValues());
}

// Neither holder keeps a plain text, a number, a whole number, an enumeration, an address, an
// optional structure or a list of numbers any more; the tests' own holder, generated the same
// way, shows how the generated setters compare them (texts in canonical form, an event by its
// contents and identity, a list element by element, NaN never equal to itself).
void tst_CorvaneStateB::sampleWritesCompareValues_data()
{
    // The column types must match what the rows stream in, hence the _ba literals for the names.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<int>("notifications");

    // One code unit é against e followed by U+0301: canonically equal, so no signal, although the
    // written spelling must be the one stored.
    QTest::newRow("text in another normalisation") << "label"_ba << value(u"Caf\u00e9"_s) << value(u"Cafe\u0301"_s) << 0;
    QTest::newRow("another text") << "label"_ba << value(u"Caf\u00e9"_s) << value(u"Cafe"_s) << 1;
    QTest::newRow("optional text in another normalisation")
        << "note"_ba << value(std::optional<QString>(u"\u00c5"_s)) << value(std::optional<QString>(u"A\u030a"_s)) << 0;
    QTest::newRow("optional text over none") << "note"_ba << value(std::optional<QString>())
                                             << value(std::optional<QString>(u"A"_s)) << 1;
    // All the event rows start from this one object, so its copies carry the same identifier.
    SystemEvent event;
    event.title = u"Connected"_s;
    event.detail = u"AirPods"_s;
    QTest::newRow("the same event") << "event"_ba << value(std::optional<SystemEvent>(event))
                                    << value(std::optional<SystemEvent>(event)) << 0;
    // Title and detail are unchanged and only the identifier is new, which is enough to count as
    // another event.
    QTest::newRow("an equal event under another identifier")
        << "event"_ba << value(std::optional<SystemEvent>(event))
        << value(std::optional<SystemEvent>(event.replacingID(QUuid::createUuid()))) << 1;
    QTest::newRow("event over none") << "event"_ba << value(std::optional<SystemEvent>())
                                     << value(std::optional<SystemEvent>(event)) << 1;
    QTest::newRow("NaN over NaN") << "level"_ba << value(notANumber) << value(notANumber) << 1;
    QTest::newRow("the same whole number") << "count"_ba << value(qint64(3)) << value(qint64(3)) << 0;
    QTest::newRow("another whole number") << "count"_ba << value(qint64(-1)) << value(qint64(-2)) << 1;
    // The two zeros are equal under ==, so nothing is emitted. The holder must still store -0.0,
    // as verifyChangeTest() compares doubles by their bits afterwards.
    QTest::newRow("-0.0 over 0.0") << "amount"_ba << value(0.0) << value(-0.0) << 0;
    QTest::newRow("the same case") << "style"_ba << value(CompactWaveStyle::orbit) << value(CompactWaveStyle::orbit) << 0;
    QTest::newRow("another case") << "style"_ba << value(CompactWaveStyle::orbit) << value(CompactWaveStyle::ribbon) << 1;
    QTest::newRow("address over none") << "address"_ba << value(std::optional<QUrl>())
                                       << value(std::optional<QUrl>(QUrl(u"https://example.com"_s))) << 1;
    // Each address is parsed on its own, so the match rests on the contents of the two objects.
    QTest::newRow("the same address") << "address"_ba << value(std::optional<QUrl>(QUrl(u"https://example.com"_s)))
                                      << value(std::optional<QUrl>(QUrl(u"https://example.com"_s))) << 0;
    // Both sides of the shared storage row are copies of this list and point to the same elements.
    const QList<double> sharedBands{notANumber, 0.5};
    QTest::newRow("bands in another order") << "bands"_ba << value(QList<double>{0.1, 0.5})
                                            << value(QList<double>{0.5, 0.1}) << 1;
    QTest::newRow("the same bands, new storage") << "bands"_ba << value(QList<double>{0.1, 0.5})
                                                 << value(QList<double>{0.1, 0.5}) << 0;
    // QList's == returns true at once when both lists share their storage, so the NaN inside is
    // never compared and no signal is due.
    QTest::newRow("bands holding NaN, shared storage") << "bands"_ba << value(sharedBands) << value(sharedBands) << 0;
    // With storage of its own the list is compared element by element, and NaN against NaN ends
    // that as unequal, so the same contents now emit one signal.
    QTest::newRow("bands holding NaN, new storage") << "bands"_ba << value(sharedBands)
                                                    << value(QList<double>{notANumber, 0.5}) << 1;
    QTest::newRow("bands with a changed band") << "bands"_ba << value(QList<double>{0.1, 0.5})
                                               << value(QList<double>{0.1, 0.6}) << 1;
}

void tst_CorvaneStateB::sampleWritesCompareValues()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, written);
    QFETCH(int, notifications);
    // A new holder for each row keeps the rows independent of their order.
    SampleState state;
    StateHolderChecks::verifyChangeTest(state, name, stored, written, notifications);
}

void tst_CorvaneStateB::repeatedNaNWritesNotifyEveryTime()
{
    SampleState state;
    QSignalSpy level(&state, &SampleState::levelChanged);
    // Already the second write puts NaN over NaN; a setter that treated them as equal would leave
    // the count at 1.
    for (int i = 0; i < 3; ++i)
        state.setLevel(notANumber);
    QCOMPARE(level.count(), 3);
}

void tst_CorvaneStateB::eachWriteNotifiesOnlyItsOwnProperty()
{
    CorvaneStateB state;
    // No initial values are listed, so a property the holder gained would be written with samples
    // chosen by its meta-object type.
    StateHolderChecks::verifyEachWriteNotifiesOnlyItsOwnSignal(state, initialValues());
}

void tst_CorvaneStateB::inPlaceEditAlwaysNotifies()
{
    SampleState state;
    QSignalSpy bands(&state, &SampleState::bandsChanged);

    // The edit leaves the list as it was, yet one signal is due: the holder does not compare after
    // an edit.
    state.editBands([](QList<double> &) {});
    QCOMPARE(bands.count(), 1);

    state.editBands([](QList<double> &levels) { levels.append(0.75); });
    QCOMPARE(bands.count(), 2);
    // Exactly one element also shows that the list starts empty and that the edit reached the
    // stored value, not a copy.
    QCOMPARE(state.bands(), QList<double>{0.75});
}

} // namespace CorvaneStateBTest

// Only values and signals are tested, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(CorvaneStateBTest::tst_CorvaneStateB)
#include "tst_CorvaneStateB.moc"
