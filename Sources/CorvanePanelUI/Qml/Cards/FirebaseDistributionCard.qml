import QtQuick
import Corvane.Core
import Corvane.PanelUI

// The deck's summary of the tracked Firebase app's latest distributed build and when, per
// project; the team or app is switched in the card.
StoreSummaryCard {
    objectName: "FirebaseDistributionCard"

    required property StoreSummaryFBState storeSummaryFB

    storeState: storeSummaryFB
    store: "fb"
}
