/*
 * Picks one review at a time out of the stores' state for the card and runs the reply composer
 * opened on it. No filtered list is kept: it is built again at each read, and only the filter,
 * pager index, drafts and sends live here. A reply goes through openCurrent(), editDraft() and
 * send(), then outcomeArrived() when the state reports a result under the request id that send()
 * made up. The changed signal covers the card's outputs and composerChanged the composer's, so a
 * step that touches both has to emit both.
 */
#include "StoreReviewsCardModel.h"

#include "CorvanePanelUI/Cards/CardRefreshHelp.h"
#include "CorvanePlatform/Localization/RelativeDateText.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTextBoundaryFinder>
#include <QtCore/QUuid>

using namespace Qt::StringLiterals;

namespace {

// Looks the text up under the fixed context "Corvane", so a translation has to be filed there and
// not under the class name.
QString reviewsText(const char *text)
{
    return QCoreApplication::translate("Corvane", text);
}

struct FilterRow {
    StoreReviewsCardModel::Filter filter;
    QString key;
    const char *title;
};

// The order here is the order of the filter menu. Titles stay untranslated in the table and go
// through reviewsText() whenever filterOptions() builds the menu, so no language is fixed at
// program start.
const FilterRow filterRows[] = {
    {StoreReviewsCardModel::Filter::all, u"all"_s, "All reviews"},
    {StoreReviewsCardModel::Filter::needsReply, u"needsReply"_s, "Needs reply"},
    {StoreReviewsCardModel::Filter::lowRating, u"lowRating"_s, "1\u20132 stars"},
};

QString trimmedReply(const QString &text)
{
    return text.trimmed();
}

} // namespace

StoreReviewsCardModel::StoreReviewsCardModel(QObject *parent)
    : FollowingViewModel(parent)
{
}

void StoreReviewsCardModel::setStores(StoresFeature *stores)
{
    if (stores == m_stores)
        return;
    m_stores = stores;
    StoresState *const state = stores ? stores->state() : nullptr;
    // The base class's refresh() is named in full because this class has a refresh() of its own,
    // which asks the stores to refresh the reviews module.
    if (!follow(m_state.slot(), state))
        FollowingViewModel::refresh();
    // A reply's outcome is an event, taken once as it comes.
    if (state)
        connect(state, &StoresState::storeReplyOutcomeChanged, this, &StoreReviewsCardModel::outcomeArrived);
    emit storesChanged();
}

void StoreReviewsCardModel::setNow(const QDateTime &now)
{
    if (now == m_now)
        return;
    m_now = now;
    emit changed();
}

bool StoreReviewsCardModel::connected() const
{
    // Firebase has no reviews, so its projects do not count.
    return m_stores
        && (!m_stores->state()->ascAccounts().isEmpty() || !m_stores->state()->gpAccounts().isEmpty() || !m_stores->state()->hwAccounts().isEmpty());
}

bool StoreReviewsCardModel::hasReviews() const
{
    return m_stores && !m_stores->state()->storeOps().reviews.isEmpty();
}

bool StoreReviewsCardModel::busy() const
{
    return m_stores && m_stores->state()->storeOps().reviewsBusy;
}

bool StoreReviewsCardModel::stale() const
{
    return m_stores && m_stores->state()->storeOps().reviewsStale;
}

QString StoreReviewsCardModel::refreshHelp() const
{
    const std::optional<QDateTime> updated = m_stores ? m_stores->state()->storeOps().reviewsUpdatedAt : std::nullopt;
    return CardRefreshHelp::text(updated, stale(), m_now.isValid() ? m_now : QDateTime::currentDateTimeUtc());
}

QString StoreReviewsCardModel::filter() const
{
    for (const FilterRow &row : filterRows) {
        if (row.filter == m_filter)
            return row.key;
    }
    return u"all"_s;
}

void StoreReviewsCardModel::setFilter(const QString &filter)
{
    // A key that matches no row leaves the filter and the index as they are and emits nothing.
    for (const FilterRow &row : filterRows) {
        if (row.key != filter)
            continue;
        // Every change of the filter shows the first review of the new list.
        if (row.filter == m_filter)
            return;
        m_filter = row.filter;
        m_index = 0;
        emit changed();
        return;
    }
}

