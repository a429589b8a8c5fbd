/*
 * Commits typed text through the store sections' setters on a model under test, then compares the
 * value read back with the one in the model's defaults. It also counts the refreshes that follow:
 * the country list starts none, while the account ID starts one only when the cleaned value
 * differs from the stored one. Each test lets the model settle before the edit and again before
 * counting.
 */
#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreEditorFieldsTest {

/// The AppGallery countries and the Play developer account ID as the store operations
/// sections commit them: through the sections' state to the model, normalised, stored, and
/// read back for the field.
class tst_StoreEditorFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countries_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("committed");
        QTest::newRow("lower case, comma and space") << u"my, sg"_s << u"MY,SG"_s;
        QTest::newRow("any non-letter separates") << u"MY SG;DE"_s << u"MY,SG,DE"_s;
        // Runs of any length other than two are dropped whole; "usa" is not shortened to "US".
        QTest::newRow("three and one letters dropped") << u"usa,my,x"_s << u"MY"_s;
        QTest::newRow("repeats stay") << u"de de"_s << u"DE,DE"_s;
        // The digit leaves "m" and "y", two runs of one letter each, so nothing remains.
        QTest::newRow("a digit splits a code") << u"m1y"_s << QString();
        // Letters are judged and upper-cased beyond A to Z, and no list of real country codes is
        // consulted.
        QTest::newRow("non-Latin letters count") << u"\u00E9\u00E8/fr"_s << u"\u00C9\u00C8,FR"_s;
        QTest::newRow("nothing kept") << u"1234"_s << QString();
    }

    void countries()
    {
        QFETCH(QString, typed);
        QFETCH(QString, committed);
        ModelUnderTest test;
        test.settleAndForget();
        StoresFeature *editor = test.model->stores();
        QCOMPARE(editor->appGallery()->reviewCountries(), QString());

        editor->appGallery()->setReviewCountries(typed);

        QCOMPARE(editor->appGallery()->reviewCountries(), committed);
        QCOMPARE(test.model->defaults().value(u"hwReviewCountries"_s)->toString(), committed);
        // Committing the same list again still writes it, and starts no refresh.
        test.model->defaults().remove(u"hwReviewCountries"_s);
        // The key was removed just before, so finding it again proves that the setter writes even
        // when the value is unchanged.
        editor->appGallery()->setReviewCountries(committed);
        QVERIFY(test.model->defaults().value(u"hwReviewCountries"_s));
        // A refresh may start only later, so a zero read without settling would prove nothing.
        AsyncTestSupport::settle();
        QCOMPARE(test.count(u"refreshStoreReviews"_s), 0);
    }

    void developerID_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("spaces, hyphens and letters dropped") << u"12 34-56x"_s << u"123456"_s << 1;
        // U+0663 is a digit outside 0 to 9, so the filter goes by numeric character and not by
        // ASCII range.
        QTest::newRow("other numeric characters kept") << u"7\u0663"_s << u"7\u0663"_s << 1;
        QTest::newRow("unchanged: no refresh") << u"0042"_s << u"0042"_s << 0;
        // Cleaning "abc" leaves an empty ID, which differs from the stored "0042" and therefore
        // counts as a change.
        QTest::newRow("nothing numeric, from a stored ID") << u"abc"_s << QString() << 1;
    }

    void developerID()
    {
        QFETCH(QString, typed);
        QFETCH(QString, committed);
        // The old ID is put into the defaults before the model exists, so the model reads it as a
        // saved setting.
        ModelUnderTest test([](FakeAppModelFactory &factory) {
            factory.defaults().set(u"playDeveloperID"_s, u"0042"_s);
        });
        test.settleAndForget();
        StoresFeature *editor = test.model->stores();
        QCOMPARE(editor->state()->storeOps().playDeveloperID, u"0042"_s);

        editor->access()->setPlayDeveloperID(typed);

        QCOMPARE(editor->state()->storeOps().playDeveloperID, committed);
        QCOMPARE(test.model->defaults().value(u"playDeveloperID"_s)->toString(), committed);
        AsyncTestSupport::settle();
        // QTEST compares with the named column of the current row and needs the same type, hence
        // the cast to int.
        QTEST(int(test.count(u"refreshStoreAccess"_s)), "refreshes");
    }
};

} // namespace StoreEditorFieldsTest

QTEST_MAIN(StoreEditorFieldsTest::tst_StoreEditorFields)
#include "tst_StoreEditorFields.moc"
