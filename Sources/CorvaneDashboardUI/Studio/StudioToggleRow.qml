import QtQuick
import Corvane.DashboardUI

// A Studio switch that dims while it is disabled (its master switch is off); it keeps showing
// the stored value.
SettingsToggleRow {
    opacity: enabled ? 1 : 0.45
}
