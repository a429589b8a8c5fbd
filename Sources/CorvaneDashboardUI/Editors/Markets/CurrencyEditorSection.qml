pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.Models
import Corvane.SharedUI
import Corvane.DashboardUI

// The currency module's section: the base, the quoted currencies whose rates have arrived,
// adding and removing codes, and fetching the rates again.
ColumnLayout {
    id: section

    required property MarketsFeature markets
    readonly property MarketsState marketsState: markets.state
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    function add() {
        markets.addCurrencySymbol(drafts.currencyDraft)
        drafts.currencyDraft = ""
    }

    spacing: 10

    RowLayout {
        spacing: 12
        Layout.fillWidth: true

        Text {
            text: qsTr("Base")
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
            Layout.fillWidth: true
        }
        ComboBox {
            objectName: "basePicker"
            model: InformationEditorTexts.baseCurrencies()
            currentIndex: InformationEditorTexts.baseCurrencyIndex(section.marketsState.currencyBase)
            // The model ignores the base it has, stores another and fetches again.
            onActivated: index => section.markets.setCurrencyBase(InformationEditorTexts.baseCurrency(index))
        }
    }
    MarketAddRow {
        prompt: qsTr("Add quote (e.g. EUR)")
        draft: section.drafts.currencyDraft
        dark: section.dark
        Layout.fillWidth: true
        onEdited: text => section.drafts.currencyDraft = text
        onSubmitted: section.add()
    }
    Repeater {
        objectName: "rateRows"
        model: section.marketsState.currencyRates

        RowLayout {
            id: entry

            required property currencyRate modelData

            objectName: "rateRow"
            spacing: 8
            Layout.fillWidth: true

            Text {
                objectName: "code"
                text: entry.modelData.symbol
                textFormat: Text.PlainText
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
                Layout.fillWidth: true
            }
            Text {
                objectName: "rate"
                text: InformationEditorTexts.rateText(section.marketsState.currencyBase, entry.modelData)
                textFormat: Text.PlainText
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(section.dark, 1)
            }
            MarketRemoveButton {
                dark: section.dark
                onClicked: section.markets.removeCurrencySymbol(entry.modelData.symbol)
            }
        }
    }
    MarketFooter {
        source: qsTr("ECB reference rates via Frankfurter · no key · commercial-friendly.")
        error: section.marketsState.currencyError
        dark: section.dark
        Layout.fillWidth: true
        onRefresh: section.markets.refreshCurrency()
    }
}
