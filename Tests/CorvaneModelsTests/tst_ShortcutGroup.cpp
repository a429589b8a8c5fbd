/*
 * Checks groups of links and the list of short notes. Moving a link takes it out of every group
 * and then appends it to at most one, and adding a note puts it first, without a duplicate, and
 * cuts the list to a limit. Both are functions that take a list and return a new one, so the rows
 * give input and expected output side by side. Stored groups are checked for their exact members
 * and for refusal of damaged input.
 */
#include "CorvaneModels/Links/NotesStore.h"
#include "CorvaneModels/Links/ShortcutGroup.h"

#include "CorvanePlatform/Json/Json.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ShortcutGroupTest {

namespace {

// Fixed IDs let the expected lists name the same groups as the input; a group made without an ID
// would get a new one each time.
const QUuid workID = QUuid::fromString(u"8D1C6B0E-2F4A-4C55-9E1B-3A7F0C2D4E61"_s);
const QUuid homeID = QUuid::fromString(u"11111111-2222-4333-8444-555555555555"_s);

const QString linkA = u"https://a.example.com"_s;
const QString linkB = u"https://b.example.com"_s;
const QString linkC = u"https://c.example.com"_s;

} // namespace

} // namespace ShortcutGroupTest

// Qt Test finds this overload by argument-dependent lookup, so it has to stand in the namespace of
// ShortcutGroup, the global one. That is why the test namespace is closed before it and opened
// again after it. A failed QCOMPARE then prints the group as JSON.
char *toString(const ShortcutGroup &group)
{
    // Qt Test releases the returned text with delete[], so it must be a copy made by qstrdup, not
    // a pointer into the temporary byte array.
    return qstrdup(Json::encodeBytes(group).constData());
}

