pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.Features
import Corvane.DashboardUI

// The Overview's prayer card: the place and the schedule's date, one cell per prayer with the
// next one highlighted and the schedule's source, or why there is no schedule yet.
DashboardCard {
    id: card

    required property PrayerState prayerState
    required property OverviewFigures figures

    title: qsTr("Prayer time")
    symbol: "moon.stars"

    RowLayout {
        spacing: 8
        Layout.fillWidth: true

        Symbol {
            name: "location"
            size: DashboardFonts.caption.pixelSize
            color: DashboardSurfaceStyle.textColor(card.dark, 1)
        }
        Text {
            objectName: "locationLabel"
            text: card.figures.locationLabel
            textFormat: Text.PlainText
            font: DashboardFonts.caption
            color: DashboardSurfaceStyle.textColor(card.dark, 1)
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.fillWidth: true
        }
        Text {
            objectName: "prayerDate"
            visible: text.length > 0
            text: card.figures.prayerDate
            textFormat: Text.PlainText
            font: DashboardFonts.caption
            color: DashboardSurfaceStyle.textColor(card.dark, 1)
            Layout.leftMargin: 8
        }
    }
    StatusMessage {
        objectName: "prayerStatus"
        visible: !card.prayerState.hasPrayer
        message: card.figures.prayerMessage
        symbol: card.figures.prayerMessageSymbol
        dark: card.dark
        Layout.fillWidth: true
    }
    RowLayout {
        objectName: "prayerCells"
        visible: card.prayerState.hasPrayer
        spacing: 8
        Layout.fillWidth: true

        Repeater {
            model: card.figures.prayerCells

            PrayerCell {
                required property overviewPrayerCell modelData
                entry: modelData
                dark: card.dark
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
    SourceFooter {
        visible: card.prayerState.hasPrayer
        source: card.figures.prayerSource
        updatedAt: card.prayerState.hasPrayerUpdatedAt ? card.prayerState.prayerUpdatedAt : new Date(NaN)
        dark: card.dark
    }
}
