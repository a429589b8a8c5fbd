/*
 * Checks two decisions the card takes from plain values: which face its body shows, and how the
 * group picker's rows line up with the playlist's groups. The functions are static, so the tests
 * need no model or window.
 */
#include "CorvanePanelUI/Cards/M3U/M3UCardLogic.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace M3UCardLogicTest {

/// What the card's body shows, and the group picker's entries and the row it marks.
class tst_M3UCardLogic : public QObject
{
    Q_OBJECT

private slots:
    void face()
    {
        using F = M3UCardLogic::Face;
        // Loading matters only while the first argument is false; once that is true, the player
        // shows either way.
        QCOMPARE(M3UCardLogic::face(false, true), F::Loading);
        QCOMPARE(M3UCardLogic::face(false, false), F::Prompt);
        // A reload keeps the channels in view.
        QCOMPARE(M3UCardLogic::face(true, true), F::Player);
        QCOMPARE(M3UCardLogic::face(true, false), F::Player);
    }

    void groupPicker_data()
    {
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("row");

        // Row 0 is "All groups", so the group at index i sits on row i + 1. With `grouped` false
        // the title is ignored, even one that exists.
        QTest::newRow("all groups") << false << u"News"_s << 0;
        QTest::newRow("the first group") << true << u"News"_s << 1;
        QTest::newRow("the empty title, a group of its own") << true << QString() << 3;
        // An unknown title falls back to row 0 and not to -1.
        QTest::newRow("a group the playlist no longer has") << true << u"Film"_s << 0;
        QTest::newRow("titles are case-sensitive") << true << u"news"_s << 0;
    }
    void groupPicker()
    {
        QFETCH(bool, grouped);
        QFETCH(QString, title);
        QFETCH(int, row);
        const QStringList groups{u"News"_s, u"Radio"_s, QString()};
        QCOMPARE(M3UCardLogic::groupPickerIndex(groups, grouped, title), row);
        QCOMPARE(M3UCardLogic::groupChoices(groups), (QStringList{u"All groups"_s, u"News"_s, u"Radio"_s, QString()}));
    }
};

} // namespace M3UCardLogicTest

QTEST_GUILESS_MAIN(M3UCardLogicTest::tst_M3UCardLogic)
#include "tst_M3UCardLogic.moc"
