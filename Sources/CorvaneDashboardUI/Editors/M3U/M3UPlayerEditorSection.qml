import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The playlist section: the playlist's address or file (filled from the saved source each
// time it is shown), Load and Choose file…, the load's state (loading, its failure, or how
// many channels play) and Remove playlist. Loading, checking and storing are the model's.
ColumnLayout {
    id: section

    required property M3UFeature m3u
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property m3uEditorContent content: {
        // qmllint disable type
        section.m3u.state.m3u
        // qmllint enable type
        return BusinessEditorTexts.m3u(section.m3u)
    }
    // The source last shown: a newly loaded one (a chosen file) replaces the field's text.
    property string shownSource

    function load() {
        section.m3u.startM3ULoad(sourceField.text)
    }

    spacing: 10

    Component.onCompleted: {
        sourceField.text = section.content.source
        section.shownSource = section.content.source
    }
    onContentChanged: {
        if (section.content.source.length > 0 && section.content.source !== section.shownSource) {
            section.shownSource = section.content.source
            sourceField.text = section.content.source
        }
    }

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Plays channels from an M3U or M3U8 playlist, or a single HLS stream. Corvane only loads https:// playlists and streams, plus files on your computer; http:// channels are listed but won't play.")
        dark: section.dark
    }
    TextField {
        id: sourceField

        objectName: "sourceField"
        placeholderText: "https://example.com/playlist.m3u"
        Accessible.name: qsTr("Playlist address")
        font: DashboardFonts.body
        Layout.fillWidth: true
        onAccepted: section.load()
    }
    RowLayout {
        spacing: 8

        EditorButton {
            objectName: "loadButton"
            text: qsTr("Load")
            symbol: "arrow.down.circle"
            enabled: BusinessEditorTexts.hasText(sourceField.text) && !section.content.loading
            dark: section.dark
            onClicked: section.load()
        }
        EditorButton {
            objectName: "chooseFile"
            text: qsTr("Choose file…")
            symbol: "folder"
            dark: section.dark
            onClicked: section.m3u.chooseM3UFile()
        }
    }
    RowLayout {
        objectName: "loadingRow"
        visible: section.content.loading
        spacing: 6

        BusyIndicator {
            running: parent.visible
            implicitWidth: 16
            implicitHeight: 16
        }
        Text {
            text: qsTr("Loading playlist…")
            textFormat: Text.PlainText
            font: DashboardFonts.callout
            color: DashboardSurfaceStyle.textColor(section.dark, 1)
        }
    }
    UtilityEditorWarning {
        objectName: "loadError"
        visible: !section.content.loading && section.content.error.length > 0
        text: section.content.error
        dark: section.dark
    }
    EditorValueRow {
        objectName: "channelsRow"
        visible: !section.content.loading && section.content.error.length === 0 && section.content.channels.length > 0
        label: qsTr("Channels")
        value: section.content.channels
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "removePlaylist"
        visible: section.content.source.length > 0
        text: qsTr("Remove playlist")
        symbol: "trash"
        destructive: true
        dark: section.dark
        onClicked: section.m3u.clearM3U()
    }
}
