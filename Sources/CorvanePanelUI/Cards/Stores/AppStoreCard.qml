import QtQuick
import Corvane.PanelUI

// The deck's summary of the tracked App Store app's latest build, version state and rating, per
// team; the team or app is switched in the card.
StoreSummaryCard {
    objectName: "AppStoreCard"

    store: "asc"
}
