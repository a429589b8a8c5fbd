/*
 * Checks the name and enabled levels of a logging category, and the lookup of interface texts.
 * localized() takes the English text as its key and gives it back when no translator answers.
 * MarkingTranslator answers by putting marks around the text, which shows that a lookup went
 * through it.
 */
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QTranslator>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LoggingAndLocalizationTest {

CORVANE_LOGGING_CATEGORY(lcSample, "Sample")

namespace {

/// Answers every lookup in the application's context with a marked text.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded catalogue calls itself empty, and installTranslator() reports
    // failure for an empty one.
    [[nodiscard]] bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string means no answer, so Qt goes on to other translators and at last to the
        // source text.
        if (qstrcmp(context, "Corvane") != 0)
            return {};
        return u"«"_s + QString::fromUtf8(sourceText) + u"»"_s;
    }
};

} // namespace

class tst_LoggingAndLocalization : public QObject
{
    Q_OBJECT

private slots:
    void categoryNamesFollowTheApplication()
    {
        QCOMPARE(QByteArrayView(lcSample().categoryName()), QByteArrayView("com.corvane.native.Sample"));
        QVERIFY(lcSample().isInfoEnabled());
        QVERIFY(!lcSample().isDebugEnabled());
    }

    void localizedUsesTheEnglishTextAsKey()
    {
        static constexpr const char *key = CORVANE_TR_NOOP("Weather unavailable");
        QCOMPARE(localized(key), u"Weather unavailable"_s);

        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The same key now gives another text, so the translation is looked up at the call and not
        // stored with the key.
        QCOMPARE(localized(key), u"«Weather unavailable»"_s);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(localized(key), u"Weather unavailable"_s);
    }
};

} // namespace LoggingAndLocalizationTest

QTEST_GUILESS_MAIN(LoggingAndLocalizationTest::tst_LoggingAndLocalization)
#include "tst_LoggingAndLocalization.moc"
