/*
 * Checks the ClickUp band's and browser's facts, which ClickUpBandLogic works out from a state, a
 * moment and a time zone. Most tests build a ClickUpState from short rows through
 * WorkCardsFixtures, call band(), browse() or taskRow(), and flatten one field of the result into
 * a list of strings to compare. Moment and zone are passed in, so due days come out the same on
 * any machine. Two further tests drive the view models that wrap this logic, to see that they
 * follow changes of their state and filters.
 */
#include "CorvanePanelUI/Bands/ClickUp/ClickUpBandLogic.h"
#include "CorvanePanelUI/Bands/ClickUp/ClickUpBandModel.h"
#include "CorvanePanelUI/Bands/ClickUp/ClickUpBrowserModel.h"
#include "CorvaneSharedUI/Colors/SystemColor.h"
#include "CorvanePanelUI/Bands/BandViewLogic.h"

#include "WorkCardsFixtures.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ClickUpBandLogicTest {

namespace {

// Day borders are taken in this zone. With the fixed moment at noon UTC, a task due in 11.5 hours
// is due today and one due in 12.5 hours tomorrow; another zone would move tasks between the
// tiles.
const QTimeZone clickUpZone = QTimeZone::utc();

/// A connected, loaded band state over `rows` (see WorkCardsFixtures::task).
std::unique_ptr<ClickUpState> loaded(const QVariantList &rows)
{
    // A state counts as loaded here through its update time, which is why it is set even when
    // `rows` is empty. Tests of the never loaded case build a bare ClickUpState instead.
    auto state = std::make_unique<ClickUpState>();
    state->setClickUpTokenSaved(true);
    // Ten minutes before noon, the 11:50 that the band's tooltip reports.
    state->setClickUpUpdatedAt(WorkCardsFixtures::now().addSecs(-600));
    // The fixture returns a QVariant for QML's sake; value() takes the typed list out again.
    state->setClickUpTasks(WorkCardsFixtures::tasks(rows).value<QList<ClickUpTask>>());
    return state;
}

// Reads one string member of every item, in order, so that a single comparison covers both the
// values and the sorting.
template <typename Item>
QStringList texts(const QList<Item> &items, QString Item::*field)
{
    QStringList found;
    for (const Item &item : items)
        found.append(item.*field);
    return found;
}

/// The name of a tint as the band draws it: a named colour, "secondary" (the secondary text
/// colour) or the colour's own name for any other.
QString tintName(const QColor &tint)
{
    // Compared first and exactly, including the alpha of 0.55, so the band must use this very
    // colour to be called "secondary".
    if (tint == QColor::fromRgbF(1, 1, 1, 0.55))
        return u"secondary"_s;
    // The names stand for the dark scheme's shades. A light shade that differs would match none of
    // them and fall through to the hex name.
    const std::pair<const char *, SystemColor> named[] = {{"red", SystemColor::red},   {"orange", SystemColor::orange},
                                                          {"yellow", SystemColor::yellow}, {"blue", SystemColor::blue},
                                                          {"gray", SystemColor::gray}, {"purple", SystemColor::purple}};
    for (const auto &[name, color] : named) {
        if (tint == SystemColors::color(color, ColorScheme::dark))
            return QString::fromLatin1(name);
    }
    // An unexpected colour comes back as #AARRGGBB, so a failed comparison shows which colour was
    // drawn.
    return tint.name(QColor::HexArgb);
}

// Like texts(), but for a colour member, with each colour turned into its readable name.
template <typename Item>
QStringList tints(const QList<Item> &items, QColor Item::*field)
{
    QStringList found;
    for (const Item &item : items)
        found.append(tintName(item.*field));
    return found;
}

QVariantMap row(const QString &name, const QVariantMap &more = {})
{
    // The name goes in last, so it replaces any "name" already in `more`.
    QVariantMap fields = more;
    fields.insert(u"name"_s, name);
    return fields;
}

} // namespace