QList<StoreReviewFilterOption> StoreReviewsCardModel::filterOptions()
{
    QList<StoreReviewFilterOption> options;
    for (const FilterRow &row : filterRows)
        options.append({.key = row.key, .title = reviewsText(row.title)});
    return options;
}

bool StoreReviewsCardModel::passes(Filter filter, const StoreReview &review)
{
    switch (filter) {
    case Filter::all:
        return true;
    case Filter::needsReply:
        return !review.hasReply;
    case Filter::lowRating:
        return review.rating < 3;
    }
    return true;
}

QList<StoreReview> StoreReviewsCardModel::visible(const QList<StoreReview> &reviews, Filter filter)
{
    QList<StoreReview> kept;
    for (const StoreReview &review : reviews) {
        if (passes(filter, review))
            kept.append(review);
    }
    return kept;
}

QList<StoreReview> StoreReviewsCardModel::visibleNow() const
{
    return m_stores ? visible(m_stores->state()->storeOps().reviews, m_filter) : QList<StoreReview>();
}

std::optional<StoreReview> StoreReviewsCardModel::currentReview() const
{
    const QList<StoreReview> shown = visibleNow();
    if (shown.isEmpty())
        return std::nullopt;
    // m_index may point past the end once the list has shrunk: index 5 with three reviews reads as
    // 2, the last one.
    return shown.at(std::min<qsizetype>(m_index, shown.size() - 1));
}

StoreReviewsCardModel::Content StoreReviewsCardModel::content() const
{
    if (!connected())
        return Content::Setup;
    // Loading shows only while there is nothing at all to show; a refresh over existing reviews
    // keeps them on the card.
    if (!hasReviews() && busy())
        return Content::Loading;
    return currentReview() ? Content::Review : Content::Empty;
}

StoreReviewShown StoreReviewsCardModel::current() const
{
    const std::optional<StoreReview> review = currentReview();
    if (!review)
        return {};
    const QDateTime now = m_now.isValid() ? m_now : QDateTime::currentDateTimeUtc();
    return {
        .id = review->id(),
        .storeLabel = label(review->store),
        .storeSymbol = symbol(review->store),
        .rating = int(review->rating),
        .title = review->title.value_or(QString()),
        .body = review->body.isEmpty() ? reviewsText("No written review") : review->body,
        .hasBody = !review->body.isEmpty(),
        .date = RelativeDateText::describe(review->date, now, RelativeDateText::Style::named),
        .hasReply = review->hasReply,
        .appName = review->appName,
        .hint = review->hasReply ? reviewsText("Opens the full review") : reviewsText("Opens the review to reply"),
    };
}

int StoreReviewsCardModel::visibleCount() const
{
    return int(visibleNow().size());
}

int StoreReviewsCardModel::needsReplyCount() const
{
    if (!m_stores)
        return 0;
    // Counts over all reviews, not the filtered ones, so the number is the same whichever filter
    // is on.
    const QList<StoreReview> &reviews = m_stores->state()->storeOps().reviews;
    return int(std::count_if(reviews.cbegin(), reviews.cend(), [](const StoreReview &review) { return !review.hasReply; }));
}

QString StoreReviewsCardModel::positionText() const
{
    const int count = visibleCount();
    if (count < 2)
        return {};
    // Clamped as in currentReview(), so the number matches the review shown: index 7 with three
    // reviews gives min(7, 2) + 1, hence "3/3".
    return u"%1/%2"_s.arg(std::min(m_index, count - 1) + 1).arg(count);
}

QString StoreReviewsCardModel::filterSymbol() const
{
    return m_filter == Filter::all ? u"line.3.horizontal.decrease"_s : u"line.3.horizontal.decrease.circle.fill"_s;
}

QString StoreReviewsCardModel::filterAccessibleName() const
{
    return reviewsText("Filter reviews, %1 need a reply").arg(needsReplyCount());
}

QString StoreReviewsCardModel::pillTitle() const
{
    const std::optional<StoreReview> review = currentReview();
    // White space counts as text: a draft of spaces is still a draft.
    return review && !m_drafts.value(review->id()).isEmpty() ? reviewsText("Finish reply") : reviewsText("Reply");
}

