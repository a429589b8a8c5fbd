/*
 * Checks that numbered translation texts are stored as one JSON object with the numbers as member
 * names, and that other input is refused with a path to the fault.
 */
#include "CorvaneModels/Quran/QuranTranslationText.h"

#include "CorvanePlatform/Json/Json.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace QuranTranslationTextTest {

class tst_QuranTranslationText : public QObject
{
    Q_OBJECT

private slots:
    void storedForm()
    {
        const QuranTranslationText text{{{1, u"In the name"_s}, {10, u"Said"_s}, {2, QString()}}};
        const QByteArray stored = Json::encodeBytes(text);
        // Names are ordered as text, not as numbers, so "10" stands before "2"; an empty text is
        // written, not left out.
        QCOMPARE(stored, R"({"1":"In the name","10":"Said","2":""})"_ba);
        QCOMPARE(Json::decodeBytes<QuranTranslationText>(stored).valueOr({}), text);
        // The non-empty fallback keeps a failed read from looking like the empty value.
        QCOMPARE(Json::decodeBytes<QuranTranslationText>("{}").valueOr({{{1, u"x"_s}}}), QuranTranslationText());
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("codingPath");
        QTest::newRow("not an object") << R"(["a"])"_ba << QString();
        // "01" would read as 1, which is already present; only the plain decimal spelling of a
        // number is accepted.
        QTest::newRow("a name with a leading zero") << R"({"1":"a","01":"b"})"_ba << u"01"_s;
        QTest::newRow("a name that is no number") << R"({"one":"a"})"_ba << u"one"_s;
        QTest::newRow("a name with a blank") << R"({" 2":"a"})"_ba << u" 2"_s;
        QTest::newRow("a text that is a number") << R"({"3":3})"_ba << u"3"_s;
        QTest::newRow("a text that is null") << R"({"4":null})"_ba << u"4"_s;
    }

    void refused()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, codingPath);
        const Json::Result<QuranTranslationText> read = Json::decodeBytes<QuranTranslationText>(stored);
        QVERIFY(!read);
        // The path is the offending member name as written, blank included.
        QCOMPARE(read.error().codingPath, codingPath);
    }
};

} // namespace QuranTranslationTextTest

QTEST_GUILESS_MAIN(QuranTranslationTextTest::tst_QuranTranslationText)
#include "tst_QuranTranslationText.moc"