// QTest runs each private slot as a test; a slot ending in _data fills the table for its partner,
// which then runs once per row. Columns are fetched by name and type, so a changed column must be
// changed in both.
class tst_ClickUpBandLogic : public QObject
{
    Q_OBJECT

private slots:
    // Status word and content by the model's situation, in the order the band decides them.
    void statusAndContent_data()
    {
        QTest::addColumn<bool>("token");
        QTest::addColumn<bool>("syncing");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("everLoaded");
        QTest::addColumn<ClickUpBandFacts::Status>("status");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<ClickUpBandFacts::Content>("content");
        QTest::addColumn<QString>("tooltip");
        using Status = ClickUpBandFacts::Status;
        using Content = ClickUpBandFacts::Content;
        // The word and the content are decided separately. The last row shows it: a running sync
        // sets the word to SYNCING although, without a token, the content stays the connect
        // button.
        QTest::newRow("no token") << false << false << false << false << Status::Connect << u"CONNECT"_s
                                  << Content::ConnectButton << u"Connect an account in Integrations"_s;
        QTest::newRow("first load") << true << true << false << false << Status::Syncing << u"SYNCING"_s
                                    << Content::Data << u"Connect an account in Integrations"_s;
        // A failure replaces the content only when nothing was ever loaded. In "later refresh
        // failed" the same error changes the word and the tooltip, but the old data stays on view.
        QTest::newRow("first load failed") << true << false << true << false << Status::Attention << u"ATTENTION"_s
                                           << Content::LoadError << u"ClickUp unavailable."_s;
        QTest::newRow("loaded") << true << false << false << true << Status::Live << u"LIVE"_s << Content::Data
                                << u"Updated 11:50 AM"_s;
        QTest::newRow("later refresh failed") << true << false << true << true << Status::Attention << u"ATTENTION"_s
                                              << Content::Data << u"ClickUp unavailable."_s;
        QTest::newRow("syncing beats no token") << false << true << false << false << Status::Syncing << u"SYNCING"_s
                                                << Content::ConnectButton << u"Connect an account in Integrations"_s;
    }
    void statusAndContent()
    {
        QFETCH(bool, token);
        QFETCH(bool, syncing);
        QFETCH(bool, failed);
        QFETCH(bool, everLoaded);
        // The expected "11:50 AM" needs an English 12-hour clock. The default locale holds for the
        // whole process, so it also stays set for the slots that run later.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ClickUpState state;
        state.setClickUpTokenSaved(token);
        state.setClickUpSyncing(syncing);
        // Error and update time are left untouched when their flag is off, so the state keeps the
        // values it was created with.
        if (failed)
            state.setClickUpError(u"ClickUp unavailable."_s);
        if (everLoaded)
            state.setClickUpUpdatedAt(WorkCardsFixtures::now().addSecs(-600));
        const ClickUpBandFacts band = ClickUpBandLogic::band(state, WorkCardsFixtures::now(), clickUpZone);
        QTEST(band.status, "status");
        QTEST(band.statusText, "statusText");
        QTEST(band.content, "content");
        QTEST(band.tooltip, "tooltip");
    }

