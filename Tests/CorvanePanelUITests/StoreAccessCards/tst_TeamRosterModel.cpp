// The roster's rows, pickers and empty states from the rosters the model holds: the store
// choice, the filter and the search over names, addresses and readable roles.
#include "CorvanePanelUI/Cards/Stores/TeamRosterModel.h"
#include "CorvaneFeatures/Stores/StoresState.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace TeamRosterModelTest {

namespace {

// Pia is the special case here: her name is her address, so her row hides the address, and she is
// both an admin and pending, so two filters must find her.
TeamRoster rosterLogicAppStore()
{
    return TeamRoster({
        TeamMember{u"Ada Admin"_s, u"ada@example.com"_s, {u"ADMIN"_s}, true, false},
        TeamMember{u"Ben Builder"_s, u"ben@example.com"_s, {u"DEVELOPER"_s}, false, false},
        TeamMember{u"pia@example.com"_s, u"pia@example.com"_s, {u"ADMIN"_s}, true, true},
    });
}

// Cleo's role code differs from its readable form, which lets a search tell the two apart. Dan has
// no roles at all, so his role text is empty and his spoken name has one part fewer.
TeamRoster rosterLogicPlay()
{
    return TeamRoster({
        TeamMember{u"Cleo Console"_s, u"cleo@play.example"_s, {u"CAN_MANAGE_PERMISSIONS_GLOBAL"_s}, true, false},
        TeamMember{u"Dan Draft"_s, u"dan@play.example"_s, {}, false, true},
    });
}

} // namespace

using Empty = TeamRosterModel::Empty;

class tst_TeamRosterModel : public QObject
{
    Q_OBJECT

private slots:
    // Each column name is looked up again by QFETCH or QTEST in rows(), so a renamed column must
    // be renamed there too.
    void rows_data()
    {
        QTest::addColumn<bool>("appStore");
        QTest::addColumn<bool>("play");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("emails");
        QTest::addColumn<TeamRosterModel::Empty>("empty");
        QTest::addColumn<bool>("picker");
        // The order matters, since the lists are compared element by element: App Store members
        // first, then Google Play, each in roster order. The row "store chosen" relies on this
        // when mid(0, 3) takes the three App Store addresses.
        const QStringList everyone{u"ada@example.com"_s, u"ben@example.com"_s, u"pia@example.com"_s,
                                   u"cleo@play.example"_s, u"dan@play.example"_s};
        QTest::newRow("neither roster loaded") << false << false << u""_s << u"all"_s << u""_s << QStringList()
                                               << Empty::Filter << false;
        QTest::newRow("only Google Play loaded") << false << true << u""_s << u"all"_s << u""_s
                                                 << QStringList{u"cleo@play.example"_s, u"dan@play.example"_s} << Empty::None << false;
        QTest::newRow("spaces and tabs only are no query") << true << true << u""_s << u"all"_s << u"  \t "_s << everyone
                                                           << Empty::None << true;
        // Cleo's role reads "Manage Permissions", so the lower-case query matches the readable
        // text whatever its capitals.
        QTest::newRow("readable role found") << true << true << u""_s << u"all"_s << u"permissions"_s
                                             << QStringList{u"cleo@play.example"_s} << Empty::None << true;
        // GLOBAL stands in Cleo's role code but in no name, address or readable role, so a match
        // here would mean that raw codes are searched.
        QTest::newRow("raw role code not found") << true << true << u""_s << u"all"_s << u"GLOBAL"_s << QStringList()
                                                 << Empty::Search << true;
        QTest::newRow("capitals find a lower-case address") << true << true << u""_s << u"all"_s << u"BEN@EX"_s
                                                            << QStringList{u"ben@example.com"_s} << Empty::None << true;
        QTest::newRow("pending admin among admins") << true << false << u""_s << u"admins"_s << u""_s
                                                    << QStringList{u"ada@example.com"_s, u"pia@example.com"_s} << Empty::None
                                                    << false;
        QTest::newRow("pending admin among pending") << true << false << u""_s << u"pending"_s << u""_s
                                                     << QStringList{u"pia@example.com"_s} << Empty::None << false;
        // Both Google Play addresses match and no App Store one does. The picker stays, because it
        // depends on the rosters loaded and not on the rows left.
        QTest::newRow("only the matching store's section") << true << true << u""_s << u"all"_s << u"play.example"_s
                                                           << QStringList{u"cleo@play.example"_s, u"dan@play.example"_s}
                                                           << Empty::None << true;
        QTest::newRow("store chosen") << true << true << u"appStore"_s << u"all"_s << u""_s << everyone.mid(0, 3) << Empty::None
                                      << true;
        // The chosen store is kept although it has no roster: rows() still expects store index 1,
        // with no rows and no picker to change it.
        QTest::newRow("opened on a store not loaded") << false << true << u"appStore"_s << u"all"_s << u""_s
                                                      << QStringList() << Empty::Filter << false;
        // Cleo is in the roster but not pending, so filter and query together leave nobody. With a
        // query typed, the empty state is Search and not Filter.
        QTest::newRow("typed query finds no one pending") << false << true << u""_s << u"pending"_s << u"Cleo"_s
                                                     << QStringList() << Empty::Search << false;
    }
    void rows()
    {
        QFETCH(bool, appStore);
        QFETCH(bool, play);
        // The state is declared before the model that points to it, so it is destroyed after the
        // model.
        StoresState state;
        StoreOpsState ops;
        if (appStore)
            ops.ascRoster = rosterLogicAppStore();
        if (play)
            ops.playRoster = rosterLogicPlay();
        state.setStoreOps(ops);
        TeamRosterModel logic;
        logic.setState(&state);
        // Store, filter and query are set after the state, so the rows read below must follow each
        // later change.
        QFETCH(QString, store);
        logic.setStore(store);
        QFETCH(QString, filter);
        logic.setFilter(filter);
        QFETCH(QString, query);
        logic.setQuery(query);

        QStringList emails;
        // Tallies the rows by store. A store without rows gets no entry, and value() then gives 0,
        // which the section count must equal.
        QHash<QString, int> perStore;
        for (const TeamRosterRow &row : logic.rows()) {
            emails.append(row.email);
            ++perStore[row.store];
        }
        QTEST(emails, "emails");
        QTEST(logic.emptyKind(), "empty");
        QTEST(logic.showsStorePicker(), "picker");
        QCOMPARE(logic.storeIndex(), store == u"appStore"_s ? 1 : store == u"googlePlay"_s ? 2 : 0);
        // A header counts exactly the rows under it.
        for (const QString &kind : {u"appStore"_s, u"googlePlay"_s})
            QCOMPARE(logic.sectionCount(kind), perStore.value(kind));
    }

