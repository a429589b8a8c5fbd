#pragma once

#include "StoreReviewFilterOption.h"
#include "StoreReviewShown.h"

#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "CorvaneModels/Stores/StoreReview.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The store reviews card's view model and its reply composer, following the stores' state: the filter, the pager over the filtered
/// reviews (its index kept unclamped, clamped where read), the drafts kept per review while the
/// card lives, and the reply's send. A reply's outcome comes back from the model under the
/// request the card named; a success closes the composer and moves on to the next review that
/// still needs a reply, also when the composer was cancelled meanwhile.
class StoreReviewsCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StoresFeature *stores READ stores WRITE setStores NOTIFY storesChanged FINAL)
    /// The moment relative dates count from; the current time when not set.
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed FINAL)
    Q_PROPERTY(bool connected READ connected NOTIFY changed FINAL)
    Q_PROPERTY(bool hasReviews READ hasReviews NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(bool stale READ stale NOTIFY changed FINAL)
    Q_PROPERTY(QString refreshHelp READ refreshHelp NOTIFY changed FINAL)
    /// "all", "needsReply" or "lowRating"; a change shows the first review of the new list.
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY changed FINAL)
    /// One per filter, in the menu's order.
    Q_PROPERTY(QList<StoreReviewFilterOption> filterOptions READ filterOptions CONSTANT FINAL)
    Q_PROPERTY(int index READ index NOTIFY changed FINAL)
    Q_PROPERTY(Content content READ content NOTIFY changed FINAL)
    /// The review shown; empty without one.
    Q_PROPERTY(StoreReviewShown current READ current NOTIFY changed FINAL)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY changed FINAL)
    Q_PROPERTY(int needsReplyCount READ needsReplyCount NOTIFY changed FINAL)
    /// "3/12"; empty with fewer than two reviews shown.
    Q_PROPERTY(QString positionText READ positionText NOTIFY changed FINAL)
    Q_PROPERTY(QString filterSymbol READ filterSymbol NOTIFY changed FINAL)
    Q_PROPERTY(QString filterAccessibleName READ filterAccessibleName NOTIFY changed FINAL)
    /// "Finish reply" while the shown review has a draft, else "Reply".
    Q_PROPERTY(QString pillTitle READ pillTitle NOTIFY changed FINAL)
    /// Why there is no review to show.
    Q_PROPERTY(Empty emptyKind READ emptyKind NOTIFY changed FINAL)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed FINAL)

    // The composer of the open review.
    Q_PROPERTY(bool composerOpen READ composerOpen NOTIFY composerChanged FINAL)
    Q_PROPERTY(StoreReviewShown composerReview READ composerReview NOTIFY composerChanged FINAL)
    Q_PROPERTY(QString draft READ draft NOTIFY composerChanged FINAL)
    Q_PROPERTY(bool sending READ sending NOTIFY composerChanged FINAL)
    Q_PROPERTY(bool failed READ failed NOTIFY composerChanged FINAL)
    Q_PROPERTY(bool canSend READ canSend NOTIFY composerChanged FINAL)
    Q_PROPERTY(bool overLimit READ overLimit NOTIFY composerChanged FINAL)
    /// "12/350".
    Q_PROPERTY(QString counterText READ counterText NOTIFY composerChanged FINAL)
    Q_PROPERTY(QString overLimitText READ overLimitText NOTIFY composerChanged FINAL)

public:
    enum class Filter { all, needsReply, lowRating };
    /// What the card's body shows.
    enum class Content { Setup, Loading, Review, Empty };
    Q_ENUM(Content)
    /// Without a review to show: the filter hides them all, or there are none (the status).
    enum class Empty { Filtered, Status };
    Q_ENUM(Empty)

    explicit StoreReviewsCardModel(QObject *parent = nullptr);

    [[nodiscard]] StoresFeature *stores() const { return m_stores; }
    void setStores(StoresFeature *stores);
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);

    [[nodiscard]] bool connected() const;
    [[nodiscard]] bool hasReviews() const;
    [[nodiscard]] bool busy() const;
    [[nodiscard]] bool stale() const;
    [[nodiscard]] QString refreshHelp() const;
    [[nodiscard]] QString filter() const;
    void setFilter(const QString &filter);
    [[nodiscard]] static QList<StoreReviewFilterOption> filterOptions();
    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] Content content() const;
    [[nodiscard]] StoreReviewShown current() const;
    [[nodiscard]] std::optional<StoreReview> currentReview() const;
    [[nodiscard]] int visibleCount() const;
    [[nodiscard]] int needsReplyCount() const;
    [[nodiscard]] QString positionText() const;
    [[nodiscard]] QString filterSymbol() const;
    [[nodiscard]] QString filterAccessibleName() const;
    [[nodiscard]] QString pillTitle() const;
    [[nodiscard]] Empty emptyKind() const;
    [[nodiscard]] QString statusText() const;

    [[nodiscard]] bool composerOpen() const { return m_openReview.has_value(); }
    [[nodiscard]] StoreReviewShown composerReview() const;
    [[nodiscard]] QString draft() const;
    [[nodiscard]] bool sending() const { return m_sending; }
    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] bool canSend() const;
    [[nodiscard]] bool overLimit() const;
    [[nodiscard]] QString counterText() const;
    [[nodiscard]] QString overLimitText() const;

    [[nodiscard]] static bool passes(Filter filter, const StoreReview &review);
    [[nodiscard]] static QList<StoreReview> visible(const QList<StoreReview> &reviews, Filter filter);
    /// The pager's index after a reply to `repliedID` under `filter`; none leaves it as it is.
    [[nodiscard]] static std::optional<int> advancedIndex(const QList<StoreReview> &visible, Filter filter,
                                                         const QString &repliedID);
    /// Characters as the user sees them: an emoji of several code points counts once.
    [[nodiscard]] static qsizetype graphemeCount(const QString &text);
    [[nodiscard]] static bool canSend(const QString &draft, int limit, bool sending);

    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void setUp();
    /// Opens the composer on a copy of the review shown.
    Q_INVOKABLE void openCurrent();
    /// Cancel, Escape or a click outside: the composer closes, the draft stays.
    Q_INVOKABLE void closeComposer();
    Q_INVOKABLE void editDraft(const QString &text);
    Q_INVOKABLE void send();
    /// The kept draft of the review `id`; empty when none.
    Q_INVOKABLE [[nodiscard]] QString draftOf(const QString &id) const { return m_drafts.value(id); }

signals:
    void storesChanged();
    void composerChanged();

protected:
    /// Every output is read from the state when asked: nothing to keep.
    void recompute() override {}

private:
    void outcomeArrived();
    void advanceAfterReply(const StoreReview &review);
    [[nodiscard]] Filter filterValue() const { return m_filter; }
    [[nodiscard]] QList<StoreReview> visibleNow() const;
    [[nodiscard]] int limit() const;

    QPointer<StoresFeature> m_stores;
    FollowedInput<StoresState> m_state;
    QDateTime m_now;
    Filter m_filter = Filter::all;
    int m_index = 0;
    QHash<QString, QString> m_drafts;
    std::optional<StoreReview> m_openReview;
    bool m_sending = false;
    bool m_failed = false;
    QString m_composerRequest;               ///< the open composer's send under way
    QHash<QString, StoreReview> m_requests;  ///< sends under way, by request
};
