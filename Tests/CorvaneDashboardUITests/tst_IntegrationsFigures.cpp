/*
 * Checks the texts, flags and tones behind the Integrations page and its credential forms. The
 * first half calls the stateless rules in IntegrationsTexts: what gets copied, how a token check
 * is shown, and which repository and host entries are valid. The rest builds a fixture of separate
 * state objects, attaches them to one IntegrationsFigures, changes a state and reads the derived
 * figure back. The clock is handed in as a fixed noon, so results about due dates do not depend on
 * the day of the run.
 */
#include "CorvaneDashboardUI/Integrations/IntegrationsFigures.h"
#include "CorvaneDashboardUI/Integrations/IntegrationsTexts.h"
#include "FeatureTestContext.h"

#include <QtCore/QMimeData>
#include <QtCore/QTimeZone>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace IntegrationsFiguresTest {

namespace {

// Noon in the system zone lies well away from midnight, so whole-day offsets land clearly on the
// day before, the same day or a later one.
const QDateTime integrationsNoon(QDate(2026, 3, 2), QTime(12, 0), QTimeZone::systemTimeZone());

// Builds a task due a number of days from the fixed noon: 0 is today and -1 is yesterday. Tasks
// share the same id and name, so they suit counting and filtering by workspace, not telling one
// from another.
ClickUpTask integrationsTask(const QString &workspace, std::optional<qint64> dueInDays)
{
    ClickUpTask task;
    task.id = task.name = u"t"_s;
    task.workspace = workspace;
    // Without a value the due date is left unset, which is different from a task due today.
    if (dueInDays)
        task.dueDate = integrationsNoon.addDays(*dueInDays);
    return task;
}

// Wraps the event twice, first in the state's event alternative and then in the state itself, with
// only the calendar name left to the caller.
CalendarState integrationsEvent(const QString &calendar)
{
    CalendarEvent event;
    event.title = u"Standup"_s;
    event.calendar = calendar;
    return CalendarState{CalendarState::Event{event}};
}

/// Free-standing states and the figures over them, read at noon.
struct IntegrationsFixture {
    FeatureTestContext context;
    // Built from the context above it, so the context has to be declared first.
    ModuleCatalogueFeature catalogue{context.context()};
    ClickUpState clickUp;
    CalendarFeatureState calendar;
    LyricsState lyrics;
    MediaState media;
    HotKeysState hotKeys;
    // Declared last and so destroyed first, while the states it was given pointers to still exist.
    IntegrationsFigures figures;

    IntegrationsFixture()
    {
        // The figures get plain pointers, so the states stay owned by the fixture, and a test can
        // change them after this point and read the effect.
        figures.setCatalogue(catalogue.state());
        figures.setClickUp(&clickUp);
        figures.setCalendar(&calendar);
        figures.setLyrics(&lyrics);
        figures.setMedia(&media);
        figures.setHotKeys(&hotKeys);
        figures.setNow(integrationsNoon);
    }
};

} // namespace

