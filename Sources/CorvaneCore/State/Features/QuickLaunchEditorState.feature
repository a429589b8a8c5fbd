@doc The quick-launch section of the module editor: the pinned applications, whether each is
@doc still installed, and opening and unpinning them.
@include CorvaneServices/Desktop/AppIconProvider.h

quickLaunchApps

@action launchQuickLaunch(const QString &bundleID)
@action removeQuickLaunch(const QString &bundleID)
# Bound to no model, the application is looked up in the desktop's entries all the same.
@query bool quickLaunchInstalled(const QuickLaunchApp &app) = AppIconProvider::desktopEntryPath(app.bundleID).has_value()