namespace ShortcutGroupTest {

class tst_ShortcutGroup : public QObject
{
    Q_OBJECT

private slots:
    void newGroupsGetDistinctIDs();
    void moving_data();
    void moving();
    void storedForm();
    void decodeFailures_data();
    void decodeFailures();
    void addingNotes_data();
    void addingNotes();
    void notesKeepFiftyByDefault();
};

void tst_ShortcutGroup::newGroupsGetDistinctIDs()
{
    // No ID is given, so each group gets its own; two groups with the same name are therefore
    // still unequal.
    const ShortcutGroup first{.name = u"Work"_s};
    const ShortcutGroup second{.name = u"Work"_s};
    QVERIFY(!first.id.isNull());
    QVERIFY(first.id != second.id);
    QVERIFY(first != second);
    QVERIFY(first.urls.isEmpty());
}

void tst_ShortcutGroup::moving_data()
{
    QTest::addColumn<QList<ShortcutGroup>>("groups");
    QTest::addColumn<QString>("link");
    QTest::addColumn<std::optional<QUuid>>("target");
    QTest::addColumn<QList<ShortcutGroup>>("expected");

    // linkA occurs twice in the first group and once in the second, so the rows show that all
    // copies are removed, not just the first.
    const QList<ShortcutGroup> groups{
        {workID, u"Work"_s, {linkA, linkB, linkA}},
        {homeID, u"Home"_s, {linkC, linkA}},
    };

    QTest::newRow("to no group: removed everywhere, added nowhere")
        << groups << linkA << std::optional<QUuid>()
        << QList<ShortcutGroup>{{workID, u"Work"_s, {linkB}}, {homeID, u"Home"_s, {linkC}}};
    // A freshly made ID matches neither group. The link is still removed, so an unknown target
    // loses it from the lists.
    QTest::newRow("to an unknown group: removed everywhere, added nowhere")
        << groups << linkA << std::optional<QUuid>(QUuid::createUuid())
        << QList<ShortcutGroup>{{workID, u"Work"_s, {linkB}}, {homeID, u"Home"_s, {linkC}}};
    QTest::newRow("to another group: appended at its end")
        << groups << linkB << std::optional<QUuid>(homeID)
        << QList<ShortcutGroup>{{workID, u"Work"_s, {linkA, linkA}}, {homeID, u"Home"_s, {linkC, linkA, linkB}}};
    // Both copies of linkA are removed before one is appended: {A, B, A} becomes {B, A}, and the
    // second group loses its copy.
    QTest::newRow("within its own group: moved to the end once")
        << groups << linkA << std::optional<QUuid>(workID)
        << QList<ShortcutGroup>{{workID, u"Work"_s, {linkB, linkA}}, {homeID, u"Home"_s, {linkC}}};
    // IDs are not required to be unique here; the link is appended to the first match only, so it
    // cannot end up in two groups.
    QTest::newRow("two groups with one id: only the first gets it")
        << QList<ShortcutGroup>{{workID, u"Work"_s, {}}, {workID, u"Copy"_s, {}}} << linkC
        << std::optional<QUuid>(workID)
        << QList<ShortcutGroup>{{workID, u"Work"_s, {linkC}}, {workID, u"Copy"_s, {}}};
    QTest::newRow("no groups") << QList<ShortcutGroup>() << linkA << std::optional<QUuid>(workID)
                               << QList<ShortcutGroup>();
}

void tst_ShortcutGroup::moving()
{
    QFETCH(QList<ShortcutGroup>, groups);
    QFETCH(QString, link);
    QFETCH(std::optional<QUuid>, target);
    QFETCH(QList<ShortcutGroup>, expected);

    // Kept to show that the call leaves the caller's list as it was.
    const QList<ShortcutGroup> before = groups;
    QCOMPARE(ShortcutGroup::moving(link, target, groups), expected);
    QCOMPARE(groups, before);
}

void tst_ShortcutGroup::storedForm()
{
    const ShortcutGroup group{workID, u"Work"_s, {linkA, linkB}};
    const QJsonObject json = Json::encode(group).toObject();
    // QUuid does not remember letter case and its own text form is lower-case with braces, so this
    // pins the upper-case, brace-free spelling of the stored ID.
    QCOMPARE(json.value("id"_L1).toString(), u"8D1C6B0E-2F4A-4C55-9E1B-3A7F0C2D4E61"_s);
    QCOMPARE(json.value("name"_L1).toString(), u"Work"_s);
    QCOMPARE(json.value("urls"_L1).toArray(), (QJsonArray{linkA, linkB}));
    // Exactly three members: an added one would change the stored form and must show up here.
    QCOMPARE(json.size(), 3);

    const auto list = Json::decodeBytes<QList<ShortcutGroup>>(Json::encodeBytes(QList<ShortcutGroup>{group}));
    QVERIFY(list);
    QCOMPARE(*list, QList<ShortcutGroup>{group});

    // Reading is more lenient than writing: a lower-case ID, an empty name, no links and an
    // unknown member are all accepted.
    const auto lowerCaseID = Json::decodeBytes<ShortcutGroup>(
        R"({"id":"8d1c6b0e-2f4a-4c55-9e1b-3a7f0c2d4e61","name":"","urls":[],"extra":1})");
    QVERIFY(lowerCaseID);
    QCOMPARE(lowerCaseID->id, workID);
}

void tst_ShortcutGroup::decodeFailures_data()
{
    QTest::addColumn<QByteArray>("json");

    // Each object row has a single fault, with the other members valid, so the refusal can only
    // come from that fault.
    QTest::newRow("id missing") << QByteArray(R"({"name":"Work","urls":[]})");
    QTest::newRow("name missing") << QByteArray(R"({"id":"8D1C6B0E-2F4A-4C55-9E1B-3A7F0C2D4E61","urls":[]})");
    QTest::newRow("urls missing") << QByteArray(R"({"id":"8D1C6B0E-2F4A-4C55-9E1B-3A7F0C2D4E61","name":"Work"})");
    QTest::newRow("name null") << QByteArray(R"({"id":"8D1C6B0E-2F4A-4C55-9E1B-3A7F0C2D4E61","name":null,"urls":[]})");
    QTest::newRow("id not a UUID") << QByteArray(R"({"id":"work","name":"Work","urls":[]})");
    QTest::newRow("urls not a list") << QByteArray(R"({"id":"8D1C6B0E-2F4A-4C55-9E1B-3A7F0C2D4E61","name":"Work","urls":"x"})");
    // One wrong element in the list of links is enough to refuse the whole group.
    QTest::newRow("a url not text") << QByteArray(R"({"id":"8D1C6B0E-2F4A-4C55-9E1B-3A7F0C2D4E61","name":"Work","urls":["a",2]})");
    QTest::newRow("not an object") << QByteArray(R"(["Work"])");
}

void tst_ShortcutGroup::decodeFailures()
{
    QFETCH(QByteArray, json);
    QVERIFY(!Json::decodeBytes<ShortcutGroup>(json));
    // One bad group fails the stored list as a whole, rather than dropping it silently.
    QVERIFY(!Json::decodeBytes<QList<ShortcutGroup>>("[" + json + "]"));
}

void tst_ShortcutGroup::addingNotes_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QList<QString>>("notes");
    QTest::addColumn<qsizetype>("limit");
    QTest::addColumn<QList<QString>>("expected");