// The texts, states and validity rules of the Integrations page and its credential forms.
class tst_IntegrationsFigures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copyValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("copied");
        QTest::newRow("nothing at all") << QString() << QString() << QString();
        QTest::newRow("stored only") << QString() << u"pk_stored"_s << u"pk_stored"_s;
        QTest::newRow("typed wins over stored") << u"pk_typed"_s << u"pk_stored"_s << u"pk_typed"_s;
        // Typed text is neither trimmed nor taken as empty when blank: three spaces still win over
        // the stored value.
        QTest::newRow("blanks count as typed") << u"   "_s << u"pk_stored"_s << u"   "_s;
    }
    void copyValue()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QFETCH(QString, copied);
        // The choice depends on whether the field has any text at all; the stored value is used
        // only when the field is empty.
        QCOMPARE(IntegrationsTexts::copyValue(text, stored), copied);
    }

    // Checks both the text placed on the clipboard and the mark that goes with it, after two
    // copies in a row.
    void copiedSecretIsMarkedForClipboardHistories()
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        // A known text is put there first, so that an empty copy which cleared the clipboard would
        // be noticed.
        clipboard->setText(u"before"_s);
        // Nothing to copy leaves the clipboard alone.
        IntegrationsTexts::copySecret(QString());
        QCOMPARE(clipboard->text(), u"before"_s);
        IntegrationsTexts::copySecret(u" pk_secret "_s);
        IntegrationsTexts::copySecret(u"pk_last"_s);
        // Fetched only after the last copy, because the clipboard owns this object and may replace
        // it when its content changes.
        const QMimeData *data = clipboard->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), u"pk_last"_s);
        // Clipboard managers such as KDE's read this MIME type and keep entries marked "secret"
        // out of their history.
        QCOMPARE(data->data(u"x-kde-passwordManagerHint"_s), QByteArray("secret"));
    }

    void tokenIndicator_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<TokenTone::Tone>("tone");
        const QString triangle = u"exclamationmark.triangle.fill"_s;
        // With no status and no stored token the indicator is hidden, and its text and symbol are
        // empty.
        QTest::newRow("nothing stored, no check") << QString() << false << false << QString() << QString() << TokenTone::Secondary;
        QTest::newRow("stored, no check") << QString() << true << true << u"Saved"_s << u"key.fill"_s << TokenTone::Secondary;
        // A check result takes precedence over the "Saved" text. That text only stands in while
        // there is no result, as in the row before.
        QTest::newRow("check wins over saved") << u"Invalid"_s << true << true << u"Invalid"_s << triangle << TokenTone::Warning;
        // Not configured, yet shown: a status text alone is enough to make the indicator visible.
        QTest::newRow("connected") << u"Connected"_s << false << true << u"Connected"_s
                                   << u"checkmark.seal.fill"_s << TokenTone::Positive;
        // A status without a symbol of its own gets the triangle. The warning tone belongs to
        // "Invalid", so the same triangle is secondary here.
        QTest::newRow("checking") << u"Checking\u2026"_s << true << true << u"Checking\u2026"_s << triangle
                                  << TokenTone::Secondary;
        // The comparison is case-sensitive, so this spelling gets neither the seal nor the
        // positive tone.
        QTest::newRow("lower-case connected is any text") << u"connected"_s << true << true << u"connected"_s
                                                          << triangle << TokenTone::Secondary;
        QTest::newRow("keyring refusal") << u"Not saved: keyring locked or unavailable"_s << false << true
                                         << u"Not saved: keyring locked or unavailable"_s << triangle << TokenTone::Secondary;
        // A service that could not be reached has its own symbol, which sets it apart from a token
        // that was refused.
        QTest::newRow("service not reached") << u"Couldn't check: offline"_s << true << true
                                             << u"Couldn't check: offline"_s << u"wifi.exclamationmark"_s
                                             << TokenTone::Secondary;
    }
    void tokenIndicator()
    {
        QFETCH(QString, status);
        QFETCH(bool, configured);
        const TokenIndicator indicator = IntegrationsTexts::tokenIndicator(status, configured);
        // QTEST compares with the column of that name in the current row, which is why these four
        // columns are not fetched above.
        QTEST(indicator.visible, "visible");
        QTEST(indicator.text, "text");
        QTEST(indicator.symbol, "symbol");
        QTEST(indicator.tone, "tone");
    }

    void repository_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("savable");
        // An empty entry can be saved, as it removes the repository. Three spaces cannot, so
        // emptiness has to be tested before trimming.
        QTest::newRow("empty clears") << QString() << true;
        QTest::newRow("owner/repo") << u"corvane/notch"_s << true;
        // Surrounding blanks, including a newline from pasting, are ignored, and a dot inside a
        // name is allowed.
        QTest::newRow("surrounding spaces") << u"  corvane/notch.app \n"_s << true;
        QTest::newRow("spaces only") << u"   "_s << false;
        QTest::newRow("web address") << u"https://github.com/corvane/notch"_s << false;
        QTest::newRow("third part") << u"corvane/notch/actions"_s << false;
        QTest::newRow("two slashes") << u"corvane//notch"_s << false;
        QTest::newRow("empty owner") << u"/notch"_s << false;
        // Dots are fine within a name, but a part that is ".." is refused.
        QTest::newRow("dot part") << u"corvane/.."_s << false;
        QTest::newRow("other characters") << u"corvane/no tch"_s << false;
    }
    void repository()
    {
        QFETCH(QString, text);
        QFETCH(bool, savable);
        QCOMPARE(IntegrationsTexts::repositorySavable(text), savable);
        // The caption follows the same rule as the save check, so the hint and the button cannot
        // contradict each other.
        QCOMPARE(IntegrationsTexts::repositoryCaption(text),
                 savable ? u"Follow Actions runs for one repository. Your token needs access to its Actions."_s
                         : u"Use owner/repository, without a URL, query, or extra path."_s);
    }

    void gitLabHost_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("bare host") << u"gitlab.example.com"_s << true;
        // The scheme may be given in capitals, and one slash at the end does not count as a path.
        QTest::newRow("https in capitals with slash") << u"HTTPS://GitLab.Example.com/"_s << true;
        QTest::newRow("with port") << u"gitlab.example.com:8443"_s << true;
        // A bare host is accepted, but an explicit http scheme is not.
        QTest::newRow("plain http") << u"http://gitlab.example.com"_s << false;
        QTest::newRow("path") << u"gitlab.example.com/group"_s << false;
        // An entry may hold a host and a port; user names, paths, queries and fragments each make
        // it invalid.
        QTest::newRow("user") << u"https://me@gitlab.example.com"_s << false;
        QTest::newRow("query") << u"gitlab.example.com?x=1"_s << false;
        QTest::newRow("fragment") << u"gitlab.example.com#top"_s << false;
    }
    void gitLabHost()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(IntegrationsTexts::gitLabHostValid(text), valid);
        // An entry gets the caption asking for an HTTPS host exactly when it is invalid, so both
        // functions have to apply the same rule.
        QCOMPARE(IntegrationsTexts::gitLabHostCaption(text).startsWith("Enter an HTTPS host"_L1), !valid);
    }

    void deliveryHeader()
    {
        // An empty provider gives the general header; a given one gives the short "Account".
        QCOMPARE(IntegrationsTexts::deliveryHeader(QString()), u"Connect your delivery accounts"_s);
        QCOMPARE(IntegrationsTexts::deliveryHeader(u"gitlab"_s), u"Account"_s);
    }

    void mediaAndLyrics()
    {
        IntegrationsFixture fixture;
        // Before anything is set, the figures already give complete texts for the idle state, not
        // empty ones.
        QCOMPARE(fixture.figures.musicStatus(), u"Waiting for playback"_s);
        QVERIFY(!fixture.figures.mediaAvailable());
        QCOMPARE(fixture.figures.reloadTip(), u"Start playback first"_s);
        QCOMPARE(fixture.figures.lyricsStatus(), u"No synced lines"_s);
        QVERIFY(!fixture.figures.lyricsConnected());

        // A source without a title is not playing yet.
        MediaSnapshot media;
        media.source = PlayerSource::spotify;
        fixture.media.setMedia(media);
        QVERIFY(!fixture.figures.mediaAvailable());

        media.title = u"Song"_s;
        // The status shows the client's display name, not the source: the source is spotify while
        // the text says Firefox.
        media.clientDisplayName = u"Firefox"_s;
        fixture.media.setMedia(media);
        QCOMPARE(fixture.figures.musicStatus(), u"Connected \u00B7 Firefox"_s);
        QCOMPARE(fixture.figures.reloadTip(), u"Reload lyrics for current track"_s);

        // No singular form.
        fixture.lyrics.setLyrics({LyricLine{}});
        QCOMPARE(fixture.figures.lyricsStatus(), u"1 timed lines"_s);
        QVERIFY(fixture.figures.lyricsConnected());
    }

    void shortcutsFollowTheHotKeys()
    {
        IntegrationsFixture fixture;
        // Expected values come from the key combinations' own display text, so the test does not
        // fix how keys are spelled.
        QCOMPARE(fixture.figures.toggleShortcut(), KeyCombo::defaultToggle.displayString());
        QCOMPARE(fixture.figures.searchShortcut(), KeyCombo::defaultSearch.displayString());
        QSignalSpy changed(&fixture.figures, &IntegrationsFigures::changed);
        const KeyCombo remapped{40, KeyCombo::commandBit | KeyCombo::optionBit};
        fixture.hotKeys.setNotchToggleShortcut(remapped);
        // One remapped shortcut must give exactly one change signal. The spy was attached after
        // the fixture's setup, so the signals of that setup are not counted.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(fixture.figures.toggleShortcut(), remapped.displayString());
        // Without the hot keys' state the rows are empty.
        fixture.figures.setHotKeys(nullptr);
        QCOMPARE(fixture.figures.toggleShortcut(), QString());
    }

    void clickUpStatus_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<qsizetype>("tasks");
        QTest::addColumn<QString>("status");
        // Three tasks are present but no token is saved, so the status must go by the token and
        // not by leftover tasks.
        QTest::newRow("no token") << false << qsizetype(3) << u"Not connected"_s;
        // Only a count of one takes the singular; zero reads "0 open tasks".
        QTest::newRow("nothing loaded yet") << true << qsizetype(0) << u"0 open tasks"_s;
        QTest::newRow("one task") << true << qsizetype(1) << u"1 open task"_s;
        QTest::newRow("two tasks") << true << qsizetype(2) << u"2 open tasks"_s;
    }
    void clickUpStatus()
    {
        QFETCH(bool, connected);
        QFETCH(qsizetype, tasks);
        QFETCH(QString, status);
        IntegrationsFixture fixture;
        fixture.clickUp.setClickUpTokenSaved(connected);
        // This list constructor repeats one task the given number of times, since only the count
        // matters here.
        fixture.clickUp.setClickUpTasks(QList<ClickUpTask>(tasks, integrationsTask(u"A"_s, std::nullopt)));
        QCOMPARE(fixture.figures.clickUpStatus(), status);
    }

    void calendar_data()
    {
        QTest::addColumn<CalendarState>("calendar");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("symbol");
        const QString refresh = u"Refresh calendar"_s;
        QTest::newRow("event") << integrationsEvent(u"Work"_s) << u"Connected \u00B7 Work"_s << true << refresh
                               << u"arrow.clockwise"_s;
        // With an empty calendar name the separator and its trailing space stay, and the event
        // still counts as connected.
        QTest::newRow("event of a nameless calendar") << integrationsEvent(QString()) << u"Connected \u00B7 "_s << true
                                                      << refresh << u"arrow.clockwise"_s;
        // This is the only one of the listed states whose button offers to connect; even a denied
        // calendar shows the refresh button.
        QTest::newRow("not determined") << CalendarState{CalendarState::NotDetermined{}} << u"Not connected"_s << false
                                        << u"Connect Calendar"_s << u"link"_s;
        QTest::newRow("checking") << CalendarState{CalendarState::Checking{}} << u"Checking access"_s << false << refresh
                                  << u"arrow.clockwise"_s;
        QTest::newRow("denied") << CalendarState{CalendarState::Denied{}} << u"Permission required"_s << false << refresh
                                << u"arrow.clockwise"_s;
        // Access with nothing coming up is still a connection, unlike the checking and denied
        // states before it.
        QTest::newRow("clear") << CalendarState{CalendarState::Clear{}} << u"Connected \u00B7 no upcoming event"_s << true
                               << refresh << u"arrow.clockwise"_s;
    }
    void calendar()
    {
        QFETCH(CalendarState, calendar);
        IntegrationsFixture fixture;
        fixture.calendar.setCalendar(calendar);
        QTEST(fixture.figures.calendarStatus(), "status");
        QTEST(fixture.figures.calendarConnected(), "connected");
        QTEST(fixture.figures.calendarButtonTitle(), "button");
        QTEST(fixture.figures.calendarButtonSymbol(), "symbol");
    }

    void openTasks_data()
    {
        // Each entry is a task's due day relative to the fixed noon, and an entry without a value
        // is a task without a due date.
        QTest::addColumn<QList<std::optional<qint64>>>("dues");
        QTest::addColumn<QString>("text");
        QTest::addColumn<IntegrationsFigures::TasksTone>("tone");
        using Dues = QList<std::optional<qint64>>;
        QTest::newRow("none") << Dues{} << u"None"_s << IntegrationsFigures::PlainTasks;
        // Parentheses pick the constructor taking a count and a value, giving four tasks without
        // dates.
        QTest::newRow("four without dates") << Dues(4, std::nullopt) << u"4"_s << IntegrationsFigures::PlainTasks;
        // Five tasks: two due today, one in three days and two undated. The last three count only
        // towards the total of 5.
        QTest::newRow("two due today of five") << Dues{0, 0, 3, std::nullopt, std::nullopt} << u"5 \u00B7 2 due today"_s
                                               << IntegrationsFigures::TasksDueToday;
        // -1, -2 and -3 are overdue, 0 is today and 5 is later, hence 5, 3 and 1. Overdue decides
        // the tone even though a task is also due today.
        QTest::newRow("overdue and today") << Dues{-1, -2, -3, 0, 5} << u"5 \u00B7 3 overdue \u00B7 1 due today"_s
                                           << IntegrationsFigures::OverdueTasks;
    }
    void openTasks()
    {
        QFETCH(QList<std::optional<qint64>>, dues);
        IntegrationsFixture fixture;
        QList<ClickUpTask> tasks;
        for (const std::optional<qint64> &due : dues)
            tasks.append(integrationsTask(u"Alpha"_s, due));
        fixture.clickUp.setClickUpTasks(tasks);
        fixture.figures.setNow(integrationsNoon);
        QTEST(fixture.figures.openTasksText(), "text");
        QTEST(fixture.figures.openTasksTone(), "tone");
    }

    // Walks from two workspaces to one and then to none, checking how the row changes and that the
    // filter affects the count of open tasks.
    void workspaceFilterNarrowsTheSummary()
    {
        IntegrationsFixture fixture;
        fixture.clickUp.setClickUpTokenSaved(true);
        fixture.clickUp.setClickUpTasks({integrationsTask(u"Alpha"_s, std::nullopt), integrationsTask(u"Beta"_s, std::nullopt),
                                         integrationsTask(u"Beta"_s, std::nullopt)});
        // Tasks refer to a workspace by its name, not its id, so the names here must match those
        // of the tasks above.
        fixture.clickUp.setClickUpWorkspaces({{u"1"_s, u"Alpha"_s}, {u"2"_s, u"Beta"_s}});
        QCOMPARE(fixture.figures.workspaceMode(), IntegrationsFigures::WorkspacePicker);
        const QList<SettingsChoice> options = fixture.figures.workspaceOptions();
        // Two workspaces give three options, because the choice for all workspaces comes first.
        // Its value is empty, which stands for no filter.
        QCOMPARE(options.size(), 3);
        QCOMPARE(options.first(), (SettingsChoice{QString(), u"All workspaces"_s}));
        QCOMPARE(options.last(), (SettingsChoice{u"Beta"_s, u"Beta"_s}));
        fixture.figures.setNow(integrationsNoon);
        QCOMPARE(fixture.figures.openTasksText(), u"3"_s);
        // Two of the three tasks are in Beta, so the figure drops from 3 to 2 without the tasks
        // being set again.
        fixture.clickUp.setClickUpWorkspaceFilter(u"Beta"_s);
        QCOMPARE(fixture.figures.openTasksText(), u"2"_s);

        fixture.clickUp.setClickUpWorkspaces({{u"1"_s, u"Alpha"_s}});
        // With one workspace there is nothing to choose, so its name is shown in place of a
        // picker.
        QCOMPARE(fixture.figures.workspaceMode(), IntegrationsFigures::SingleWorkspace);
        QCOMPARE(fixture.figures.workspaceNames(), u"Alpha"_s);
        fixture.clickUp.setClickUpWorkspaces({});
        QCOMPARE(fixture.figures.workspaceMode(), IntegrationsFigures::NoWorkspaces);
    }

    void scopeShowsTheViewUntilItsNameIsKnown()
    {
        IntegrationsFixture fixture;
        fixture.clickUp.setClickUpWorkspaces({{u"1"_s, u"Alpha"_s}, {u"2"_s, u"Beta"_s}});
        QVERIFY(!fixture.figures.scoped());
        // A view id alone makes the figures scoped. Until the name is known the label falls back
        // to the id, so the row is never blank.
        fixture.clickUp.setClickUpViewID(u"6-901-2"_s);
        QVERIFY(fixture.figures.scoped());
        QCOMPARE(fixture.figures.scopeLabel(), u"6-901-2"_s);
        // Scoped: no workspace row.
        QCOMPARE(fixture.figures.workspaceMode(), IntegrationsFigures::NoWorkspaces);
        fixture.clickUp.setClickUpViewName(u"Sprint"_s);
        QCOMPARE(fixture.figures.scopeLabel(), u"Sprint"_s);
    }

    // The hint needs two conditions: a saved token, and the ClickUp module not being enabled. Each
    // is changed in turn.
    void moduleHintOnlyWhileConnected()
    {
        IntegrationsFixture fixture;
        QVERIFY(!fixture.figures.showsModuleHint());
        fixture.clickUp.setClickUpTokenSaved(true);
        QVERIFY(fixture.figures.showsModuleHint());
        // Sets the list of enabled modules through the catalogue's state, which the figures were
        // given, so the hint has to react to that state too.
        fixture.catalogue.state()->setEnabledModules({ModuleID::clickUp});
        QVERIFY(!fixture.figures.showsModuleHint());
    }

    void updatedTextAndElements()
    {
        IntegrationsFixture fixture;
        // Without a time of a last update the text is empty, not a time counted from some default
        // date.
        QCOMPARE(fixture.figures.updatedText(), QString());
        fixture.clickUp.setClickUpUpdatedAt(integrationsNoon.addSecs(-300));
        // The update lies 300 seconds, or five minutes, before this moment. Only the start of the
        // text is checked, so the wording of the age stays open.
        fixture.figures.setNow(integrationsNoon);
        QVERIFY(fixture.figures.updatedText().startsWith("Updated "_L1));
        // While syncing the text is empty even though an update time is still stored.
        fixture.clickUp.setClickUpSyncing(true);
        QCOMPARE(fixture.figures.updatedText(), QString());

        fixture.clickUp.setClickUpVisibleElements({ClickUpCardElement::openTile});
        const QList<ClickUpCardElementRow> elements = fixture.figures.elements();
        // All five elements are listed whether shown or not, and `on` tells them apart. With only
        // openTile visible, the row at index 2 is on and the one at index 0 is off.
        QCOMPARE(elements.size(), 5);
        QCOMPARE(elements.at(0).title, u"Overdue count"_s);
        QCOMPARE(elements.at(0).on, false);
        QCOMPARE(elements.at(2).element, u"openTile"_s);
        QCOMPARE(elements.at(2).on, true);
    }
};

} // namespace IntegrationsFiguresTest

QTEST_MAIN(IntegrationsFiguresTest::tst_IntegrationsFigures)
#include "tst_IntegrationsFigures.moc"
