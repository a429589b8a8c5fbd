import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The feed band's section: the feed's address, stored as it is typed and fetched once the
// typing pauses, the feed's title and item count, and a refresh.
ColumnLayout {
    id: section

    required property NewsFeedFeature newsFeed
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Read any RSS 2.0 or Atom feed. Feeds are fetched directly from the publisher — no key, no proxy.")
        dark: section.dark
    }
    TextField {
        objectName: "feedField"
        placeholderText: qsTr("Feed URL")
        Accessible.name: qsTr("Feed URL")
        text: section.newsFeed.state.rssFeedURL
        Layout.fillWidth: true
        onTextEdited: section.newsFeed.typeRSSFeed(text)
    }
    EditorValueRow {
        objectName: "feedTitle"
        label: qsTr("Feed")
        value: ToolBandEditorTexts.feedTitle(section.newsFeed.state.rssFeedTitle)
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "items"
        label: qsTr("Items")
        // qmllint disable type
        value: {
            section.newsFeed.state.rssItems
            return String(ToolBandEditorTexts.feedItemCount(section.newsFeed.state))
        }
        // qmllint enable type
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "refreshFeed"
        text: qsTr("Refresh feed")
        symbol: "arrow.clockwise"
        enabled: !section.newsFeed.state.rssBusy
        dark: section.dark
        onClicked: section.newsFeed.refreshRSS()
    }
}
