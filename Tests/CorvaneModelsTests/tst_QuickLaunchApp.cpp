/*
 * Checks how a launcher entry compares, how it is written to JSON and how it is read back, then
 * does equality and ordering checks on two small neighbouring types. Qt Test runs the decode test
 * once for each row of its data function; a row pairs broken input with the error kind and the
 * coding path that must be reported. The same broken entry is then put into a list, because
 * entries are stored as lists and the path must then name the position as well.
 */
#include "CorvaneModels/App/AppUpdateInfo.h"
#include "CorvaneModels/App/QuickLaunchApp.h"
#include "CorvaneModels/App/SpeedTestPhase.h"

#include "CorvanePlatform/Json/Json.h"

#include <QtCore/QSet>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace QuickLaunchAppTest {

using Kind = Json::DecodeError::Kind;

class tst_QuickLaunchApp : public QObject
{
    Q_OBJECT

private slots:
    void identityAndEquality();
    void storedList();
    void decodeFailures_data();
    void decodeFailures();
    void otherSmallValues();
};

void tst_QuickLaunchApp::identityAndEquality()
{
    const QuickLaunchApp files{u"Files"_s, u"org.gnome.Nautilus"_s};
    // Same second member, other name: id() must agree while == still tells the two apart, so
    // identity is narrower than equality.
    const QuickLaunchApp renamed{u"Nautilus"_s, u"org.gnome.Nautilus"_s};
    QCOMPARE(files.id(), u"org.gnome.Nautilus"_s);
    QCOMPARE(renamed.id(), files.id());
    QVERIFY(renamed != files);
    QCOMPARE(files, (QuickLaunchApp{u"Files"_s, u"org.gnome.Nautilus"_s}));
}

void tst_QuickLaunchApp::storedList()
{
    const QList<QuickLaunchApp> apps{{u"Files"_s, u"org.gnome.Nautilus"_s}, {u"Terminal"_s, u"org.kde.konsole"_s}};
    const QByteArray stored = Json::encodeBytes(apps);
    // The exact bytes are pinned. Member names come out in alphabetical order, "bundleID" before
    // "name", although the constructor takes the name first.
    QCOMPARE(stored, QByteArrayLiteral(R"([{"bundleID":"org.gnome.Nautilus","name":"Files"},)"
                                       R"({"bundleID":"org.kde.konsole","name":"Terminal"}])"));
    const auto read = Json::decodeBytes<QList<QuickLaunchApp>>(stored);
    QVERIFY(read);
    QCOMPARE(*read, apps);

    // Empty texts are texts; members the type does not know are ignored.
    const auto loose = Json::decodeBytes<QuickLaunchApp>(R"({"name":"","bundleID":"x","icon":"y"})");
    QVERIFY(loose);
    QCOMPARE(*loose, (QuickLaunchApp{QString(), u"x"_s}));
    // The fallback holds one entry, so a failed read could not pass for the empty list expected
    // here.
    QCOMPARE(Json::decodeBytes<QList<QuickLaunchApp>>("[]").valueOr({{u"a"_s, u"b"_s}}), QList<QuickLaunchApp>());
}

void tst_QuickLaunchApp::decodeFailures_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("codingPath");

    QTest::newRow("name missing") << QByteArray(R"({"bundleID":"a.b"})") << Kind::keyNotFound << u"name"_s;
    QTest::newRow("bundleID missing") << QByteArray(R"({"name":"A"})") << Kind::keyNotFound << u"bundleID"_s;
    QTest::newRow("name null") << QByteArray(R"({"name":null,"bundleID":"a.b"})") << Kind::valueNotFound << u"name"_s;
    QTest::newRow("name a number") << QByteArray(R"({"name":7,"bundleID":"a.b"})") << Kind::typeMismatch << u"name"_s;
    QTest::newRow("bundleID an array") << QByteArray(R"({"name":"A","bundleID":["a"]})") << Kind::typeMismatch
                                       << u"bundleID"_s;
    // The value at the root has the wrong type, so no member was entered and the path is empty.
    QTest::newRow("a text instead of an object") << QByteArray(R"("A")") << Kind::typeMismatch << QString();
    QTest::newRow("not JSON") << QByteArray(R"({"name":"A")") << Kind::dataCorrupted << QString();
}

void tst_QuickLaunchApp::decodeFailures()
{
    QFETCH(QByteArray, json);
    QFETCH(Kind, kind);
    QFETCH(QString, codingPath);

    const auto read = Json::decodeBytes<QuickLaunchApp>(json);
    QVERIFY(!read);
    QCOMPARE(read.error().kind, kind);
    QCOMPARE(read.error().codingPath, codingPath);

    // One bad entry fails the whole stored list, never a list with the entry dropped.
    const QByteArray list = "[" R"({"name":"Files","bundleID":"org.gnome.Nautilus"},)" + json + "]";
    // The good entry is at index 0 and the row's entry at index 1, which is why the paths below
    // begin with "[1]".
    const auto readList = Json::decodeBytes<QList<QuickLaunchApp>>(list);
    QVERIFY(!readList);
    // Input that is not JSON breaks the text of the whole list, so for that row only the failure
    // itself is checked.
    if (kind != Kind::dataCorrupted) {
        QCOMPARE(readList.error().kind, kind);
        // A missing name gives "[1].name"; a fault in the entry itself gives "[1]" with no dot
        // after it.
        QCOMPARE(readList.error().codingPath, codingPath.isEmpty() ? u"[1]"_s : u"[1]."_s + codingPath);
    }
}

void tst_QuickLaunchApp::otherSmallValues()
{
    const AppUpdateInfo update{u"1.2.0"_s, QUrl(u"https://example.com/corvane.deb"_s), u"Fixes"_s, true};
    QCOMPARE(update, (AppUpdateInfo{u"1.2.0"_s, QUrl(u"https://example.com/corvane.deb"_s), u"Fixes"_s, true}));
    // Each copy differs from the first value in one member, so each inequality shows that this
    // member takes part in the comparison.
    AppUpdateInfo withoutLink = update;
    withoutLink.downloadURL.reset();
    QVERIFY(withoutLink != update);
    AppUpdateInfo optional = update;
    optional.required = false;
    QVERIFY(optional != update);

    // A set drops duplicates, so a size of 6 shows that the six phases are distinct values.
    const QSet<SpeedTestPhase> phases{SpeedTestPhase::idle, SpeedTestPhase::locating, SpeedTestPhase::downloading,
                                      SpeedTestPhase::uploading, SpeedTestPhase::done, SpeedTestPhase::failed};
    QCOMPARE(phases.size(), 6);
    QVERIFY(SpeedTestPhase::locating < SpeedTestPhase::downloading);
    QVERIFY(SpeedTestPhase::downloading < SpeedTestPhase::uploading);
}

} // namespace QuickLaunchAppTest

QTEST_GUILESS_MAIN(QuickLaunchAppTest::tst_QuickLaunchApp)
#include "tst_QuickLaunchApp.moc"
