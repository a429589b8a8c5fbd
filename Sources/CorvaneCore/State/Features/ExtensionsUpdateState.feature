@doc The update banner over the Dashboard's pages: the newer release the last check found,
@doc cleared by "Later", and opening its download page.

appUpdate

@action openAppUpdate()
