@doc The store reviews card of the deck and its reply composer: the connected stores, the
@doc merged reviews with their refresh state, the outcome of the composer's last reply, and
@doc the calls that refresh the reviews, open the Integrations page and send a reply.

@include CorvaneModels/Stores/StoreReview.h

ascAccounts
gpAccounts
hwAccounts
storeOps
storeReplyOutcome

@action refreshStoreModule(const QString &module)
@action openDashboardPage(const QString &section)
@action sendReviewReply(const QString &request, const StoreReview &review, const QString &text)
