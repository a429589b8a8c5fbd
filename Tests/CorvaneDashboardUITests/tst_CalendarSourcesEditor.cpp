/*
 * Adds and removes calendar sources through the calendar feature of a model built on fakes, then
 * checks the outcome where it shows: the feature's state, the settings store and the list the
 * factory was given. One test walks a list from empty to two entries, into a second model and back
 * to empty. The other feeds in texts that must be refused, and expects the list and the stored key
 * to stay as they were. Stores and settings are put in place through the callback passed to
 * ModelUnderTest.
 */
#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "ModelUnderTest.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Calendar/CalendarStore.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CalendarSourcesEditorTest {

namespace {

/// Calendars that cannot be read, with the reader's sentences about them.
class ProblemCalendarStore final : public CalendarStore
{
public:
    // Filled in by the test and returned unchanged by problems(), so the test can compare the
    // feature's state with this same list.
    QStringList found;

    QCoro::Task<CalendarAuthorization> authorization() override { co_return CalendarAuthorization::denied; }
    QCoro::Task<CalendarAccess> requestFullAccess() override { co_return CalendarAccess::refused; }
    QCoro::Task<QList<CalendarStoreEvent>> events(QDateTime, QDateTime) override { co_return {}; }
    [[nodiscard]] QStringList problems() const override { return found; }
};

// Used both to seed the settings and to read them back. The comparison with the stored list in
// roundTrip() also guards the later check that the key is gone, which a misspelt key would pass
// unnoticed.
const QString calendarSourcesKey = u"calendarSources"_s;

} // namespace

// The calendar section's list of calendars on the model: added and removed through the
// section's feature state, stored, handed to the reader, read back by the next launch, and
// the reader's problems shown beside them.
class tst_CalendarSourcesEditor : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip()
    {
        // Shared ownership lets the test keep reading `found` while the factory holds the same
        // store.
        auto problems = std::make_shared<ProblemCalendarStore>();
        problems->found = {u"team.ics: The file does not exist."_s};
        ModelUnderTest first([&](FakeAppModelFactory &factory) { factory.calendarStore = problems; });
        AbstractAppModel &model = *first.model;
        first.settleAndForget();
        CalendarFeature *editor = model.calendar();
        QVERIFY(editor->state()->calendarSources().isEmpty());

        // The padding is part of the test: the two leading spaces and the trailing space and
        // newline must be gone from the state, the settings and the file URL.
        editor->addCalendarSource(u"  /home/me/team.ics \n"_s);
        editor->addCalendarSource(u"webcal://calendar.example/private/abc.ics"_s);
        AsyncTestSupport::settle();

        const QStringList both{u"/home/me/team.ics"_s, u"webcal://calendar.example/private/abc.ics"_s};
        QCOMPARE(editor->state()->calendarSources(), both);
        QCOMPARE(model.defaults().stringList(calendarSourcesKey), std::optional<QStringList>(both));
        // The reader gets URLs, not the stored text: the plain path becomes a local file URL,
        // while the webcal address keeps its scheme.
        QCOMPARE(first.factory->calendarSources,
                 std::optional<QList<QUrl>>({QUrl::fromLocalFile(u"/home/me/team.ics"_s),
                                             QUrl(u"webcal://calendar.example/private/abc.ics"_s)}));
        // The calendars were read again, and the reader's problems came with them.
        QTRY_COMPARE(editor->state()->calendarProblems(), problems->found);

        // The next launch reads the same list.
        ModelUnderTest next([&](FakeAppModelFactory &factory) { factory.defaults().set(calendarSourcesKey, both); });
        // The second model has settings of its own, seeded with the list just shown to be what the
        // first one stored. Nothing is settled before this check, so the list has to be there as
        // soon as the model is built.
        QCOMPARE(next.model->calendar()->state()->calendarSources(), both);

        // Removal goes by the trimmed text, not by what was typed. State and settings are compared
        // straight after the call, so both must change before it returns.
        editor->removeCalendarSource(u"/home/me/team.ics"_s);
        QCOMPARE(editor->state()->calendarSources(), QStringList{both.last()});
        QCOMPARE(model.defaults().stringList(calendarSourcesKey), std::optional<QStringList>(QStringList{both.last()}));
        // With none left, the key goes, so the desktop's own calendars are read again.
        editor->removeCalendarSource(both.last());
        QVERIFY(editor->state()->calendarSources().isEmpty());
        QVERIFY(!model.defaults().contains(calendarSourcesKey));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("no calendar") << u"my calendar"_s
                                     << u"\"my calendar\" is neither a calendar file nor a calendar address."_s;
        // A well-formed address is not enough; the scheme decides. The message quotes the refused
        // text in full.
        QTest::newRow("another scheme") << u"ftp://calendar.example/a.ics"_s
                                        << u"\"ftp://calendar.example/a.ics\" is neither a calendar file nor a "
                                           "calendar address."_s;
        // This text has to equal the entry seeded in refused(), or the row would not meet a
        // duplicate.
        QTest::newRow("listed already") << u"https://calendar.example/a.ics"_s << u"That calendar is already listed."_s;
    }

    void refused()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // One entry is listed beforehand, so that the duplicate row has something to collide with
        // and the other rows can show that a refusal leaves existing entries alone.
        const QStringList kept{u"https://calendar.example/a.ics"_s};
        ModelUnderTest test([&](FakeAppModelFactory &factory) { factory.defaults().set(calendarSourcesKey, kept); });
        test.settleAndForget();

        test.model->calendar()->addCalendarSource(text);

        // The refusal is reported through the navigation feature's state, not the calendar's, and
        // is already there when addCalendarSource() returns.
        QCOMPARE(test.model->dashboardNavigation()->state()->workspaceMessage(), std::optional<QString>(message));
        QCOMPARE(test.model->calendar()->state()->calendarSources(), kept);
        QCOMPARE(test.model->defaults().stringList(calendarSourcesKey), std::optional<QStringList>(kept));
    }
};

} // namespace CalendarSourcesEditorTest

// The class has Q_OBJECT inside a .cpp file, so its generated moc code is included below, after
// the full definition.
QTEST_MAIN(CalendarSourcesEditorTest::tst_CalendarSourcesEditor)
#include "tst_CalendarSourcesEditor.moc"
