/*
 * Calls the static FootballCardLogic functions with league codes such as eng.1 and compares the
 * texts they return. The full league name goes into the accessible and loading texts, while the
 * header takes a short form followed by the suffix the caller passes. Logo addresses are checked
 * apart from the texts: a web address comes back unchanged and a local one comes back empty.
 */
#include "CorvanePanelUI/Cards/Football/FootballCardLogic.h"

#include <QtCore/QUrl>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FootballCardLogicTest {

/// The football header's and status block's texts, the league picker's entries and the logo
/// addresses the header loads.
class tst_FootballCardLogic : public QObject
{
    Q_OBJECT

private slots:
    void leaguesInPickerOrder()
    {
        QStringList names;
        // The names are gathered in the order leagues() returns the codes, so a league moved,
        // added or dropped fails the comparison just as a changed name does.
        for (const QString &league : FootballCardLogic::leagues())
            names.append(FootballCardLogic::name(league));
        QCOMPARE(names, (QStringList{u"Premier League"_s, u"Champions League"_s, u"LaLiga"_s, u"Serie A"_s,
                                     u"Bundesliga"_s, u"Ligue 1"_s}));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("league");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("accessible");
        QTest::addColumn<QString>("loading");

        QTest::newRow("Premier League table") << u"eng.1"_s << u"TABLE"_s << u"PL TABLE"_s
                                              << u"League: Premier League. Switch league"_s << u"Loading Premier League…"_s;
        QTest::newRow("Champions League table") << u"uefa.champions"_s << u"TABLE"_s << u"UCL TABLE"_s
                                                << u"League: Champions League. Switch league"_s << u"Loading Champions League…"_s;
        QTest::newRow("Champions League fixtures") << u"uefa.champions"_s << u"FIXTURES"_s << u"UCL FIXTURES"_s
                                                   << u"League: Champions League. Switch league"_s << u"Loading Champions League…"_s;
        // The short form here is the whole name in capitals, where the other leagues in the table
        // have initials such as PL and UCL.
        QTest::newRow("Serie A fixtures") << u"ita.1"_s << u"FIXTURES"_s << u"SERIE A FIXTURES"_s
                                          << u"League: Serie A. Switch league"_s << u"Loading Serie A…"_s;
    }
    void texts()
    {
        QFETCH(QString, league);
        QFETCH(QString, suffix);
        QFETCH(QString, header);
        QFETCH(QString, accessible);
        QFETCH(QString, loading);
        // Only the header depends on the suffix, which is why the two Champions League rows share
        // their accessible and loading texts.
        QCOMPARE(FootballCardLogic::headerText(league, suffix), header);
        QCOMPARE(FootballCardLogic::headerAccessibleName(league), accessible);
        QCOMPARE(FootballCardLogic::loadingText(league), loading);
    }

    void imageSource()
    {
        QCOMPARE(FootballCardLogic::imageSource(QUrl(u"https://a.example/pl.png"_s)), QUrl(u"https://a.example/pl.png"_s));
        // A refused address gives the same empty QUrl as no address at all, so the caller has a
        // single case of nothing to load.
        QCOMPARE(FootballCardLogic::imageSource(QUrl(u"file:///home/x.png"_s)), QUrl());
        QCOMPARE(FootballCardLogic::imageSource(QUrl()), QUrl());
    }
};

} // namespace FootballCardLogicTest

QTEST_MAIN(FootballCardLogicTest::tst_FootballCardLogic)
#include "tst_FootballCardLogic.moc"
