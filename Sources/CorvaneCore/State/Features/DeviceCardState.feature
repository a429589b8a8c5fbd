@doc The screen time, quick launch, Bluetooth and camera mirror cards: today's screen time, the
@doc pinned applications, the paired devices, the camera's state, and the actions the cards call.
@include CorvaneServices/Desktop/AppIconProvider.h

screenTime
quickLaunchApps
bluetoothDevices
camera

@action launchQuickLaunch(const QString &bundleID)
@action openDashboardPage(const QString &section)
@action openBluetoothSettings()
@action refreshSystem()
@action requestCameraAccess()
# Bound to no model, the application is looked up in the desktop's entries all the same.
@query bool quickLaunchInstalled(const QuickLaunchApp &app) = AppIconProvider::desktopEntryPath(app.bundleID).has_value()
