import QtQuick
import Corvane.FeatureFixtures

// The lock-screen feature a lock-screen view is handed in a test: make() takes the lock screen's
// own values out of those given and hands back a feature over test parts; count() tells how often
// the view called one of its operations since.
QtObject {
    id: lock

    property LockScreenFeatureFixture fixture: null
    property var calls: [] // a script list of operation names

    function make(values) {
        const fields = {}
        for (const name of ["showOnLockScreen", "lockScreenPreferences", "lockWallpaperActive", "lockWallpaperBusy",
                            "lockWallpaperMessage"]) {
            if (values[name] !== undefined)
                fields[name] = values[name]
            delete values[name]
        }
        lock.calls = []
        lock.fixture = LockScreenFixtures.make(fields)
        lock.fixture.called.connect(text => lock.calls = lock.calls.concat([text]))
        return lock.fixture.feature
    }

    function count(operation) {
        return lock.calls.filter(called => called === operation).length
    }
}