    const QList<QString> notes{u"milk"_s, u"call Sam"_s, u"eggs"_s};
    QTest::newRow("new note first") << u"bread"_s << notes << qsizetype(50)
                                    << QList<QString>{u"bread"_s, u"milk"_s, u"call Sam"_s, u"eggs"_s};
    // The note is trimmed before it is compared, so it matches "call Sam"; the old copy goes and
    // the trimmed text is put first.
    QTest::newRow("trimmed duplicate moves to the front once")
        << u"  call Sam \n"_s << notes << qsizetype(50) << QList<QString>{u"call Sam"_s, u"milk"_s, u"eggs"_s};
    // The limit of 1 is below the three notes present, yet all three stay: a blank note returns
    // the list before any cutting.
    QTest::newRow("only white space changes nothing") << u" \n\t "_s << notes << qsizetype(1) << notes;
    QTest::newRow("comparison is exact") << u"Milk"_s << notes << qsizetype(50)
                                         << QList<QString>{u"Milk"_s, u"milk"_s, u"call Sam"_s, u"eggs"_s};
    // The cut comes after the new note is put first, so the oldest entries at the end are the ones
    // dropped.
    QTest::newRow("cut to the limit") << u"bread"_s << notes << qsizetype(2) << QList<QString>{u"bread"_s, u"milk"_s};
    // With no room at all, even the new note is lost.
    QTest::newRow("limit zero") << u"bread"_s << notes << qsizetype(0) << QList<QString>();
}

void tst_ShortcutGroup::addingNotes()
{
    QFETCH(QString, note);
    QFETCH(QList<QString>, notes);
    QFETCH(qsizetype, limit);
    QFETCH(QList<QString>, expected);
    QCOMPARE(NotesStore::adding(note, notes, limit), expected);
}

void tst_ShortcutGroup::notesKeepFiftyByDefault()
{
    QList<QString> notes;
    for (int i = 0; i < 50; ++i)
        notes.append(QString::number(i));
    // The limit is left out, so the default applies. 50 notes plus the new one make 51; the last,
    // "49", is dropped and "48" becomes the last.
    const QList<QString> added = NotesStore::adding(u"new"_s, notes);
    QCOMPARE(added.size(), 50);
    QCOMPARE(added.first(), u"new"_s);
    QCOMPARE(added.last(), u"48"_s);
}

} // namespace ShortcutGroupTest

QTEST_GUILESS_MAIN(ShortcutGroupTest::tst_ShortcutGroup)
#include "tst_ShortcutGroup.moc"
