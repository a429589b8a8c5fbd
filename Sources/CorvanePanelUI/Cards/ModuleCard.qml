pragma ComponentBehavior: Bound
import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// One card cell of the deck: the module's card view, found by name, dressed the way the
// module's row of the card table says: in the chrome, as one button, tapped with a pulse,
// bare, as the compact face, or not at all. A card view that fails to build shows as
// CardFallback in the same way.
Item {
    id: card

    // A Module.ID.
    property int module: Module.None
    // The model's feature states; each card view is handed those its module's row names.
    required property FeatureRegistry features
    // The deck, through which the card's click asks for what another part does: the model's, or
    // a test's own.
    property DeckLayoutFeature deckLayout: features ? features.deckLayout : null
    // The deck's way to open the Dashboard; the card holds it and card actions go through the
    // deck's state instead.
    signal openDashboard()
    // Shared with the deck both ways: the camera card may change them.
    property bool cameraExpanded: false
    property bool cameraPreview: false
    // How far the camera card shows its expanded form, 0 to 1; the deck moves it while the card
    // changes form.
    property real cameraExpansion: cameraExpanded ? 1 : 0

    // The way the module's row dresses the card, and which module it is where the deck cares.
    readonly property ModuleCardModel kind: ModuleCardModel { module: card.module }
    readonly property int way: kind.way
    readonly property color accent: ModuleCards.accent(module, true)
    readonly property bool isHovering: chrome.visible && chrome.isHovering
    // The face's one-line value and detail, from the faces' texts.
    readonly property CardFaceTexts faceTexts: CardFaceTexts { module: card.module; features: card.features }
    property string faceValue: faceTexts.value
    property string faceDetail: faceTexts.detail
    // The card view (or face, or fallback) once made.
    property Item cardView: null
    // True while the tap card's pulse shows.
    property bool pulsing: false

    // A click on the whole card: what the module's row asks of the model, through the deck.
    function action() {
        if (features)
            ModuleCards.runAction(module, deckLayout, features.newsFeed, features.voiceMemo, features.airDrop,
                                  features.keyboardLock)
    }

    function tapWithPulse() {
        pulsing = true
        pulseReset.restart()
        action()
    }

    Timer {
        id: pulseReset
        interval: 140
        onTriggered: card.pulsing = false
    }

    // The card view, or the face, or the fallback.
    Component {
        id: viewComponent

        Item {
            id: host

            readonly property Component found: card.way === ModuleCardModel.Face ? null : ModuleCards.cardComponent(ModuleCards.componentName(card.module))

            // Made here rather than by a Loader: a card view's feature states are required
            // properties, which only initial properties can set.
            Component.onCompleted: {
                let view = null
                if (card.way === ModuleCardModel.Face)
                    view = faceComponent.createObject(host)
                else if (found) {
                    const states = ModuleCards.initialProperties(card.module, card.features)
                    if (states)
                        view = found.createObject(host, states)
                }
                if (!view)
                    view = fallbackComponent.createObject(host)
                view.anchors.fill = host
                setUp(view)
            }

            function setUp(view: Item) {
                card.cardView = view
                if (card.way === ModuleCardModel.Face)
                    return
                if ("accent" in view)
                    view.accent = Qt.binding(() => card.accent)
                if ("module" in view)
                    view.module = Qt.binding(() => card.module)
                if ("bare" in view && found === null)
                    view.bare = card.way === ModuleCardModel.Bare
                if ("provider" in view)
                    view.provider = ModuleCards.provider(card.module)
                if (card.kind.quran && "topInset" in view)
                    view.topInset = 0
                if (card.kind.camera) {
                    if ("expanded" in view) {
                        view.expanded = Qt.binding(() => card.cameraExpanded)
                        view.expandedChanged.connect(() => { card.cameraExpanded = view.expanded })
                    }
                    if ("expansion" in view)
                        view.expansion = Qt.binding(() => card.cameraExpansion)
                    if ("preview" in view) {
                        view.preview = Qt.binding(() => card.cameraPreview)
                        view.previewChanged.connect(() => { card.cameraPreview = view.preview })
                    }
                }
            }
        }
    }
    Component {
        id: faceComponent
        CompactCardFace {
            module: card.module
            accent: card.accent
            value: card.faceValue
            detail: card.faceDetail
        }
    }
    Component {
        id: fallbackComponent
        CardFallback {}
    }

    // The chrome around the card view; the press or pulse feedback around the chrome.
    DeckPress {
        id: press

        readonly property bool isButton: card.way === ModuleCardModel.Button || card.way === ModuleCardModel.Face
        anchors.fill: parent
        // A camera card the deck draws elsewhere for the moment (at no opacity) is not shown,
        // so its camera does not run twice.
        visible: card.way !== ModuleCardModel.Empty && (!card.kind.camera || card.opacity > 0)
        pressed: isButton ? clickArea.pressed && clickArea.containsMouse : card.pulsing
        opacity: mix(1.0, 0.78)

        // A tap card's card action: only clicks that no control of the card takes reach here.
        MouseArea {
            id: backgroundArea
            anchors.fill: parent
            enabled: card.way === ModuleCardModel.Tap
            onClicked: card.tapWithPulse()
        }

        CardChrome {
            id: chrome
            anchors.fill: parent
            visible: card.way !== ModuleCardModel.Empty && card.way !== ModuleCardModel.Bare
            accent: card.accent
            ContextLoader {
                anchors.fill: parent
                active: chrome.visible
                sourceComponent: viewComponent
            }
        }
        ContextLoader {
            id: bareLoader
            anchors.fill: parent
            active: card.way === ModuleCardModel.Bare
            sourceComponent: viewComponent
        }

        // A button card is one click target; the action runs on release inside the card.
        MouseArea {
            id: clickArea
            anchors.fill: parent
            enabled: press.isButton
            hoverEnabled: false
            onClicked: card.action()
        }
    }

    Accessible.role: press.isButton || card.way === ModuleCardModel.Tap ? Accessible.Button : Accessible.Grouping
    Accessible.name: ModuleCards.title(module)
    Accessible.onPressAction: {
        if (press.isButton)
            card.action()
        else if (card.way === ModuleCardModel.Tap)
            card.tapWithPulse()
    }
}
