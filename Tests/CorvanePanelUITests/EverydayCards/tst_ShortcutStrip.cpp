// The link band's strip over a state: the group in effect and its links follow the state and
// the pick, and a change of the list tells the link it added once, against the links seen.
#include "CorvanePanelUI/Bands/LinkShortcuts/ShortcutStrip.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ShortcutStripTest {

namespace {

const QUrl a(u"https://a.example/"_s), b(u"https://b.example/"_s), c(u"https://c.example/"_s);

ShortcutGroup group(const QString &name, const QList<QUrl> &links)
{
    ShortcutGroup made;
    made.name = name;
    for (const QUrl &link : links)
        made.urls.append(link.toString());
    return made;
}

} // namespace

class tst_ShortcutStrip : public QObject
{
    Q_OBJECT

private slots:
    void groupInEffectFollowsStateAndPick()
    {
        LinkShortcutsState state;
        state.setShortcuts({a, b, c});
        const ShortcutGroup work = group(u"Work"_s, {b});
        // As QML hands a group's id in.
        const QString workID = work.id.toString(QUuid::WithoutBraces).toUpper();
        state.setShortcutGroups({work});
        ShortcutStrip strip;
        strip.setLinks(&state);
        QCOMPARE(strip.visibleLinks(), (QList<QUrl>{a, b, c}));
        QCOMPARE(strip.chips().size(), 2);

        QSignalSpy changed(&strip, &ShortcutStrip::stripChanged);
        strip.setSelectedGroupID(workID);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(strip.effectiveGroup(), workID);
        QCOMPARE(strip.effectiveGroupName(), u"Work"_s);
        QCOMPARE(strip.visibleLinks(), QList<QUrl>{b});
        QCOMPARE(strip.visibleIndexOf(b), 0);
        QCOMPARE(strip.visibleIndexOf(a), -1);
        QVERIFY(strip.effectiveGroupHolds(b));
        QVERIFY(!strip.effectiveGroupHolds(a));

        // The group removed: "All" again, without a new pick.
        state.setShortcutGroups({});
        QCOMPARE(strip.effectiveGroup(), QString());
        QCOMPARE(strip.visibleLinks(), (QList<QUrl>{a, b, c}));
        QVERIFY(strip.effectiveGroupHolds(a));
    }

    void addedLinkIsToldOnce()
    {
        LinkShortcutsState state;
        state.setShortcuts({a, b});
        ShortcutStrip strip;
        strip.setLinks(&state);
        // What the state held when handed in was seen.
        QCOMPARE(strip.takeAddedLink(), QUrl());
        state.setShortcuts({c, a, b});
        QCOMPARE(strip.takeAddedLink(), c);
        QCOMPARE(strip.takeAddedLink(), QUrl());
        state.setShortcuts({c, b});
        QCOMPARE(strip.takeAddedLink(), QUrl());
    }
};

} // namespace ShortcutStripTest

QTEST_MAIN(ShortcutStripTest::tst_ShortcutStrip)
#include "tst_ShortcutStrip.moc"