    // The tiles count by due day: earlier today is due today, yesterday is overdue, undated
    // only open; a count of 1 turns the tile red or orange.
    void tilesCountByDay_data()
    {
        QTest::addColumn<QVariantList>("rows");
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QStringList>("tints");
        QTest::newRow("none") << QVariantList{} << QStringList{u"0"_s, u"0"_s, u"0"_s}
                              << QStringList{u"purple"_s, u"purple"_s, u"purple"_s};
        // Around noon on 2 March, -3 is 09:00 today, -24 is noon yesterday, and 11.5 is 23:30
        // today. That makes 1 overdue and 2 due today; the undated task adds only to the 4 open
        // ones.
        QTest::newRow("mixed") << QVariantList{row(u"a"_s, {{u"dueInHours"_s, -3}}), row(u"b"_s, {{u"dueInHours"_s, -24}}),
                                               row(u"c"_s), row(u"d"_s, {{u"dueInHours"_s, 11.5}})}
                               << QStringList{u"1"_s, u"2"_s, u"4"_s} << QStringList{u"red"_s, u"orange"_s, u"purple"_s};
        // 12.5 hours from noon is 00:30 the next day: half an hour past midnight takes the task
        // out of the today tile, and both zero counts stay purple.
        QTest::newRow("tomorrow") << QVariantList{row(u"a"_s, {{u"dueInHours"_s, 12.5}})}
                                  << QStringList{u"0"_s, u"0"_s, u"1"_s} << QStringList{u"purple"_s, u"purple"_s, u"purple"_s};
    }
    void tilesCountByDay()
    {
        QFETCH(QVariantList, rows);
        const auto state = loaded(rows);
        const QList<ClickUpBandTile> tiles = ClickUpBandLogic::band(*state, WorkCardsFixtures::now(), clickUpZone).tiles;
        QTEST(texts(tiles, &ClickUpBandTile::countText), "counts");
        QTEST(tints(tiles, &ClickUpBandTile::tint), "tints");
        // Each tile carries the due filter it stands for. The values are those browse() takes, and
        // the third is empty, which there means no filter by date.
        QCOMPARE(texts(tiles, &ClickUpBandTile::due), (QStringList{u"overdue"_s, u"today"_s, QString()}));
    }

    void neverLoadedTilesShowADash()
    {
        // No update time is set, so the band can't know any counts although a token is saved and a
        // sync is running.
        ClickUpState state;
        state.setClickUpTokenSaved(true);
        state.setClickUpSyncing(true);
        const ClickUpBandFacts band = ClickUpBandLogic::band(state, WorkCardsFixtures::now(), clickUpZone);
        const QList<ClickUpBandTile> tiles = band.tiles;
        // An en dash stands for "not known yet"; a "0" would claim that there are no tasks. For
        // the same reason the line below is NoLine and not AllClear.
        QCOMPARE(texts(tiles, &ClickUpBandTile::countText), (QStringList{u"\u2013"_s, u"\u2013"_s, u"\u2013"_s}));
        QCOMPARE(texts(tiles, &ClickUpBandTile::accessible).first(), u"Overdue: not loaded"_s);
        QCOMPARE(band.line, ClickUpBandFacts::Line::NoLine);
    }

