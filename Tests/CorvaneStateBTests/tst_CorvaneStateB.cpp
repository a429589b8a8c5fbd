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

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

/// The holder's initial values, written out from its contract rather than from its table.
QList<Expectation> initialValues()
{
    return {
        {"isExpanded", value(false)},
        {"audioSpectrum", value(QList<double>())},
        {"searchPresented", value(false)},
    };
}

} // namespace

class tst_CorvaneStateB : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initialValue_data();
    void initialValue();
    void everyPropertyHasOneExpectedInitialValue();
    void writeNotifiesOnlyWhenTheValueChanges_data();
    void writeNotifiesOnlyWhenTheValueChanges();
    void sampleWritesCompareValues_data();
    void sampleWritesCompareValues();
    void repeatedNaNWritesNotifyEveryTime();
    void eachWriteNotifiesOnlyItsOwnProperty();
    void inPlaceEditAlwaysNotifies();
};

void tst_CorvaneStateB::initialValue_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("expected");
    for (const Expectation &row : initialValues())
        QTest::newRow(row.name) << QByteArray(row.name) << row.value;
}

void tst_CorvaneStateB::initialValue()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, expected);
    const CorvaneStateB state;
    const QVariant actual = state.property(name.constData());
    const QVariant shown = StateHolderChecks::qmlForm(expected);
    QCOMPARE(actual.metaType(), shown.metaType());
    QCOMPARE(actual, shown);
}

void tst_CorvaneStateB::everyPropertyHasOneExpectedInitialValue()
{
    const CorvaneStateB state;
    QCOMPARE(StateHolderChecks::ownProperties(state).size(), initialValues().size());
    StateHolderChecks::verifyEveryPropertyIsExpected(state, initialValues());
}

void tst_CorvaneStateB::writeNotifiesOnlyWhenTheValueChanges_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<int>("notifications");

    const auto row = [](const char *tag, const char *name, const QVariant &stored, const QVariant &written,
                        int notifications) {
        QTest::newRow(tag) << QByteArray(name) << stored << written << notifications;
    };
    const QList<double> sharedSpectrum{notANumber, 0.5};

    row("bands in another order", "audioSpectrum", value(QList<double>{0.1, 0.5}), value(QList<double>{0.5, 0.1}), 1);
    row("the same bands, new storage", "audioSpectrum", value(QList<double>{0.1, 0.5}), value(QList<double>{0.1, 0.5}), 0);
    row("spectrum holding NaN, shared storage", "audioSpectrum", value(sharedSpectrum), value(sharedSpectrum), 0);
    row("spectrum holding NaN, new storage", "audioSpectrum", value(sharedSpectrum), value(QList<double>{notANumber, 0.5}), 1);
    row("spectrum with a changed band", "audioSpectrum", value(QList<double>{0.1, 0.5}), value(QList<double>{0.1, 0.6}), 1);
}

void tst_CorvaneStateB::writeNotifiesOnlyWhenTheValueChanges()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, written);
    QFETCH(int, notifications);
    CorvaneStateB state;
    StateHolderChecks::verifyChangeTest(state, name, stored, written, notifications);
}

// Neither holder keeps a plain text, a number, a whole number, an enumeration, an address or an
// optional structure any more; the tests' own holder, generated the same way, shows how the
// generated setters compare them (texts in canonical form, an event by its contents and identity).
void tst_CorvaneStateB::sampleWritesCompareValues_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<int>("notifications");

    QTest::newRow("text in another normalisation") << "label"_ba << value(u"Caf\u00e9"_s) << value(u"Cafe\u0301"_s) << 0;
    QTest::newRow("another text") << "label"_ba << value(u"Caf\u00e9"_s) << value(u"Cafe"_s) << 1;
    QTest::newRow("optional text in another normalisation")
        << "note"_ba << value(std::optional<QString>(u"\u00c5"_s)) << value(std::optional<QString>(u"A\u030a"_s)) << 0;
    QTest::newRow("optional text over none") << "note"_ba << value(std::optional<QString>())
                                             << value(std::optional<QString>(u"A"_s)) << 1;
    SystemEvent event;
    event.title = u"Connected"_s;
    event.detail = u"AirPods"_s;
    QTest::newRow("the same event") << "event"_ba << value(std::optional<SystemEvent>(event))
                                    << value(std::optional<SystemEvent>(event)) << 0;
    QTest::newRow("an equal event under another identifier")
        << "event"_ba << value(std::optional<SystemEvent>(event))
        << value(std::optional<SystemEvent>(event.replacingID(QUuid::createUuid()))) << 1;
    QTest::newRow("event over none") << "event"_ba << value(std::optional<SystemEvent>())
                                     << value(std::optional<SystemEvent>(event)) << 1;
    QTest::newRow("NaN over NaN") << "level"_ba << value(notANumber) << value(notANumber) << 1;
    QTest::newRow("the same whole number") << "count"_ba << value(qint64(3)) << value(qint64(3)) << 0;
    QTest::newRow("another whole number") << "count"_ba << value(qint64(-1)) << value(qint64(-2)) << 1;
    QTest::newRow("-0.0 over 0.0") << "amount"_ba << value(0.0) << value(-0.0) << 0;
    QTest::newRow("the same case") << "style"_ba << value(CompactWaveStyle::orbit) << value(CompactWaveStyle::orbit) << 0;
    QTest::newRow("another case") << "style"_ba << value(CompactWaveStyle::orbit) << value(CompactWaveStyle::ribbon) << 1;
    QTest::newRow("address over none") << "address"_ba << value(std::optional<QUrl>())
                                       << value(std::optional<QUrl>(QUrl(u"https://example.com"_s))) << 1;
    QTest::newRow("the same address") << "address"_ba << value(std::optional<QUrl>(QUrl(u"https://example.com"_s)))
                                      << value(std::optional<QUrl>(QUrl(u"https://example.com"_s))) << 0;
}

void tst_CorvaneStateB::sampleWritesCompareValues()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, written);
    QFETCH(int, notifications);
    SampleState state;
    StateHolderChecks::verifyChangeTest(state, name, stored, written, notifications);
}

void tst_CorvaneStateB::repeatedNaNWritesNotifyEveryTime()
{
    SampleState state;
    QSignalSpy level(&state, &SampleState::levelChanged);
    for (int i = 0; i < 3; ++i)
        state.setLevel(notANumber);
    QCOMPARE(level.count(), 3);
}

void tst_CorvaneStateB::eachWriteNotifiesOnlyItsOwnProperty()
{
    CorvaneStateB state;
    StateHolderChecks::verifyEachWriteNotifiesOnlyItsOwnSignal(state, initialValues());
}

void tst_CorvaneStateB::inPlaceEditAlwaysNotifies()
{
    CorvaneStateB state;
    QSignalSpy spectrum(&state, &CorvaneStateB::audioSpectrumChanged);

    state.editAudioSpectrum([](QList<double> &) {});
    QCOMPARE(spectrum.count(), 1);

    state.editAudioSpectrum([](QList<double> &bands) { bands.append(0.75); });
    QCOMPARE(spectrum.count(), 2);
    QCOMPARE(state.audioSpectrum(), QList<double>{0.75});
}

} // namespace CorvaneStateBTest

QTEST_GUILESS_MAIN(CorvaneStateBTest::tst_CorvaneStateB)
#include "tst_CorvaneStateB.moc"
