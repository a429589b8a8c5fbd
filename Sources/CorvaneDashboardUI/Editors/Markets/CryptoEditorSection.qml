pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The crypto module's section: the watched coins by ticker and id with their last prices,
// adding and removing them, and fetching the prices again.
ColumnLayout {
    id: section

    required property MarketsFeature markets
    readonly property MarketsState marketsState: markets.state
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    function add() {
        markets.addCrypto(drafts.cryptoDraft)
        drafts.cryptoDraft = ""
    }

    spacing: 10

    MarketAddRow {
        prompt: qsTr("Add CoinGecko id (e.g. bitcoin)")
        draft: section.drafts.cryptoDraft
        dark: section.dark
        Layout.fillWidth: true
        onEdited: text => section.drafts.cryptoDraft = text
        onSubmitted: section.add()
    }
    Repeater {
        objectName: "cryptoRows"
        model: section.marketsState.cryptoIDs

        RowLayout {
            id: entry

            required property string modelData
            readonly property string price: {
                section.marketsState.cryptoQuotes
                return InformationEditorTexts.cryptoPrice(section.marketsState, modelData)
            }

            objectName: "cryptoRow"
            spacing: 8
            Layout.fillWidth: true

            Text {
                objectName: "ticker"
                text: InformationEditorTexts.ticker(entry.modelData)
                textFormat: Text.PlainText
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
            }
            Text {
                objectName: "coinID"
                text: entry.modelData
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(section.dark, 1)
                Layout.fillWidth: true
            }
            Text {
                objectName: "price"
                visible: entry.price.length > 0
                text: entry.price
                textFormat: Text.PlainText
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(section.dark, 1)
            }
            MarketRemoveButton {
                dark: section.dark
                onClicked: section.markets.removeCrypto(entry.modelData)
            }
        }
    }
    MarketFooter {
        source: qsTr("Free CoinGecko prices · no key.")
        error: section.marketsState.cryptoError
        dark: section.dark
        Layout.fillWidth: true
        onRefresh: section.markets.refreshCrypto()
    }
}
