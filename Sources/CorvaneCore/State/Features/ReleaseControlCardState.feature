@doc The release control card of the deck: whether any App Store or Google Play team is
@doc connected, the staged rollout and phased release with their busy, changing and stale
@doc flags, and the card's refresh, confirmed changes and set-up call.

ascAccounts
gpAccounts
storeOps

@action refreshReleaseControl()
@action changeShownRelease(const QString &shown, const QString &change, double fraction)
@action openDashboardPage(const QString &section)
