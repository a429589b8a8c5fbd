/*
 * Builds a model on fake settings and checks the converter target in both directions: from the
 * settings into the markets state, and from the feature's setter back out to both. Stored values
 * are seeded in the callback given to ModelUnderTest, because the target is read when the model
 * starts.
 */
#include "ModelUnderTest.h"

#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CurrencyConverterTargetTest {

/// The converter card's target currency: read at start ("MYR" when none is stored), and a
/// change the card makes through its state is the model's and is stored at once.
class tst_CurrencyConverterTarget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readAtStart_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<QString>("target");

        QTest::newRow("nothing stored") << std::optional<QString>() << u"MYR"_s;
        QTest::newRow("a stored code") << std::optional<QString>(u"EUR"_s) << u"EUR"_s;
        // An optional that holds an empty string still counts as set, so the key is written here.
        // Only the first row leaves the key out, and that absence, not emptiness, brings in the
        // "MYR" default.
        QTest::newRow("a stored empty text stays empty") << std::optional<QString>(QString()) << QString();
    }
    void readAtStart()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(QString, target);
        ModelUnderTest test([&stored](FakeAppModelFactory &factory) {
            if (stored)
                factory.defaults().set(u"currencyConverterTarget"_s, *stored);
        });
        QCOMPARE(test.model->markets()->state()->currencyConverterTarget(), target);
        QCOMPARE(test.model->markets()->state()->currencyConverterTarget(), target);
    }

    void theCardsChoiceIsStored()
    {
        ModelUnderTest test;
        // No settling follows this call: both the state and the settings must hold the code by the
        // time the setter returns.
        test.model->markets()->setCurrencyConverterTarget(u"GBP"_s);
        QCOMPARE(test.model->markets()->state()->currencyConverterTarget(), u"GBP"_s);
        QCOMPARE(test.factory->defaults().string(u"currencyConverterTarget"_s), std::optional<QString>(u"GBP"_s));
    }
};

} // namespace CurrencyConverterTargetTest

QTEST_MAIN(CurrencyConverterTargetTest::tst_CurrencyConverterTarget)
#include "tst_CurrencyConverterTarget.moc"