    void memberRowTexts()
    {
        StoresState state;
        StoreOpsState ops;
        ops.ascRoster = rosterLogicAppStore();
        ops.playRoster = rosterLogicPlay();
        state.setStoreOps(ops);
        TeamRosterModel logic;
        logic.setState(&state);
        // Addresses are the key because they are unique across both rosters; with a duplicate, the
        // later row would replace the earlier one.
        QHash<QString, TeamRosterRow> byEmail;
        for (const TeamRosterRow &row : logic.rows())
            byEmail.insert(row.email, row);
        QCOMPARE(byEmail[u"pia@example.com"_s].showsEmail, false);
        QCOMPARE(byEmail[u"ada@example.com"_s].showsEmail, true);
        QCOMPARE(byEmail[u"cleo@play.example"_s].roles, u"Manage Permissions"_s);
        QCOMPARE(byEmail[u"cleo@play.example"_s].store, u"googlePlay"_s);
        QCOMPARE(byEmail[u"dan@play.example"_s].roles, QString());
        // Spoken without the parts a member lacks.
        QCOMPARE(byEmail[u"cleo@play.example"_s].accessibleName,
                 byEmail[u"cleo@play.example"_s].name + u", cleo@play.example, Manage Permissions"_s);
        QCOMPARE(byEmail[u"dan@play.example"_s].accessibleName, byEmail[u"dan@play.example"_s].name + u", dan@play.example"_s);

        // A refresh while the roster is open: the rows follow the model's new roster.
        ops.playRoster = TeamRoster({TeamMember{u"Eve"_s, u"eve@play.example"_s, {}, false, false}});
        // The model is not given the state again, so it must notice the change by itself. Google
        // Play goes from two members to one.
        state.setStoreOps(ops);
        QCOMPARE(logic.sectionCount(u"googlePlay"_s), 1);
    }

    void copyEmailReplacesTheClipboard()
    {
        // Known text goes in first, so the comparison below can't pass on something left in the
        // clipboard earlier.
        QGuiApplication::clipboard()->setText(u"old"_s);
        TeamRosterModel::copyEmail(u"ada@example.com"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"ada@example.com"_s);
    }
};

} // namespace TeamRosterModelTest

// The generated main creates the application object that the clipboard test needs. The moc include
// after it is required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TeamRosterModelTest::tst_TeamRosterModel)
#include "tst_TeamRosterModel.moc"
