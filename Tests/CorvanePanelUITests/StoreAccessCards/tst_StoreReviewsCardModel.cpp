// The reviews card over the stores feature, whose Play client sends its replies to a loopback
// server that takes or refuses them: the filters, the pager from its unclamped index, the
// drafts, the length rule of the composer and where a reply moves the card.
#include "StoresFeatureHarness.h"

#include "CorvanePanelUI/Cards/Stores/StoreReviewsCardModel.h"
#include "StoresFeatureFixture.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreReviewsCardModelTest {

namespace {

// The body carries the id, but the date is the same for each review, so the order the tests expect
// is that of the list itself.
StoreReview reviewsLogicReview(const QString &id, qint64 rating, bool replied, StoreKind store = StoreKind::googlePlay)
{
    StoreReview review;
    review.store = store;
    review.reviewID = id;
    review.appID = u"com.example"_s;
    review.appName = u"Example"_s;
    review.rating = rating;
    review.body = u"Body of "_s + id;
    review.date = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    review.hasReply = replied;
    return review;
}

/// A card on a stores state holding `reviews` and a Play account with its key; the server
/// takes each reply when `sent` says so, else refuses it.
struct ReviewsFixture {
    // Members are built in the order they are declared and destroyed in reverse: the state refers
    // into the store, and the card goes away before the store it is attached to.
    StoresHarness store{[](StoreSetUp &setUp) { StoresHarness::addPlayAccount(setUp, {u"com.example"_s}); }};
    StoresState &state = store.state();
    StoreReviewsCardModel card;
    // Read when a request arrives and not when the fixture is built, so a test can switch to
    // refusals at a later point.
    bool sent = true;
    QList<QPair<QString, QString>> replies; ///< review id and text of every reply the server got

    explicit ReviewsFixture(const QList<StoreReview> &reviews)
    {
        // The handler keeps a pointer to this fixture, so the fixture must stay where it was built
        // and not be copied or moved.
        store.answer = [this](const LoopbackRequest &request) -> std::optional<LoopbackResponse> {
            if (request.method != "POST" || !request.path.endsWith(u":reply"_s))
                return std::nullopt;
            // For a path ending in "/reviews/a:reply" the last part is "a:reply"; dropping the six
            // characters of ":reply" leaves "a". With the store in front it becomes
            // "googlePlay:a", the form in which the card names its reviews.
            const QString review = request.path.section(u'/', -1).chopped(6);
            // Noted before the answer is chosen, so refused replies are listed as well as accepted
            // ones.
            replies.append({u"googlePlay:"_s + review,
                            QJsonDocument::fromJson(request.body).object().value(u"replyText"_s).toString()});
            return LoopbackResponse::json("{}", sent ? 200 : 500);
        };
        // The reviews go in before the card is attached, so it starts out with a filled list at
        // index 0.
        setReviews(reviews);
        card.setStores(&store.stores());
    }
    // Replaces only the reviews and keeps the rest of the state. Called again later in a test, it
    // stands for a refresh that the attached card has to follow.
    void setReviews(const QList<StoreReview> &reviews)
    {
        StoreOpsState ops = state.storeOps();
        ops.reviews = reviews;
        state.setStoreOps(ops);
    }
    [[nodiscard]] QString shownID() const { return card.current().id; }
};

// The values make the filters differ: a, b and d need a reply, while b and c have one or two
// stars. Only b is in both groups, and c is the only one already answered.
QList<StoreReview> reviewsLogicFour()
{
    return {reviewsLogicReview(u"a"_s, 5, false), reviewsLogicReview(u"b"_s, 2, false),
            reviewsLogicReview(u"c"_s, 1, true), reviewsLogicReview(u"d"_s, 3, false)};
}

} // namespace

using Content = StoreReviewsCardModel::Content;

