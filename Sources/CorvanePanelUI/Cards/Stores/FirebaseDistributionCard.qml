import QtQuick
import Corvane.PanelUI

// The deck's summary of the tracked Firebase app's latest distributed build and when, per
// project; the team or app is switched in the card.
StoreSummaryCard {
    objectName: "FirebaseDistributionCard"

    store: "fb"
}
