@doc The football cards: the followed league (a write switches it), its logo, table and
@doc fixtures, the state of its data, the clock form of kick-off times, and the retry.

footballLeague
footballLeagueLogo
leagueTable
fixtures
footballUpdatedAt
footballError
prayerUses24Hour

@action refreshFootball()
