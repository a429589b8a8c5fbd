/*
 * Runs the calendar feature on an in-memory calendar store, a clock the test moves by hand and
 * callbacks that record what the feature asks for. A test sets the store's access and events,
 * calls the feature, lets its coroutines settle, advances the clock past the wait before an access
 * request, then reads the state and the recorded lists. Tests on sources also use a settings file
 * to cover a second launch and a stored list that cannot be read. The last group needs no feature:
 * it checks the state object alone, its change signals, its QML properties and its list model.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "AsyncTestSupport.h"

#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Calendar/CalendarService.h"
#include "CorvaneServices/Calendar/CalendarStore.h"
#include "CorvaneServices/Desktop/LinkOpener.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtQml/QJSEngine>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace CalendarFeatureTest {

namespace {

/// Calendars the test fills, with the access the test chooses.
class ListedCalendarStore final : public CalendarStore
{
public:
    // Answers without suspending, so a refresh waits only on the feature's own steps and not on
    // this store.
    QCoro::Task<CalendarAuthorization> authorization() override { co_return status; }
    QCoro::Task<CalendarAccess> requestFullAccess() override { co_return answer; }
    // Returns the events that overlap the span, not just those inside it. For a span from 09:00 to
    // 10:00, one from 08:45 to 09:15 is found, while one ending at 09:00 or starting at 10:00 is
    // not. The bounds are taken by value, so the coroutine keeps its own copies.
    QCoro::Task<QList<CalendarStoreEvent>> events(QDateTime start, QDateTime end) override
    {
        QList<CalendarStoreEvent> found;
        for (const CalendarStoreEvent &event : std::as_const(stored)) {
            if (event.startDate < end && event.endDate > start)
                found.append(event);
        }
        co_return found;
    }

    // The defaults let everything be read, so a test that sets neither still gets its events.
    CalendarAuthorization status = CalendarAuthorization::fullAccess;
    CalendarAccess answer = CalendarAccess::granted;
    QList<CalendarStoreEvent> stored;
};

/// The feature on test parts, on settings in memory or in a file; `restart()` makes it anew on
/// the same settings, as the next launch does, and reads them. What it asks of the application
/// is collected: the calendars handed to the reader, the links opened, the banners, the
/// sentences and the other requests by name.
struct CalendarFlow {
    FeatureTestContext context;
    // Shared with the reader, so a test can change the access or the events after the feature is
    // built and the next refresh sees it.
    std::shared_ptr<ListedCalendarStore> store = std::make_shared<ListedCalendarStore>();
    CalendarService reader{store};
    /// Whether a program takes the links handed to the desktop.
    bool linksOpen = true;
    // Records the link before answering, so a link that no program takes still shows up in the
    // list. The lambda holds this object's address, as do those in restart(), so a flow must stay
    // where it was built.
    LinkOpener links{[this](const QUrl &url) {
        opened.append(url);
        return linksOpen;
    }};
    // Comes after the context, the reader and the links, so it is destroyed before the parts it
    // was given.
    std::unique_ptr<CalendarFeature> feature;
    bool bigCalendarShown = false;
    /// What the file panel answers; none is a cancel.
    std::optional<QUrl> chosenFile;
    QList<QList<QUrl>> handedSources;
    QList<QUrl> opened;
    QList<SystemEvent> banners;
    QList<std::optional<QString>> messages;
    QStringList requests;

    explicit CalendarFlow(const QString &path = {})
    {
        if (!path.isEmpty())
            context.settings = std::make_unique<SettingsStore>(path);
        restart();
    }

    void restart()
    {
        // The callbacks read the flow's members when they are called, not when the feature is
        // made: a test may set the chosen file or show the big calendar later and the same feature
        // follows.
        feature = std::make_unique<CalendarFeature>(context.context(), CalendarServices{
            .reader = reader,
            .links = [this]() -> const LinkOpener & { return links; },
            .launch = [this](const QString &program, const QStringList &) {
                // Noted by program name and answered with false, as if the program did not start,
                // which leaves the feature to fall back on its overview request.
                requests.append(u"launch "_s + program);
                return false;
            },
            .useSources = [this](const QList<QUrl> &sources) { handedSources.append(sources); },
            .bigCalendarShown = [this] { return bigCalendarShown; },
            .chooseFile = [this]() -> QCoro::Task<std::optional<QUrl>> { co_return chosenFile; },
        });
        // The receiver of the connections below. When a later restart replaces this feature, its
        // connections end with it, so a request is not recorded twice.
        CalendarFeature *made = feature.get();
        QObject::connect(&context.requests, &FeatureRequests::bannerRequested, made,
                         [this](const SystemEvent &banner) { banners.append(banner); });
        QObject::connect(&context.requests, &FeatureRequests::workspaceMessageRequested, made,
                         [this](const std::optional<QString> &message) { messages.append(message); });
        QObject::connect(&context.requests, &FeatureRequests::moduleSettingsRequested, made,
                         [this](const QString &module) { requests.append(u"settings "_s + module); });
        QObject::connect(made, &CalendarFeature::overviewRequested, made, [this] { requests.append(u"overview"_s); });
        // Comes after the connections, so anything asked for during the load is recorded too.
        feature->load(SettingsReader(*context.settings));
    }

    /// Reads the calendars as the refresh loop does, or asks for access first as Connect does.
    void refresh(bool requestAccess = false)
    {
        Async::detach(feature->refreshCalendar(requestAccess));
        // Lets the coroutine run up to its wait on the clock before the clock moves; the second
        // settle lets it finish.
        AsyncTestSupport::settle();
        // The panels' step aside before the question.
        context.clock.advance(1);
        AsyncTestSupport::settle();
    }

    [[nodiscard]] SettingsStore &settings() const { return *context.settings; }
    [[nodiscard]] CalendarFeatureState &state() const { return *feature->state(); }
};

// The length is given in minutes and turned into seconds: the default 30 ends 1800 seconds after
// the start. No link is set.
CalendarStoreEvent meeting(const QString &title, const QDateTime &start, qint64 minutes = 30)
{
    return {.title = title, .startDate = start, .endDate = start.addSecs(minutes * 60), .calendarTitle = u"Work"_s};
}

} // namespace

// The calendar feature on its own: what a refresh finds for each answer of the calendars, the
// meeting banner, the calendars read kept across a restart, an unreadable stored list kept
// aside, the event links it opens, and a state views cannot write.
class tst_CalendarFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refreshFollowsTheCalendars_data()
    {
        QTest::addColumn<CalendarAuthorization>("status");
        QTest::addColumn<CalendarAccess>("answer");
        QTest::addColumn<bool>("requestAccess");
        QTest::addColumn<CalendarCase::Kind>("kind");
        QTest::addColumn<int>("timeline");
        QTest::addColumn<QStringList>("requests");

        // Both meetings are expected in the timeline, including the one already over.
        QTest::newRow("read: the next event and today's timeline")
            << CalendarAuthorization::fullAccess << CalendarAccess::granted << false << CalendarCase::Event << 2 << QStringList();
        QTest::newRow("unreadable calendars: denied, nothing listed")
            << CalendarAuthorization::denied << CalendarAccess::refused << false << CalendarCase::Denied << 0 << QStringList();
        QTest::newRow("nothing decided: not determined")
            << CalendarAuthorization::notDetermined << CalendarAccess::undetermined << false << CalendarCase::NotDetermined << 0
            << QStringList();
        // An undetermined answer leaves nothing to read, so the only lead to offer is the settings
        // page; the row above, without connecting, asks for nothing.
        QTest::newRow("connecting with nothing to read asks for the calendar settings")
            << CalendarAuthorization::notDetermined << CalendarAccess::undetermined << true << CalendarCase::NotDetermined << 0
            << QStringList{u"settings calendar"_s};
        // The status still says undetermined here: it is the answer to the request that opens the
        // calendars.
        QTest::newRow("connecting with calendars to read")
            << CalendarAuthorization::notDetermined << CalendarAccess::granted << true << CalendarCase::Event << 2 << QStringList();
    }

    void refreshFollowsTheCalendars()
    {
        QFETCH(CalendarAuthorization, status);
        QFETCH(CalendarAccess, answer);
        QFETCH(bool, requestAccess);
        QFETCH(CalendarCase::Kind, kind);
        QFETCH(int, timeline);
        QFETCH(QStringList, requests);
        CalendarFlow flow;
        flow.store->status = status;
        flow.store->answer = answer;
        const QDateTime now = flow.context.now();
        // With 30 minutes each, the first ended half an hour ago and the second starts in an hour,
        // so only the second can be the next event.
        flow.store->stored = {meeting(u"Earlier"_s, now.addSecs(-3600)), meeting(u"Review"_s, now.addSecs(3600))};
        QSignalSpy began(&flow.context.requests, &FeatureRequests::permissionRequestWillBegin);
        QSignalSpy ended(&flow.context.requests, &FeatureRequests::permissionRequestDidEnd);

        // Started directly rather than through the flow's refresh(), which would advance the clock
        // and hide the state in between.
        if (requestAccess)
            flow.feature->connectCalendar();
        else
            Async::detach(flow.feature->refreshCalendar(false));
        AsyncTestSupport::settle();
        // The clock has not moved yet: with access asked for, the feature is still waiting and
        // shows itself as connecting.
        QCOMPARE(flow.state().calendarConnecting(), requestAccess);
        flow.context.clock.advance(1);
        AsyncTestSupport::settle();

        QCOMPARE(flow.state().calendar().kind(), kind);
        QCOMPARE(flow.state().calendarTimeline().size(), timeline);
        QVERIFY(!flow.state().calendarConnecting());
        // The two signals come as a pair, once when access is asked for and not at all in a plain
        // refresh.
        QCOMPARE(began.size(), requestAccess ? 1 : 0);
        QCOMPARE(ended.size(), began.size());
        QCOMPARE(flow.requests, requests);
        // The big calendar is read only while its band is in the deck.
        QVERIFY(flow.state().bigCalendarEvents().isEmpty());
    }

    void meetingAboutToStartIsAnnouncedOnce()
    {
        CalendarFlow flow;
        // Four minutes ahead, near enough to be announced. The second refresh finds the same
        // meeting and must stay quiet.
        flow.store->stored = {meeting(u"Standup"_s, flow.context.now().addSecs(240))};
        flow.refresh();
        flow.refresh();
        QCOMPARE(flow.banners.size(), 1);
        QCOMPARE(flow.banners.constFirst().eyebrow, u"MEETING SOON"_s);
        QCOMPARE(flow.banners.constFirst().title, u"Standup"_s);
    }

    void sourcesReadBackAcrossARestart()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"settings.json"_s);
        const QStringList both{u"/home/me/team.ics"_s, u"webcal://calendar.example/private/abc.ics"_s};
        // What the reader gets for the two texts: the path becomes a file address, while the web
        // address keeps its webcal scheme.
        const QList<QUrl> read{QUrl::fromLocalFile(both.first()), QUrl(both.last())};
        {
            CalendarFlow flow(path);
            // The spaces and the line break around the path are dropped before it is stored, as
            // the comparison with the plain path shows.
            flow.feature->addCalendarSource(u"  /home/me/team.ics \n"_s);
            flow.feature->addCalendarSource(both.last());
            // Refused with a message that quotes the text; the list checked below still holds just
            // the first two.
            flow.feature->addCalendarSource(u"ftp://calendar.example/a.ics"_s);
            QCOMPARE(flow.messages.constLast(),
                     std::optional(u"\"ftp://calendar.example/a.ics\" is neither a calendar file nor a calendar address."_s));
            // A file chosen in the panel is added as its path; a cancel adds nothing.
            flow.feature->chooseCalendarFile();
            // The panel's answer comes through a coroutine, so the list is looked at only after it
            // has run.
            AsyncTestSupport::settle();
            QCOMPARE(flow.state().calendarSources(), both);
            flow.chosenFile = QUrl::fromLocalFile(u"/home/me/extra.ics"_s);
            flow.feature->chooseCalendarFile();
            AsyncTestSupport::settle();
            QCOMPARE(flow.state().calendarSources(), both + QStringList{u"/home/me/extra.ics"_s});
            flow.feature->removeCalendarSource(u"/home/me/extra.ics"_s);
            QCOMPARE(flow.state().calendarSources(), both);
            // Removing a calendar hands the shortened list to the reader again, so the reader does
            // not go on with the removed one.
            QCOMPARE(flow.handedSources.constLast(), read);
            // The file must be written before this flow ends, since the next one starts from it.
            QVERIFY(flow.settings().flush());
        }

        // The next launch: a list of texts, read as it was written, and handed to the reader.
        CalendarFlow next(path);
        QCOMPARE(next.settings().value(u"calendarSources"_s)->toStringList(), both);
        QCOMPARE(next.state().calendarSources(), both);
        // Compares the whole record, so loading must hand the list over exactly once.
        QCOMPARE(next.handedSources, QList<QList<QUrl>>{read});

        // With none left the key goes, and the desktop's own calendars are read again.
        next.feature->removeCalendarSource(both.first());
        next.feature->removeCalendarSource(both.last());
        // An empty list is not stored as such: the missing key is what stands for no calendars
        // chosen.
        QVERIFY(next.state().calendarSources().isEmpty());
        QVERIFY(!next.settings().contains(u"calendarSources"_s));
    }

    void unreadableStoredSourcesAreKeptAside()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"settings.json"_s);
        {
            SettingsStore store(path);
            // The number makes the whole list unreadable, even though the second entry would be a
            // good path on its own.
            store.set(u"calendarSources"_s, QVariantList{42, u"/home/me/team.ics"_s});
            QVERIFY(store.flush());
        }
        CalendarFlow flow(path);
        // Read as no list: the desktop's own calendars, and the stored value stays.
        QVERIFY(flow.state().calendarSources().isEmpty());
        // Both entries are still there, so loading neither dropped the number nor emptied the
        // list.
        QCOMPARE(flow.settings().value(u"calendarSources"_s)->toList().size(), 2);

        // Adding a calendar writes over it: the file as it was is copied aside first.
        flow.feature->addCalendarSource(u"/home/me/other.ics"_s);
        QCOMPARE(flow.state().calendarSources(), QStringList{u"/home/me/other.ics"_s});
        QVERIFY(flow.settings().flush());
        // The copy lies beside the settings file, with the file's name in front. Exactly one is
        // expected for one overwrite.
        const QStringList copies = QDir(folder.path()).entryList({u"settings.json.reset-*"_s}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QFile copy(folder.filePath(copies.constFirst()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The path is only in the old list, as the new one names another file, so finding it shows
        // the copy was taken before the write.
        QVERIFY(copy.readAll().contains("/home/me/team.ics"));
    }

    void eventLinks_data()
    {
        QTest::addColumn<std::optional<QUrl>>("url");
        QTest::addColumn<QList<QUrl>>("opened");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<bool>("linksOpen");
        QTest::addColumn<QString>("failure");

        // What remains in the requests when the feature turns to the calendar application instead
        // of a link.
        const QStringList calendarApp{u"overview"_s};
        const QUrl meet(u"https://meet.example.com/abc"_s);
        QTest::newRow("web meeting link") << std::optional(meet) << QList<QUrl>{meet} << QStringList() << true << QString();
        QTest::newRow("no link: the calendar application")
            << std::optional<QUrl>() << QList<QUrl>() << calendarApp << true << QString();
        // A file address comes from whoever sent the invitation and could start a program, so it
        // must not reach the opener: the list of opened links stays empty and the calendar
        // application is asked for.
        QTest::newRow("a launcher file from an invitation is refused")
            << std::optional(QUrl(u"file:///tmp/evil.desktop"_s)) << QList<QUrl>() << calendarApp << true << QString();
        // The link was tried and so is listed as opened, and the failure does not lead on to the
        // calendar application.
        QTest::newRow("no program opens the link: a banner says so")
            << std::optional(meet) << QList<QUrl>{meet} << QStringList() << false
            << u"No application could open this link."_s;
    }

    void eventLinks()
    {
        QFETCH(std::optional<QUrl>, url);
        QFETCH(QList<QUrl>, opened);
        QFETCH(QStringList, requests);
        QFETCH(bool, linksOpen);
        QFETCH(QString, failure);
        CalendarFlow flow;
        flow.linksOpen = linksOpen;
        CalendarEvent event;
        event.title = u"Review"_s;
        event.url = url;

        flow.feature->openEvent(event);

        // An empty failure text means no banner at all; otherwise exactly one.
        QCOMPARE(flow.banners.size(), failure.isEmpty() ? 0 : 1);
        if (!failure.isEmpty()) {
            QCOMPARE(flow.banners.constFirst().title, u"Up next"_s);
            QCOMPARE(flow.banners.constFirst().detail, failure);
            // The same sentence goes out twice, as the banner's detail and as the workspace
            // message, and no other message is sent.
            QCOMPARE(flow.messages, (QList<std::optional<QString>>{failure}));
        }

        QCOMPARE(flow.opened, opened);
        // The desktop's calendar application is tried first where it names one.
        flow.requests.removeIf([](const QString &request) { return request.startsWith(u"launch "_s); });
        QCOMPARE(flow.requests, requests);
    }

    void bigCalendarOpensOnTheLaunchDay()
    {
        CalendarFlow flow;
        // Month and selected day both start from the context's fixed time rather than from the
        // machine's date.
        QCOMPARE(flow.state().bigCalendarMonth(), FeatureTestContext::origin());
        QCOMPARE(flow.state().bigCalendarSelectedDay(), FeatureTestContext::origin());
        // Set after the feature was made, which works because its callback reads the member at
        // each call. Without it the refresh would leave the big calendar's list empty.
        flow.bigCalendarShown = true;
        flow.store->stored = {meeting(u"Next week"_s, flow.context.now().addDays(7))};
        flow.refresh();
        QCOMPARE(flow.state().bigCalendarEvents().size(), 1);
    }

    void startsNotDetermined()
    {
        // A state with no feature behind it, so these are the values a view sees before the first
        // refresh.
        const CalendarFeatureState state;
        QVERIFY(std::holds_alternative<CalendarState::NotDetermined>(state.calendar().value));
        QVERIFY(!state.calendarConnecting());
        QVERIFY(state.calendarTimeline().isEmpty());
    }

    void writesNotifyOnlyWhenTheCaseChanges()
    {
        CalendarFeatureState state;
        // Brings the state to a known case before the spy listens. Setting an equal case then
        // gives no signal, and a different one gives one.
        state.setCalendar(CalendarState{CalendarState::Checking{}});
        QSignalSpy changed(&state, &CalendarFeatureState::calendarChanged);
        state.setCalendar(CalendarState{CalendarState::Checking{}});
        QCOMPARE(changed.size(), 0);
        state.setCalendar(CalendarState{CalendarState::Denied{}});
        QCOMPARE(changed.size(), 1);
    }

    // The event a case carries and the timeline's rows reach QML whole, every field by name.
    void stateReadsWholeInQml()
    {
        CalendarFeatureState state;
        const CalendarEvent standUp{u"Stand-up"_s, QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC),
                                    QDateTime::fromSecsSinceEpoch(1'700'000'900, Qt::UTC), u"Work"_s,
                                    QUrl(u"https://meet.example/x"_s), false, u"#FF0000"_s};
        state.setCalendar(CalendarState{CalendarState::Event{standUp}});
        state.setCalendarTimeline({CalendarEvent{u"Review"_s, QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC),
                                                 QDateTime::fromSecsSinceEpoch(1'700'003'600, Qt::UTC), u"Work"_s}});
        QJSEngine engine;
        // The state lives on the stack and has no parent, so the engine would otherwise count it
        // as its own and might delete it.
        QJSEngine::setObjectOwnership(&state, QJSEngine::CppOwnership);
        engine.globalObject().setProperty(u"state"_s, engine.newQObject(&state));
        QCOMPARE(engine.evaluate(u"state.calendar.kind"_s).toInt(), int(CalendarCase::Event));
        QVERIFY(engine.evaluate(u"state.calendar.hasEvent"_s).toBool());
        QCOMPARE(engine.evaluate(u"state.calendar.event.title"_s).toString(), u"Stand-up"_s);
        QCOMPARE(engine.evaluate(u"state.calendar.event.colorHex"_s).toString(), u"#FF0000"_s);
        QCOMPARE(engine.evaluate(u"state.calendarTimeline[0].title"_s).toString(), u"Review"_s);

        const QAbstractItemModel *model = state.calendarTimelineModel();
        QCOMPARE(model->rowCount(), 1);
        const QHash<int, QByteArray> roles = model->roleNames();
        const QMetaObject &event = CalendarEvent::staticMetaObject;
        // Starts at the event's own first property and asks for a role of the same name for each,
        // so a property added without a role fails here with its name.
        for (int i = event.propertyOffset(); i < event.propertyCount(); ++i)
            QVERIFY2(roles.values().contains(event.property(i).name()), event.property(i).name());
        // The role numbers are looked up by name, so the test does not depend on how they are
        // assigned.
        QCOMPARE(model->data(model->index(0, 0), roles.key("title")), QVariant(u"Review"_s));
        // Absent: an empty address and its flag unset.
        QCOMPARE(model->data(model->index(0, 0), roles.key("url")).toUrl(), QUrl());
        QCOMPARE(model->data(model->index(0, 0), roles.key("hasUrl")), QVariant(false));
    }

    void timelineModelFollowsTheList()
    {
        CalendarFeatureState state;
        QAbstractItemModel *model = state.calendarTimelineModel();
        // Watches for full resets, which would make a view drop its rows and build them anew; the
        // list must change without one.
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        const QDateTime start = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
        const CalendarEvent standUp{u"Stand-up"_s, start, start.addSecs(900), u"Work"_s};
        const CalendarEvent review{u"Review"_s, start.addSecs(3600), start.addSecs(7200), u"Work"_s};

        state.setCalendarTimeline({standUp, review});
        QCOMPARE(model->rowCount(), 2);
        const int title = model->roleNames().key("title");
        QCOMPARE(model->data(model->index(1, 0), title), QVariant(u"Review"_s));

        // The model has its rows by the time the state tells of the change.
        int rowsWhenTold = -1;
        // The -1 shows that the signal never came; 2 would mean the model still had its old rows
        // when listeners were told.
        connect(&state, &CalendarFeatureState::calendarTimelineChanged, this, [&] { rowsWhenTold = model->rowCount(); });
        state.editCalendarTimeline([](QList<CalendarEvent> &events) { events.removeFirst(); });
        QCOMPARE(rowsWhenTold, 1);
        // With the first event removed, the former second row is now row 0.
        QCOMPARE(model->data(model->index(0, 0), title), QVariant(u"Review"_s));
        QCOMPARE(resets.count(), 0);
    }

    void viewsCannotWriteTheState()
    {
        CalendarFlow flow;
        // Gives the list a known entry, so a write from the view that got through would replace it
        // and be noticed.
        flow.feature->addCalendarSource(u"/home/me/team.ics"_s);
        ReadOnlyStateCheck::assignFromView(flow.feature->state(), "CalendarFeatureState",
                                           "state.calendarSources = [\"written by a view\"]");
        QCOMPARE(flow.state().calendarSources(), QStringList{u"/home/me/team.ics"_s});
    }
};

} // namespace CalendarFeatureTest

// Unlike the core-only variant, this creates the application object that suits the Qt modules the
// test is built with.
QTEST_MAIN(CalendarFeatureTest::tst_CalendarFeature)
#include "tst_CalendarFeature.moc"
