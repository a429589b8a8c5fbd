@doc The quick-launch section of the module editor: the pinned applications, whether each is
@doc still installed, opening and unpinning them, and pinning another.
@include CorvaneServices/Desktop/AppIconProvider.h

quickLaunchApps

@action launchQuickLaunch(const QString &bundleID)
@action removeQuickLaunch(const QString &bundleID)
@action chooseQuickLaunchApplication()
# Bound to no model, the application is looked up in the desktop's entries all the same.
@query bool quickLaunchInstalled(const QuickLaunchApp &app) = AppIconProvider::desktopEntryPath(app.bundleID).has_value()