StoreReviewsCardModel::Empty StoreReviewsCardModel::emptyKind() const
{
    // hasReviews() ignores the filter, so any review in the state means the filter did the hiding.
    // The answer is meaningful only while content() is Empty.
    return hasReviews() ? Empty::Filtered : Empty::Status;
}

QString StoreReviewsCardModel::statusText() const
{
    const QString status = m_stores ? m_stores->state()->storeOps().reviewsStatus : QString();
    return status.isEmpty() ? reviewsText("No recent reviews.") : status;
}

std::optional<int> StoreReviewsCardModel::advancedIndex(const QList<StoreReview> &visible, Filter filter,
                                                        const QString &repliedID)
{
    const auto found = std::find_if(visible.cbegin(), visible.cend(),
                                    [&](const StoreReview &review) { return review.id() == repliedID; });
    // A review that has already left the filtered list gives no new index. Under needsReply the
    // entry after it has then moved into its place, so an unchanged index already points there.
    if (found == visible.cend())
        return std::nullopt;
    const qsizetype position = found - visible.cbegin();
    const qsizetype count = visible.size();
    // Walks forward from the replied review and wraps round without testing that review itself:
    // position 2 of 4 tries 3, 0 and 1. A single entry skips the loop.
    for (qsizetype step = 1; step < count; ++step) {
        const qsizetype candidate = (position + step) % count;
        if (!visible.at(candidate).hasReply)
            return int(candidate);
    }
    // With no other review left to answer, needsReply starts over at the front, while the other
    // filters leave the pager where it is.
    if (filter == Filter::needsReply)
        return 0;
    return std::nullopt;
}

qsizetype StoreReviewsCardModel::graphemeCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // Each step ends one visible character: "ab" stops at the boundaries 1 and 2 before -1, which
    // makes 2.
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

bool StoreReviewsCardModel::canSend(const QString &draft, int limit, bool sending)
{
    // Emptiness is tested on the trimmed text, so spaces alone cannot be sent, but the length is
    // that of the draft as typed, the same number the counter shows. A draft of exactly `limit`
    // characters passes.
    return !trimmedReply(draft).isEmpty() && graphemeCount(draft) <= limit && !sending;
}

int StoreReviewsCardModel::limit() const
{
    return m_openReview ? replyLimit(m_openReview->store) : 0;
}

StoreReviewShown StoreReviewsCardModel::composerReview() const
{
    if (!m_openReview)
        return {};
    // Reads the copy taken when the composer opened, so the review being answered does not change
    // under the user when the state's reviews do.
    const StoreReview &review = *m_openReview;
    QStringList meta;
    if (review.author && !review.author->isEmpty())
        meta.append(*review.author);
    meta.append(review.appName);
    return {
        .id = review.id(),
        .storeLabel = label(review.store),
        .storeSymbol = symbol(review.store),
        .rating = int(review.rating),
        .title = review.title.value_or(QString()),
        .body = review.body.isEmpty() ? reviewsText("No written review") : review.body,
        .hasBody = !review.body.isEmpty(),
        .date = QLocale().toString(review.date.toLocalTime().date(), u"d MMM yyyy"_s),
        .hasReply = review.hasReply,
        .appName = review.appName,
        .meta = meta.join(u" \u00B7 "_s),
    };
}

QString StoreReviewsCardModel::draft() const
{
    return m_openReview ? m_drafts.value(m_openReview->id()) : QString();
}

bool StoreReviewsCardModel::canSend() const
{
    return m_openReview && canSend(draft(), limit(), m_sending);
}

bool StoreReviewsCardModel::overLimit() const
{
    // Strictly above, to match the <= in canSend(): with a limit of 350, a reply of 350 characters
    // can be sent and one of 351 is over.
    return m_openReview && graphemeCount(draft()) > limit();
}

QString StoreReviewsCardModel::counterText() const
{
    return u"%1/%2"_s.arg(graphemeCount(draft())).arg(limit());
}

