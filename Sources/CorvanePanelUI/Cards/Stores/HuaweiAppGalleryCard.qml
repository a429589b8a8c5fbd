import QtQuick
import Corvane.PanelUI

// The deck's summary of the tracked AppGallery app's latest version and whether it is on sale,
// per account; the team or app is switched in the card.
StoreSummaryCard {
    objectName: "HuaweiAppGalleryCard"

    store: "hw"
}