class tst_StoreReviewsCardModel : public QObject
{
    Q_OBJECT

private slots:
    // The low rating filter takes b with two stars and c with one, whether or not they have a
    // reply, and leaves out d with three.
    void filters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("all reviews") << u"all"_s << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
        QTest::newRow("needs reply") << u"needsReply"_s << QStringList{u"a"_s, u"b"_s, u"d"_s};
        QTest::newRow("1–2 stars: two passes, three does not") << u"lowRating"_s << QStringList{u"b"_s, u"c"_s};
    }
    void filters()
    {
        QFETCH(QString, filter);
        ReviewsFixture fixture(reviewsLogicFour());
        fixture.card.setFilter(filter);
        QStringList shown;
        // Steps once for each visible review, so the last next() wraps around and the loop sees
        // each shown review once. The ids are cut after the colon to drop the store's name.
        for (int i = 0; i < fixture.card.visibleCount(); ++i) {
            shown.append(fixture.shownID().section(u':', 1));
            fixture.card.next();
        }
        QTEST(shown, "shown");
        // The count covers the whole list and not the filtered part: under the low rating filter
        // only b needs a reply, yet the count is still 3.
        QCOMPARE(fixture.card.needsReplyCount(), 3);
    }

    // The symbol tells whether a filter is in force, while the spoken name carries the number of
    // reviews that need a reply.
    void filterMenuLabel()
    {
        ReviewsFixture fixture(reviewsLogicFour());
        QCOMPARE(fixture.card.filterSymbol(), u"line.3.horizontal.decrease"_s);
        QCOMPARE(fixture.card.filterAccessibleName(), u"Filter reviews, 3 need a reply"_s);
        fixture.card.setFilter(u"lowRating"_s);
        QCOMPARE(fixture.card.filterSymbol(), u"line.3.horizontal.decrease.circle.fill"_s);
        QCOMPARE(fixture.card.needsReplyCount(), 3);
        const QList<StoreReviewFilterOption> options = fixture.card.filterOptions();
        QCOMPARE(options.size(), 3);
        QCOMPARE(options.at(2).title, u"1\u20132 stars"_s);
    }

    // The stored index may lie beyond the list after a refresh. It is brought into range only for
    // showing, and stepping starts from the stored value.
    void pager()
    {
        QList<StoreReview> five;
        for (int i = 0; i < 5; ++i)
            five.append(reviewsLogicReview(QString::number(i), 4, false));
        ReviewsFixture fixture(five);
        QCOMPARE(fixture.card.positionText(), u"1/5"_s);
        // Stepping back from the first review wraps around to the last.
        fixture.card.previous();
        QCOMPARE(fixture.card.positionText(), u"5/5"_s);
        fixture.card.next();
        QCOMPARE(fixture.card.positionText(), u"1/5"_s);
        fixture.card.next();
        fixture.card.next();
        fixture.card.next(); // index 3
        // A refresh that shrinks the list shows the last review; the index stays as it was.
        fixture.setReviews(five.mid(0, 2));
        // Index 3 is shown as the last place of two, so the text is 2/2 while index() still gives
        // 3.
        QCOMPARE(fixture.card.positionText(), u"2/2"_s);
        QCOMPARE(fixture.card.index(), 3);
        fixture.card.next(); // (3 + 1) mod 2
        QCOMPARE(fixture.card.positionText(), u"1/2"_s);
        // A new filter shows the first review of its list.
        fixture.card.next();
        // The card stands at index 1 at this point, so the 0 below can only come from the new
        // filter. Both reviews need a reply and pass it, which rules out a shorter list as the
        // cause.
        fixture.card.setFilter(u"needsReply"_s);
        QCOMPARE(fixture.card.index(), 0);
        // One review: no position, the app name stands in its place.
        fixture.setReviews(five.mid(0, 1));
        QCOMPARE(fixture.card.positionText(), QString());
        QCOMPARE(fixture.card.current().appName, u"Example"_s);
    }

    // The text "filtered" is a marker for the test and not something the card shows; other
    // non-empty texts are compared with the card's status.
    void content_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("reviews");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("status");
        QTest::addColumn<Content>("content");
        QTest::addColumn<QString>("text");
        QTest::newRow("only Firebase connected") << false << false << false << u"all"_s << u""_s << Content::Setup << u""_s;
        QTest::newRow("first load") << true << false << true << u"all"_s << u""_s << Content::Loading << u""_s;
        QTest::newRow("nothing yet") << true << false << false << u"all"_s << u""_s << Content::Empty
                                     << u"No recent reviews."_s;
        // A status set by the model is shown as it stands and takes the place of the default
        // sentence.
        QTest::newRow("every store failed") << true << false << false << u"all"_s
                                            << u"Couldn't load reviews. Check the store keys in Settings."_s << Content::Empty
                                            << u"Couldn't load reviews. Check the store keys in Settings."_s;
        // The only review already has a reply, so this filter leaves nothing. The card must then
        // tell an emptied list apart from a store that has no reviews.
        QTest::newRow("the filter hides every review") << true << true << false << u"needsReply"_s << u""_s << Content::Empty
                                                       << u"filtered"_s;
        // The card is busy here too, but a review that can be shown goes before the loading
        // content.
        QTest::newRow("a review") << true << true << true << u"all"_s << u""_s << Content::Review << u""_s;
    }
    void content()
    {
        QFETCH(bool, connected);
        QFETCH(bool, reviews);
        QFETCH(bool, busy);
        QFETCH(QString, status);
        StoresFeatureFixture fixture;
        StoresState &state = *fixture.state();
        // An AppGallery account is enough to count as connected; the card does not ask for one
        // particular store.
        if (connected)
            state.setHwAccounts({HuaweiAccount::make(u"Gallery"_s, u"c"_s, {})});
        StoreOpsState ops;
        if (reviews)
            ops.reviews = {reviewsLogicReview(u"a"_s, 4, true)};
        ops.reviewsBusy = busy;
        ops.reviewsStatus = status;
        state.setStoreOps(ops);
        StoreReviewsCardModel card;
        card.setStores(fixture.feature());
        QFETCH(QString, filter);
        // The filter is set after the card is attached, so the content has to be worked out again
        // from the filtered list.
        card.setFilter(filter);
        QTEST(card.content(), "content");
        QFETCH(QString, text);
        if (text == u"filtered"_s) {
            QCOMPARE(card.emptyKind(), StoreReviewsCardModel::Empty::Filtered);
        } else if (!text.isEmpty()) {
            QCOMPARE(card.emptyKind(), StoreReviewsCardModel::Empty::Status);
            QCOMPARE(card.statusText(), text);
        }
        // Looks at the unfiltered list, so it stays true when the filter hides the only review.
        QCOMPARE(card.hasReviews(), reviews);
    }

    // "steps" is how often next() is called before the reply; "shown" and "position" describe the
    // card once the reply has been accepted.
    void advanceAfterReply_data()
    {
        QTest::addColumn<QList<StoreReview>>("reviews");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("position");
        QList<StoreReview> allButOneReplied = reviewsLogicFour();
        // With c already answered, marking a and d leaves b as the only review that needs a reply.
        allButOneReplied[0].hasReply = true;
        allButOneReplied[3].hasReply = true;
        // One step leads to b. After its reply the search goes forward, passes c, which has a
        // reply, and stops at d, the fourth of four.
        QTest::newRow("all reviews: the next one still needing a reply")
            << reviewsLogicFour() << u"all"_s << 1 << u"googlePlay:d"_s << u"4/4"_s;
        // The reply to b leaves nothing to answer, so the card stays at 2/4, as the filter for all
        // reviews still lists b.
        QTest::newRow("all reviews: none left, stays on the replied one")
            << allButOneReplied << u"all"_s << 1 << u"googlePlay:b"_s << u"2/4"_s;
        // The filtered list is a, b, d, and two steps lead to d at index 2. Its reply takes it out
        // of the list, so the index is past the end and the new last review, b, shows as 2/2.
        QTest::newRow("needs reply: the last one leaves, the new last shows")
            << reviewsLogicFour() << u"needsReply"_s << 2 << u"googlePlay:b"_s << u"2/2"_s;
        QList<StoreReview> bothLow = reviewsLogicFour();
        bothLow[2].hasReply = false;
        // The list is b and c, and c is the one answered. Nothing follows it, so the search starts
        // over at the front and finds b, giving 1/2. An answered review stays in this list,
        // because the filter looks only at the rating.
        QTest::newRow("1–2 stars: wraps around to the first") << bothLow << u"lowRating"_s << 1 << u"googlePlay:b"_s
                                                               << u"1/2"_s;
    }
    void advanceAfterReply()
    {
        QFETCH(QList<StoreReview>, reviews);
        QFETCH(QString, filter);
        QFETCH(int, steps);
        ReviewsFixture fixture(reviews);
        fixture.card.setFilter(filter);
        for (int i = 0; i < steps; ++i)
            fixture.card.next();
        fixture.card.openCurrent();
        // The spaces and the line break around the text are there to be removed; the server should
        // receive just "Thanks!".
        fixture.card.editDraft(u"  Thanks!\n"_s);
        fixture.card.send();
        QTRY_COMPARE(fixture.replies.size(), 1);
        QCOMPARE(fixture.replies.constFirst().second, u"Thanks!"_s);
        // The server having the request does not mean the card has its answer, so the closing of
        // the composer is awaited separately before the position is checked.
        QTRY_VERIFY(!fixture.card.composerOpen());
        QTEST(fixture.shownID(), "shown");
        QTEST(fixture.card.positionText(), "position");
        // An accepted reply drops the stored draft, which is looked up by the id of the review it
        // was written for.
        QCOMPARE(fixture.card.draftOf(fixture.replies.constFirst().first), QString());
    }

    // Drafts are held by review and not by composer, so they survive closing it, a change of
    // filter and a refresh.
    void draftsOutliveTheComposer()
    {
        ReviewsFixture fixture(reviewsLogicFour());
        fixture.card.next(); // b
        QCOMPARE(fixture.card.pillTitle(), u"Reply"_s);
        fixture.card.openCurrent();
        // A single space is the smallest draft there is. It cannot be sent, yet it is kept and
        // changes the pill's title, so drafts are not trimmed when stored.
        fixture.card.editDraft(u" "_s);
        fixture.card.closeComposer();
        QCOMPARE(fixture.card.pillTitle(), u"Finish reply"_s);
        fixture.card.setFilter(u"lowRating"_s);
        fixture.setReviews(reviewsLogicFour());
        // Changing the filter goes back to the first review, a, so one step is needed to return to
        // b.
        fixture.card.setFilter(u"all"_s);
        fixture.card.next();
        fixture.card.openCurrent();
        QCOMPARE(fixture.card.draft(), u" "_s);
        QCOMPARE(fixture.card.counterText(), u"1/350"_s);
    }

    // A refusal must not cost the user any work: the composer stays open with its text, and the
    // card stays on the same review.
    void failedReplyKeepsEverything()
    {
        ReviewsFixture fixture(reviewsLogicFour());
        // From here on the server answers replies with status 500, which the card has to treat as
        // a failure.
        fixture.sent = false;
        fixture.card.next();
        fixture.card.openCurrent();
        fixture.card.editDraft(u"Sorry"_s);
        fixture.card.send();
        QTRY_VERIFY(fixture.card.failed());
        QVERIFY(!fixture.card.sending());
        QVERIFY(fixture.card.composerOpen());
        QCOMPARE(fixture.card.draft(), u"Sorry"_s);
        QCOMPARE(fixture.card.index(), 1);
        // Editing leaves the failure; the next send clears it while it runs.
        fixture.card.editDraft(u"Sorry!"_s);
        QVERIFY(fixture.card.failed());
        // With the answer held back the second send cannot finish, so the checks below see the
        // card while it is sending.
        fixture.store.server.holdAnswers();
        fixture.card.send();
        QVERIFY(fixture.card.sending());
        QVERIFY(!fixture.card.failed());
        // The draft itself is fine here; it is the running send that stops a second one.
        QVERIFY(!fixture.card.canSend());
    }

    // Closing the composer does not take back a reply already on its way, so its success must
    // still be handled when it arrives.
    void replyThatLandsAfterCancelStillAdvances()
    {
        ReviewsFixture fixture(reviewsLogicFour());
        // Held before the send, so that closing and reopening surely happen while the request is
        // unanswered.
        fixture.store.server.holdAnswers();
        fixture.card.openCurrent();
        fixture.card.editDraft(u"Thanks"_s);
        fixture.card.send();
        fixture.card.closeComposer();
        // Reopened while the first send runs: a fresh composer, not sending.
        fixture.card.openCurrent();
        // Sending belongs to one opening of the composer and not to the review, so the reopened
        // one does not take it over.
        QVERIFY(!fixture.card.sending());
        fixture.store.server.releaseAnswers();
        // The late success closes even the reopened composer, since the review it was opened for
        // now has its reply. The card then moves from a to b and the draft of a is dropped.
        QTRY_VERIFY(!fixture.card.composerOpen());
        QCOMPARE(fixture.shownID(), u"googlePlay:b"_s);
        QCOMPARE(fixture.card.draftOf(u"googlePlay:a"_s), QString());
    }

    // "length" is what the counter should show: characters as a reader sees them, counted before
    // trimming.
    void canSend_data()
    {
        QTest::addColumn<StoreKind>("store");
        QTest::addColumn<QString>("draft");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("sendable");
        // Three emoji joined by two zero-width joiners take 8 UTF-16 units but are drawn as one
        // character, so a count of units would put the row that uses it well over the limit.
        const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s;
        QTest::newRow("empty") << StoreKind::googlePlay << u""_s << 0 << false;
        // The counter shows 5, yet nothing would be left after trimming, so there is nothing to
        // send.
        QTest::newRow("spaces and line breaks only") << StoreKind::googlePlay << u" \n\t \n"_s << 5 << false;
        QTest::newRow("exactly the limit") << StoreKind::googlePlay << QString(350, u'x') << 350 << true;
        // The line break would be trimmed before sending, but the limit applies to the draft as
        // typed, so 351 is already too long.
        QTest::newRow("the limit and a line break") << StoreKind::googlePlay << QString(350, u'x') + u'\n' << 351 << false;
        QTest::newRow("a joined emoji counts once") << StoreKind::googlePlay << QString(349, u'x') + family << 350 << true;
        // The accent is a code point of its own that combines with the e before it: five units,
        // four characters.
        QTest::newRow("a combining accent counts once") << StoreKind::appGallery << u"Cafe\u0301"_s << 4 << true;
        QTest::newRow("App Store's longer limit") << StoreKind::appStore << QString(5970, u'x') << 5970 << true;
        // Together with the row above this pins the limit exactly, as one more character turns a
        // reply that can be sent into one that cannot.
        QTest::newRow("over App Store's limit") << StoreKind::appStore << QString(5971, u'x') << 5971 << false;
    }
    void canSend()
    {
        QFETCH(StoreKind, store);
        QFETCH(QString, draft);
        QFETCH(int, length);
        QFETCH(bool, sendable);
        ReviewsFixture fixture({reviewsLogicReview(u"a"_s, 1, false, store)});
        fixture.card.openCurrent();
        fixture.card.editDraft(draft);
        QCOMPARE(fixture.card.canSend(), sendable);
        // Asked from the same function for each store, so the rows give only the length; a changed
        // limit would show up in the rows that sit at its edge.
        const int limit = replyLimit(store);
        QCOMPARE(fixture.card.counterText(), u"%1/%2"_s.arg(length).arg(limit));
        QCOMPARE(fixture.card.overLimit(), length > limit);
        if (fixture.card.overLimit())
            QCOMPARE(fixture.card.overLimitText(),
                     label(store) + u" allows %1 characters. Shorten the reply to send it."_s.arg(limit));
        // Sending what cannot be sent does nothing.
        fixture.card.send();
        // Counts calls that reach the store and not requests at the server. The fixture has only a
        // Play account, yet rows for other stores expect a call too.
        QCOMPARE(fixture.store.count(u"replyToReview"_s), sendable ? 1 : 0);
    }
};

} // namespace StoreReviewsCardModelTest

// The model needs no GUI, but the core application made here still provides the event loop that
// delivers the server's answers during the QTRY checks.
QTEST_GUILESS_MAIN(StoreReviewsCardModelTest::tst_StoreReviewsCardModel)
#include "tst_StoreReviewsCardModel.moc"