QString StoreReviewsCardModel::overLimitText() const
{
    // The length is not tested here; overLimit() tells whether the text applies.
    if (!m_openReview)
        return {};
    return reviewsText("%1 allows %2 characters. Shorten the reply to send it.").arg(label(m_openReview->store)).arg(limit());
}

void StoreReviewsCardModel::next()
{
    const int count = visibleCount();
    if (count == 0)
        return;
    // From the stored index, not the clamped one.
    m_index = (m_index + 1) % count;
    emit changed();
}

void StoreReviewsCardModel::previous()
{
    const int count = visibleCount();
    if (count == 0)
        return;
    // Adding count first keeps the dividend from going negative: from index 0 of 4, (0 + 4 - 1) %
    // 4 is 3, the last review.
    m_index = (m_index + count - 1) % count;
    emit changed();
}

void StoreReviewsCardModel::refresh()
{
    if (m_stores)
        m_stores->refreshStoreModule(u"storeReviews"_s);
}

void StoreReviewsCardModel::setUp()
{
    if (m_stores)
        m_stores->openDashboardPage(u"Integrations"_s);
}

void StoreReviewsCardModel::openCurrent()
{
    const std::optional<StoreReview> review = currentReview();
    if (!review)
        return;
    // Clears only the composer's own marks. Entries in m_requests stay, so the outcome of a send
    // started earlier is still recognised.
    m_openReview = review;
    m_sending = false;
    m_failed = false;
    m_composerRequest.clear();
    emit composerChanged();
}

void StoreReviewsCardModel::closeComposer()
{
    if (!m_openReview)
        return;
    m_openReview.reset();
    // Detaches the composer from its send. The entry in m_requests remains, so outcomeArrived()
    // can still finish the reply.
    m_composerRequest.clear();
    m_sending = false;
    emit composerChanged();
}

void StoreReviewsCardModel::editDraft(const QString &text)
{
    if (!m_openReview || text == draft())
        return;
    m_drafts.insert(m_openReview->id(), text);
    // Both signals are needed: the composer shows the draft, and pillTitle() on the card depends
    // on whether there is one.
    emit composerChanged();
    emit changed();
}

void StoreReviewsCardModel::send()
{
    if (!canSend() || !m_stores)
        return;
    m_sending = true;
    m_failed = false;
    m_composerRequest = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Registered before the reply is handed over, because outcomeArrived() ignores a request it
    // does not find here, even if the outcome comes during the call. The review is copied since
    // the composer may be closed by then.
    m_requests.insert(m_composerRequest, *m_openReview);
    emit composerChanged();
    m_stores->operations()->sendReviewReply(m_composerRequest, *m_openReview, trimmedReply(draft()));
}

void StoreReviewsCardModel::outcomeArrived()
{
    if (!m_stores)
        return;
    const QString outcome = m_stores->state()->storeReplyOutcome();
    // The outcome reads as request, colon, result: "ab12:sent" has its colon at 4, which gives
    // "ab12" and "sent". Without a colon the position is -1 and the check below returns.
    const qsizetype colon = outcome.lastIndexOf(u':');
    const QString request = outcome.left(colon);
    if (colon < 0 || !m_requests.contains(request))
        return;
    // Taking the entry out means that the same outcome reported twice is handled once.
    const StoreReview review = m_requests.take(request);
    const bool sent = outcome.mid(colon + 1) == u"sent"_s;
    // False when the composer was closed or opened anew after the send; its sending and failed
    // marks then do not belong to this request.
    const bool ownComposer = request == m_composerRequest;
    if (ownComposer) {
        m_composerRequest.clear();
        m_sending = false;
        m_failed = !sent;
    }
    if (sent) {
        // The composer's close after a success, even when it was cancelled while sending.
        m_openReview.reset();
        advanceAfterReply(review);
    }
    emit composerChanged();
    emit changed();
}

void StoreReviewsCardModel::advanceAfterReply(const StoreReview &review)
{
    // Drafts are dropped only here, after a success; a failed send keeps the text for another try.
    m_drafts.remove(review.id());
    if (const std::optional<int> moved = advancedIndex(visibleNow(), m_filter, review.id()))
        m_index = *moved;
}

#include "moc_StoreReviewsCardModel.cpp"
