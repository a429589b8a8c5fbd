@doc The store access card of the deck, its team roster and its add-tester form: the connected
@doc App Store and Google Play teams, the team-access state (rosters, problems, beta groups),
@doc the outcome of the form's last invitation and the group it used last, and the calls that
@doc refresh team access, open the settings and invite a tester.

ascAccounts
gpAccounts
storeOps
storeTesterInvite

@query QString lastBetaGroupID() = QString()
@action refreshStoreModule(const QString &module)
@action openModuleSettings(const QString &module)
@action openDashboardPage(const QString &section)
@action rememberBetaGroup(const QString &id)
@action inviteTestFlightTester(const QString &request, const QString &email, const QString &firstName, const QString &lastName, const QString &groupID)
