@doc The league table and fixtures sections of the module editor: the followed league (a
@doc write switches it), its standings and matches, the failure sentence and the clock form of
@doc kick-off times.

footballLeague
leagueTable
fixtures
footballError
prayerUses24Hour

@action refreshFootball()
