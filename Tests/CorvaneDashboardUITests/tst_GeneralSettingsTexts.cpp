#include "CorvaneDashboardUI/Settings/GeneralSettingsTexts.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace GeneralSettingsTextsTest {

/// The texts of the general Settings page and the lyrics controls.
class tst_GeneralSettingsTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lyricsOffsetAlwaysShowsItsSign_data();
    void lyricsOffsetAlwaysShowsItsSign();
    void sizesAndOpacities_data();
    void sizesAndOpacities();
    void versionLine();
    void customColour_data();
    void customColour();
};

void tst_GeneralSettingsTexts::lyricsOffsetAlwaysShowsItsSign_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << u"+0.0 s"_s;
    QTest::newRow("negative zero") << -0.0 << u"+0.0 s"_s;
    QTest::newRow("half a second earlier") << 0.5 << u"+0.5 s"_s;
    QTest::newRow("a second and a half later") << -1.5 << u"-1.5 s"_s;
    QTest::newRow("whole seconds keep their decimal") << 2.0 << u"+2.0 s"_s;
    QTest::newRow("just below zero shows as zero") << -0.04 << u"+0.0 s"_s;
    QTest::newRow("the limit") << 10.0 << u"+10.0 s"_s;
}

void tst_GeneralSettingsTexts::lyricsOffsetAlwaysShowsItsSign()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(GeneralSettingsTexts::lyricsOffsetText(seconds), text);
}

void tst_GeneralSettingsTexts::sizesAndOpacities_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QString>("opacityText");
    QTest::newRow("left ends") << 18.0 << u"18"_s << 0.0 << u"0 %"_s;
    QTest::newRow("right ends") << 52.0 << u"52"_s << 1.0 << u"100 %"_s;
    QTest::newRow("between steps") << 27.6 << u"28"_s << 0.456 << u"46 %"_s;
    QTest::newRow("a step of the opacity") << 28.0 << u"28"_s << 0.85 << u"85 %"_s;
}

void tst_GeneralSettingsTexts::sizesAndOpacities()
{
    QFETCH(double, size);
    QFETCH(QString, sizeText);
    QFETCH(double, opacity);
    QFETCH(QString, opacityText);
    QCOMPARE(GeneralSettingsTexts::fontSizeText(size), sizeText);
    QCOMPARE(GeneralSettingsTexts::opacityText(opacity), opacityText);
}

void tst_GeneralSettingsTexts::versionLine()
{
    QCOMPARE(GeneralSettingsTexts::versionText(), u"1.1.0 (12)"_s);
}

void tst_GeneralSettingsTexts::customColour_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("a stored code") << u"#FF0000"_s << QColor(255, 0, 0);
    QTest::newRow("empty gives the accent") << QString() << QColor(u"#D6FF61"_s);
    QTest::newRow("malformed gives the accent") << u"#12"_s << QColor(u"#D6FF61"_s);
}

void tst_GeneralSettingsTexts::customColour()
{
    QFETCH(QString, stored);
    QFETCH(QColor, shown);
    QCOMPARE(GeneralSettingsTexts::customColor(stored, QColor(u"#D6FF61"_s)), shown);
    QCOMPARE(GeneralSettingsTexts::customColorHex(QColor(255, 0, 0)), u"#FF0000"_s);
    QCOMPARE(GeneralSettingsTexts::customColorHex(QColor()), u"#D6FF61"_s);
    // The custom choice is the offered one whose colour row shows.
    int custom = 0;
    for (const SettingsChoice &choice : GeneralSettingsTexts::lyricColorChoices())
        custom += GeneralSettingsTexts::usesCustomColor(choice.value) ? 1 : 0;
    QCOMPARE(custom, 1);
    QVERIFY(GeneralSettingsTexts::usesCustomColor(u"custom"_s));
    QVERIFY(!GeneralSettingsTexts::usesCustomColor(u"Custom"_s));
}

} // namespace GeneralSettingsTextsTest

QTEST_GUILESS_MAIN(GeneralSettingsTextsTest::tst_GeneralSettingsTexts)
#include "tst_GeneralSettingsTexts.moc"