    // The line under the tiles: the two most pressing tasks, all clear, the workspace, nothing.
    void lineBelowTiles_data()
    {
        QTest::addColumn<QVariantList>("rows");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("workspaces");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<ClickUpBandFacts::Line>("line");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("workspaceText");
        using Line = ClickUpBandFacts::Line;
        // The due time outranks the priority, and the priority breaks ties. Both "soon" tasks are
        // due at 14:00, so urgent comes before low, and "undated urgent" loses its place to "soon
        // low" because it has no date. The upper-case URGENT must be understood like the
        // lower-case word.
        const QVariantList three{row(u"later"_s, {{u"dueInHours"_s, 48}}), row(u"undated urgent"_s, {{u"priority"_s, u"urgent"_s}}),
                                 row(u"soon low"_s, {{u"dueInHours"_s, 2}, {u"priority"_s, u"low"_s}}),
                                 row(u"soon urgent"_s, {{u"dueInHours"_s, 2}, {u"priority"_s, u"URGENT"_s}})};
        QTest::newRow("two rows in order") << three << QStringList{} << QStringList{u"A"_s, u"B"_s} << QString()
                                           << Line::TaskRows << QStringList{u"soon urgent"_s, u"soon low"_s} << u"All workspaces"_s;
        // A single task gives a single row, even without a due date.
        QTest::newRow("one row") << QVariantList{three[1]} << QStringList{} << QStringList{} << QString() << Line::TaskRows
                                 << QStringList{u"undated urgent"_s} << u"All workspaces"_s;
        // With nothing to list, "all clear" takes the line although two workspaces could have been
        // named there.
        QTest::newRow("all clear beats workspace") << QVariantList{} << QStringList{} << QStringList{u"A"_s, u"B"_s}
                                                   << QString() << Line::AllClear << QStringList{} << u"All workspaces"_s;
        // Hiding the next-up element frees the line for the workspace, which shows the filter's
        // name. The row after this one has just one workspace, so there is nothing to tell apart
        // and the line stays empty.
        QTest::newRow("workspace when rows hidden") << three << QStringList{u"nextUpTask"_s} << QStringList{u"A"_s, u"B"_s}
                                                    << u"B"_s << Line::WorkspaceLine << QStringList{} << u"B"_s;
        QTest::newRow("one workspace shows nothing") << three << QStringList{u"nextUpTask"_s} << QStringList{u"A"_s}
                                                     << QString() << Line::NoLine << QStringList{} << u"All workspaces"_s;
    }
    void lineBelowTiles()
    {
        QFETCH(QVariantList, rows);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, workspaces);
        QFETCH(QString, filter);
        const auto state = loaded(rows);
        QSet<ClickUpCardElement> shown = state->clickUpVisibleElements();
        // The result of fromRaw is dereferenced unchecked, so the names in `hidden` must be raw
        // values of ClickUpCardElement. Starting from the state's own set keeps all other elements
        // shown.
        for (const QString &element : hidden)
            shown.remove(*fromRaw<ClickUpCardElement>(element));
        state->setClickUpVisibleElements(shown);
        state->setClickUpWorkspaces(WorkCardsFixtures::workspaces(workspaces).value<QList<ClickUpWorkspace>>());
        // An empty filter stands for all workspaces, and the band words it as "All workspaces".
        state->setClickUpWorkspaceFilter(filter);
        const ClickUpBandFacts band = ClickUpBandLogic::band(*state, WorkCardsFixtures::now(), clickUpZone);
        QTEST(band.line, "line");
        QTEST(texts(band.rows, &ClickUpBandTask::name), "names");
        QTEST(band.workspaceText, "workspaceText");
    }

    // The rows the band shows are the ones its deck row holds: one under the tiles at the
    // deck's height, two without tiles or in a taller band, never more than two.
    void rowsFitTheBandsHeight_data()
    {
        QTest::addColumn<qreal>("height");
        QTest::addColumn<bool>("tiles");
        QTest::addColumn<QStringList>("names");
        // Asked from the band layout rather than written as a number, so these rows follow the
        // deck's real height. If that height grows enough for a second row under the tiles, the
        // first expectation has to change.
        const qreal deckHeight = BandViewLogic::height(ModuleID::clickUp, std::nullopt, false, false);
        QTest::newRow("deck row with tiles") << deckHeight << true << QStringList{u"soon urgent"_s};
        QTest::newRow("deck row without tiles") << deckHeight << false << QStringList{u"soon urgent"_s, u"soon low"_s};
        // With tiles shown, 140 is the smallest height that holds two rows; the next row of the
        // table pins the other side of the border, where 139 holds one.
        QTest::newRow("taller band with tiles") << qreal(140) << true << QStringList{u"soon urgent"_s, u"soon low"_s};
        QTest::newRow("one point short of two rows") << qreal(139) << true << QStringList{u"soon urgent"_s};
        // Three tasks are loaded and 400 would hold them all, so only the cap of two can drop
        // "later".
        QTest::newRow("never more than two") << qreal(400) << false << QStringList{u"soon urgent"_s, u"soon low"_s};
        // At 80 the tiles leave no space, and the list is empty rather than cut off in the middle
        // of a row.
        QTest::newRow("no room under the tiles") << qreal(80) << true << QStringList{};
    }
    void rowsFitTheBandsHeight()
    {
        QFETCH(qreal, height);
        QFETCH(bool, tiles);
        const auto state = loaded({row(u"later"_s, {{u"dueInHours"_s, 48}}),
                                   row(u"soon low"_s, {{u"dueInHours"_s, 2}, {u"priority"_s, u"low"_s}}),
                                   row(u"soon urgent"_s, {{u"dueInHours"_s, 2}, {u"priority"_s, u"urgent"_s}})});
        // Showing only the next-up element removes the tiles and leaves their space to the rows.
        if (!tiles)
            state->setClickUpVisibleElements({ClickUpCardElement::nextUpTask});
        // The height is the optional last argument; the other tests leave it out and get the rows
        // without naming one.
        const ClickUpBandFacts band = ClickUpBandLogic::band(*state, WorkCardsFixtures::now(), clickUpZone, height);
        QCOMPARE(band.tiles.isEmpty(), !tiles);
        QTEST(texts(band.rows, &ClickUpBandTask::name), "names");
    }

    void hiddenElementsLeaveOnlyTheHeader()
    {
        // One open task is loaded, so the missing line comes from the hidden elements and not from
        // an empty list.
        const auto state = loaded({row(u"a"_s)});
        state->setClickUpVisibleElements({});
        const ClickUpBandFacts band = ClickUpBandLogic::band(*state, WorkCardsFixtures::now(), clickUpZone);
        QCOMPARE(band.tiles.size(), 0);
        QCOMPARE(band.line, ClickUpBandFacts::Line::NoLine);
    }

    void savedViewCallsTheThirdTileTasks()
    {
        // The title depends on the view id alone here; no task is loaded.
        const auto state = loaded({});
        state->setClickUpViewID(u"8abc"_s);
        const QList<ClickUpBandTile> tiles = ClickUpBandLogic::band(*state, WorkCardsFixtures::now(), clickUpZone).tiles;
        QCOMPARE(tiles.last().title, u"Tasks"_s);
    }

    // The compact row's flag, pill and texts.
    void taskRowTexts_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("flagTint");
        QTest::addColumn<QString>("flagTooltip");
        QTest::addColumn<QString>("dueTint");
        QTest::addColumn<QString>("accessible");
        // Due at 09:00 today: the hour has passed, yet the tint is orange, because red is kept for
        // earlier days. The accessible text joins name, list and due time.
        QTest::newRow("urgent, earlier today") << row(u"Ship"_s, {{u"priority"_s, u"urgent"_s}, {u"dueInHours"_s, -3}, {u"list"_s, u"Sprint"_s}})
                                               << u"flag.fill"_s << u"red"_s << u"Urgent priority"_s << u"orange"_s
                                               << u"Ship, Sprint, 3 hours ago"_s;
        // An unknown priority gets the outlined flag and plain tint of no priority at all, but its
        // own words survive, capitalised, in the tooltip.
        QTest::newRow("unknown priority, yesterday") << row(u"Fix"_s, {{u"priority"_s, u"someday soon"_s}, {u"dueInHours"_s, -24}})
                                                     << u"flag"_s << u"secondary"_s << u"Someday Soon priority"_s << u"red"_s
                                                     << u"Fix, yesterday"_s;
        // Missing parts are left out of the accessible text along with their commas, so only the
        // name remains.
        QTest::newRow("no priority, no date") << row(u"Read"_s) << u"flag"_s << u"secondary"_s << u"No priority"_s
                                              << u"secondary"_s << u"Read"_s;
        QTest::newRow("low, tomorrow") << row(u"Plan"_s, {{u"priority"_s, u"low"_s}, {u"dueInHours"_s, 24}})
                                       << u"flag.fill"_s << u"gray"_s << u"Low priority"_s << u"secondary"_s << u"Plan, tomorrow"_s;
    }
    void taskRowTexts()
    {
        QFETCH(QVariantMap, fields);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // This local `row` hides the helper row() for the rest of the function.
        const ClickUpBandTask row = ClickUpBandLogic::taskRow(WorkCardsFixtures::task(fields), WorkCardsFixtures::now(), clickUpZone);
        QTEST(row.flagSymbol, "flag");
        QTEST(tintName(row.flagTint), "flagTint");
        QTEST(row.flagTooltip, "flagTooltip");
        QTEST(tintName(row.dueTint), "dueTint");
        QTEST(row.accessible, "accessible");
        QCOMPARE(row.tooltip, u"Open in ClickUp: "_s + fields.value(u"name"_s).toString());
    }

    // The browser's filters, sort and footer.
    void browserFiltersAndSorts_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("priority");
        QTest::addColumn<bool>("priorityFirst");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("footer");
        // For the priority column -1 means any. By date the order is 1 March 06:00, today 13:00, 5
        // March 12:00, then the undated tasks, where urgent comes before the unknown "whenever".
        QTest::newRow("all by due") << QString() << QString() << QString() << -1 << false
                                    << QStringList{u"late"_s, u"today high"_s, u"week"_s, u"undated urgent"_s, u"odd"_s} << u"5 of 5 tasks"_s;
        // Now the date only breaks ties: "late" has no priority and "odd" an unknown one, and they
        // rank alike, so the dated task comes first.
        QTest::newRow("priority first") << QString() << QString() << QString() << -1 << true
                                        << QStringList{u"undated urgent"_s, u"today high"_s, u"week"_s, u"late"_s, u"odd"_s} << u"5 of 5 tasks"_s;
        // The query is trimmed and compared without case, so "  abc " finds the tag "ABC-Team".
        // The next row does the same with an id.
        QTest::newRow("tag ignoring case") << u"  abc "_s << QString() << QString() << -1 << false << QStringList{u"week"_s} << u"1 of 5 tasks"_s;
        QTest::newRow("id") << u"T-9"_s << QString() << QString() << -1 << false << QStringList{u"late"_s} << u"1 of 5 tasks"_s;
        // Neither the overdue task nor the one due at 13:00 today counts as this week; only the
        // one three days ahead does.
        QTest::newRow("this week") << QString() << u"week"_s << QString() << -1 << false << QStringList{u"week"_s} << u"1 of 5 tasks"_s;
        QTest::newRow("no due date") << QString() << u"none"_s << QString() << -1 << false
                                     << QStringList{u"undated urgent"_s, u"odd"_s} << u"2 of 5 tasks"_s;
        // Choice 4 gathers tasks with no priority as well as those whose priority isn't known, so
        // none becomes unreachable through the filter.
        QTest::newRow("unset catches unknown") << QString() << QString() << QString() << 4 << false
                                               << QStringList{u"late"_s, u"odd"_s} << u"2 of 5 tasks"_s;
        // Unlike the query, the status is compared with case: "today high" has the status "done"
        // and is left out.
        QTest::newRow("status exact") << QString() << QString() << u"Done"_s << -1 << false << QStringList{u"odd"_s} << u"1 of 5 tasks"_s;
    }
    void browserFiltersAndSorts()
    {
        QFETCH(QString, query);
        QFETCH(QString, due);
        QFETCH(QString, status);
        QFETCH(int, priority);
        QFETCH(bool, priorityFirst);
        // The rows are given in exactly the reverse of their order by due date, so a missing sort
        // can't pass unnoticed.
        const auto state = loaded({row(u"odd"_s, {{u"priority"_s, u"whenever"_s}, {u"status"_s, u"Done"_s}}),
                                   row(u"undated urgent"_s, {{u"priority"_s, u"urgent"_s}}),
                                   row(u"week"_s, {{u"dueInHours"_s, 72}, {u"priority"_s, u"normal"_s}, {u"tags"_s, QStringList{u"ABC-Team"_s}}}),
                                   row(u"today high"_s, {{u"dueInHours"_s, 1}, {u"priority"_s, u"high"_s}, {u"status"_s, u"done"_s}}),
                                   row(u"late"_s, {{u"id"_s, u"t-9"_s}, {u"dueInHours"_s, -30}})});
        const ClickUpBrowserFacts view = ClickUpBandLogic::browse(*state, query, due, status, priority, priorityFirst,
                                                                  WorkCardsFixtures::now(), clickUpZone);
        QTEST(texts(view.rows, &ClickUpBrowserEntry::name), "names");
        QTEST(view.footer, "footer");
    }

    void browserStatusesWorkspacesAndEmptyState()
    {
        const auto state = loaded({row(u"a"_s, {{u"status"_s, u"in progress"_s}, {u"workspace"_s, u"A"_s}}),
                                   row(u"b"_s, {{u"status"_s, u"IN PROGRESS"_s}, {u"workspace"_s, u"A"_s}}),
                                   row(u"c"_s, {{u"status"_s, u"Open"_s}, {u"workspace"_s, u"B"_s}})});
        state->setClickUpWorkspaces(WorkCardsFixtures::workspaces({u"A"_s, u"B"_s}).value<QList<ClickUpWorkspace>>());
        state->setClickUpWorkspaceFilter(u"A"_s);
        ClickUpBrowserFacts view = ClickUpBandLogic::browse(*state, u"zzz"_s, QString(), QString(), -1, false,
                                                            WorkCardsFixtures::now(), clickUpZone);
        // Statuses that differ in case stay separate choices even though their labels read the
        // same, because the filter compares them exactly. "Open" is missing: its only task belongs
        // to workspace B, which the filter excludes.
        QCOMPARE(texts(view.statuses, &SettingsChoice::label),
                 (QStringList{u"All statuses"_s, u"In Progress"_s, u"In Progress"_s}));
        QCOMPARE(texts(view.statuses, &SettingsChoice::value),
                 (QStringList{QString(), u"IN PROGRESS"_s, u"in progress"_s}));
        // The workspace is still shown while the filter narrows the list to one of the two.
        QVERIFY(view.showsWorkspace);
        QCOMPARE(view.listState, ClickUpBrowserFacts::ListState::Empty);
        QCOMPARE(view.emptyButton, ClickUpBrowserFacts::EmptyButton::ClearFilters);
        QCOMPARE(view.emptyButtonText, u"Clear filters"_s);
        // The total counts the tasks left by the workspace filter, 2 of the 3, before query and
        // other filters apply.
        QCOMPARE(view.footer, u"0 of 2 tasks"_s);

        // The tasks stay in the state; losing the token alone changes the empty view's title and
        // button and switches refresh off.
        state->setClickUpTokenSaved(false);
        view = ClickUpBandLogic::browse(*state, QString(), QString(), QString(), -1, false, WorkCardsFixtures::now(), clickUpZone);
        QCOMPARE(view.emptyTitle, u"Connect ClickUp in Integrations"_s);
        QCOMPARE(view.emptyButton, ClickUpBrowserFacts::EmptyButton::OpenIntegrations);
        QVERIFY(!view.refreshEnabled);
    }

    // The browser's rows tint their priority: urgent red, high orange, normal blue, the rest
    // in the secondary colour.
    void browserPriorityTints()
    {
        // Sorting by priority puts the rows in the order of the expected list. Low is "secondary"
        // here, whereas the compact row's flag draws it gray.
        const auto state = loaded({row(u"u"_s, {{u"priority"_s, u"urgent"_s}}), row(u"h"_s, {{u"priority"_s, u"high"_s}}),
                                   row(u"n"_s, {{u"priority"_s, u"normal"_s}}), row(u"l"_s, {{u"priority"_s, u"low"_s}}),
                                   row(u"x"_s)});
        const ClickUpBrowserFacts view = ClickUpBandLogic::browse(*state, QString(), QString(), QString(), -1, true,
                                                                  WorkCardsFixtures::now(), clickUpZone);
        QCOMPARE(tints(view.rows, &ClickUpBrowserEntry::priorityTint),
                 (QStringList{u"red"_s, u"orange"_s, u"blue"_s, u"secondary"_s, u"secondary"_s}));
    }

    // The view models follow their state: a change of the tasks, of the connection or of a
    // filter is worked out again and announced, and without a state they show nothing.
    void bandModelFollowsItsState()
    {
        const auto state = loaded({row(u"late"_s, {{u"dueInHours"_s, -30}})});
        // The model gets a bare pointer to the state. Declared after it, the model is destroyed
        // first and never outlives what it points to.
        ClickUpBandModel model;
        model.setZone(clickUpZone);
        model.setNow(WorkCardsFixtures::now());
        // Zone and moment are set before the spy is attached, so the count below belongs to
        // setState() alone.
        QCOMPARE(model.facts(), ClickUpBandFacts());
        QSignalSpy changed(&model, &FollowingViewModel::changed);
        model.setState(state.get());
        QCOMPARE(changed.count(), 1);
        // The model must add nothing of its own: its facts equal a direct call with the same
        // state, moment and zone.
        QCOMPARE(model.facts(), ClickUpBandLogic::band(*state, WorkCardsFixtures::now(), clickUpZone));
        QCOMPARE(model.facts().tiles.first().countText, u"1"_s);
        state->setClickUpTasks(WorkCardsFixtures::tasks({row(u"a"_s, {{u"dueInHours"_s, -30}}), row(u"b"_s, {{u"dueInHours"_s, -40}})})
                                   .value<QList<ClickUpTask>>());
        QCOMPARE(model.facts().tiles.first().countText, u"2"_s);
        state->setClickUpTokenSaved(false);
        QCOMPARE(model.facts().status, ClickUpBandFacts::Status::Connect);
        // One announcement each for the state, the tasks and the token. More are allowed, since
        // one change may be announced more than once.
        QVERIFY(changed.count() >= 3);
        // Letting go of the state must clear the facts as well, not leave the last ones standing.
        model.setState(nullptr);
        QCOMPARE(model.facts(), ClickUpBandFacts());
    }

    void browserModelFollowsItsFilters()
    {
        const auto state = loaded({row(u"late"_s, {{u"dueInHours"_s, -30}}), row(u"undated"_s)});
        ClickUpBrowserModel model;
        model.setZone(clickUpZone);
        model.setNow(WorkCardsFixtures::now());
        model.setState(state.get());
        QCOMPARE(model.facts().footer, u"2 of 2 tasks"_s);
        model.setDueFilter(u"overdue"_s);
        QCOMPARE(model.facts().footer, u"1 of 2 tasks"_s);
        // The due filter is still on; both conditions apply together until they are cleared below.
        model.setQuery(u"zzz"_s);
        QCOMPARE(model.facts().listState, ClickUpBrowserFacts::ListState::Empty);
        model.setQuery(QString());
        model.setDueFilter(QString());
        // Neither task has a priority, so the choice for unset priorities keeps both.
        model.setPriorityFilter(4);
        QCOMPARE(model.facts().footer, u"2 of 2 tasks"_s);
        // Filters stay set while the tasks change underneath, and the footer follows without
        // another call to the model.
        state->setClickUpTasks({});
        QCOMPARE(model.facts().footer, u"0 of 0 tasks"_s);
        QCOMPARE(texts(model.dueChoices(), &SettingsChoice::label).first(), u"Any date"_s);
        // The first choice carries the same -1 that browse() takes as "any priority".
        QCOMPARE(model.priorityChoices().first().value, QVariant(-1));
    }

    void duration_data()
    {
        QTest::addColumn<double>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << u"0m"_s;
        QTest::newRow("minutes") << 25.0 * 60000 << u"25m"_s;
        // 65 minutes split into 1 hour and 5 minutes. A zero part is dropped in "2h", but a
        // duration of zero still reads "0m", so the text is never empty.
        QTest::newRow("hours and minutes") << 65.0 * 60000 << u"1h 5m"_s;
        QTest::newRow("whole hours") << 120.0 * 60000 << u"2h"_s;
        QTest::newRow("negative") << -1.0 << u"Unavailable"_s;
        // NaN compares false with every number, so a test for negative values alone would let it
        // through; infinity likewise needs a check of its own.
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << u"Unavailable"_s;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << u"Unavailable"_s;
    }
    void duration()
    {
        QFETCH(double, ms);
        QTEST(ClickUpBandLogic::duration(ms), "text");
    }
};

} // namespace ClickUpBandLogicTest

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included here,
// after the class.
QTEST_MAIN(ClickUpBandLogicTest::tst_ClickUpBandLogic)
#include "tst_ClickUpBandLogic.moc"
