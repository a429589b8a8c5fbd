/*
 * Types into the Jira, feed and analytics fields of a fresh model and checks two separate effects:
 * what the settings store holds, and how many refreshes were counted. Time is moved by hand on the
 * factory's manual clock, and AsyncTestSupport::settle() runs after an advance before a count is
 * read. The row's field string picks both the feature that gets the text and the pause to wait
 * for, so one test body serves three features. Accepted text, refused text and a half-typed
 * property prefix are covered in turn.
 */
#include "CorvaneFeatures/Analytics/AnalyticsFeature.h"
#include "CorvaneFeatures/Delivery/DeliveryFeature.h"
#include "CorvaneFeatures/NewsFeed/NewsFeedFeature.h"
#include "ModelUnderTest.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeliveryEditorDebounceTest {

namespace {

/// Types `text` into the section field named `field`, through the section's feature state or
/// feature.
void typeIntoEditorField(AbstractAppModel &model, const QString &field, const QString &text)
{
    // The last branch takes whatever is left: the rows pass "property", but a misspelt field name
    // would also land in analytics. A new field needs its own branch here and in typingPause.
    if (field == u"jira"_s)
        model.delivery()->typeJiraWorkspaceURL(text);
    else if (field == u"feed"_s)
        model.newsFeed()->typeRSSFeed(text);
    else
        model.analytics()->typeGAPropertyID(text);
}

/// How long the field's feature waits for the typing to pause, in seconds.
double typingPause(const QString &field)
{
    if (field == u"jira"_s)
        return DeliveryFeature::typingPause;
    if (field == u"feed"_s)
        return NewsFeedFeature::typingPause;
    return AnalyticsFeature::typingPause;
}

} // namespace

// The Jira site, the feed and the analytics property are stored at every keystroke but
// refreshed only once the typing has paused, timed on the model's clock.
class tst_DeliveryEditorDebounce : public QObject
{
    Q_OBJECT

private slots:
    void refreshWaitsForThePause_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("keystrokes");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("refresh");
        // The last Jira keystroke ends in a space while the stored text does not, so this row also
        // shows that the address is trimmed before it is stored.
        QTest::newRow("Jira site") << u"jira"_s
                                   << QStringList{u"https://t"_s, u"https://te"_s, u"https://team.atlassian.net "_s}
                                   << u"jiraWorkspaceURL"_s << u"https://team.atlassian.net"_s << u"refreshDelivery"_s;
        QTest::newRow("feed") << u"feed"_s
                              << QStringList{u"https://e"_s, u"https://ex"_s, u"https://example.org/feed"_s}
                              << u"rssFeedURL"_s << u"https://example.org/feed"_s << u"refreshRSS"_s;
        QTest::newRow("analytics property") << u"property"_s << QStringList{u"1"_s, u"12"_s, u"123"_s}
                                            << u"gaPropertyID"_s << u"123"_s << u"refreshGoogleAnalytics"_s;
    }

    // With a pause P, the keystrokes fall at 0, P/2 and P, and the refresh is due at 2P, a full
    // pause after the last one. A wait that did not restart at each keystroke would end at P, and
    // the second round of the loop would already count 1.
    void refreshWaitsForThePause()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, keystrokes);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, refresh);
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        // The analytics refresh needs a key to sign with.
        model.analytics()->state()->setGaServiceAccountEmail(u"reader@project.iam.gserviceaccount.com"_s);
        // Comes after the email is set and before the first keystroke, because the counts below
        // are compared with exact numbers and must cover the typing alone.
        test.settleAndForget();

        for (const QString &text : keystrokes) {
            typeIntoEditorField(model, field, text);
            AsyncTestSupport::settle();
            // Read before the clock moves, so storing cannot depend on the pause. A missing key
            // reads as an empty string, which none of the rows type, so it fails here.
            QCOMPARE(model.defaults().string(key).value_or(QString()), text.trimmed());
            // Half a pause between keystrokes: nothing is fetched yet.
            test.factory->manualClock.advance(typingPause(field) / 2);
            AsyncTestSupport::settle();
            QCOMPARE(test.count(refresh), 0);
        }
        QCOMPARE(model.defaults().string(key).value_or(QString()), stored);

        // The second half of the pause after the last keystroke: P/2 in the loop and P/2 here make
        // the full P.
        test.factory->manualClock.advance(typingPause(field) / 2);
        AsyncTestSupport::settle();
        QCOMPARE(test.count(refresh), 1);
        // The pause is over: nothing more comes.
        test.factory->manualClock.advance(10 * typingPause(field));
        AsyncTestSupport::settle();
        QCOMPARE(test.count(refresh), 1);
    }

    void refusedTextFetchesNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("refresh");
        QTest::newRow("feed without a host") << u"feed"_s << u"https://"_s << u"rssFeedURL"_s << u"refreshRSS"_s;
        QTest::newRow("measurement ID") << u"property"_s << u"G-12345"_s << u"gaPropertyID"_s
                                        << u"refreshGoogleAnalytics"_s;
    }

    // The email is set for both rows. Without it the measurement ID row could count no refresh
    // merely because there was nothing to sign with, not because the text was refused.
    void refusedTextFetchesNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, refresh);
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        model.analytics()->state()->setGaServiceAccountEmail(u"reader@project.iam.gserviceaccount.com"_s);
        test.settleAndForget();

        typeIntoEditorField(model, field, text);
        test.factory->manualClock.advance(10 * typingPause(field));
        AsyncTestSupport::settle();
        QCOMPARE(test.count(refresh), 0);
        // Asks whether the key exists at all, so storing an empty string for refused text would
        // fail too.
        QVERIFY(!model.defaults().contains(key));
    }

    // The clock is never advanced here, so the status is judged as the typing leaves it. The
    // unfinished prefix must not raise a message, and once the number follows, the prefix is cut
    // off: "properties/4242" is kept as "4242".
    void typingThePropertyPrefixSaysNothing()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        for (const QString &text : {u"p"_s, u"prop"_s, u"properties/"_s})
            model.analytics()->typeGAPropertyID(text);
        QCOMPARE(model.analytics()->state()->gaStatus(), std::nullopt);
        model.analytics()->typeGAPropertyID(u"properties/4242"_s);
        QCOMPARE(model.analytics()->state()->gaPropertyID(), u"4242"_s);
        QCOMPARE(model.analytics()->state()->gaStatus(), std::nullopt);
    }
};

} // namespace DeliveryEditorDebounceTest

// The class lives in this source file, so its moc output has to be included at the end, after the
// class is complete.
QTEST_MAIN(DeliveryEditorDebounceTest::tst_DeliveryEditorDebounce)
#include "tst_DeliveryEditorDebounce.moc"
