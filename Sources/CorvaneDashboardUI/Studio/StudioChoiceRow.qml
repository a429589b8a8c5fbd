import QtQuick
import Corvane.SharedUI

// A Studio chooser: the shared choice menu, dimmed while it is disabled.
SettingsChoiceButtons {
    opacity: enabled ? 1 : 0.45
}
