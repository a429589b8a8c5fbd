import QtQuick
import Corvane.PanelUI

// The deck's summary of the tracked Google Play app's latest release and rating, per account;
// the team or app is switched in the card.
StoreSummaryCard {
    objectName: "GooglePlayCard"

    store: "gp"
}
