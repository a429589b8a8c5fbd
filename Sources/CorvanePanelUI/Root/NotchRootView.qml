pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The root of every notch panel: the black chassis hanging from the top centre, morphing
// between the compact notch and the expanded panel, with the one content that applies and a
// notice strip under it; the outline, welcome glow, hover beam and drop highlight over it; and
// the panel-wide pull, swipe, drop and hover. It never changes the panel state: every change
// of mode goes back to the controller through its six callbacks. What the controller hands in,
// the beam's window and the callbacks are NotchRootItem's.
NotchRootItem {
    id: root

    // The focus timer the compact view shows: the model's, or a test's own.
    property FocusFeature focusTimer: features ? features.focusTimer : null

    readonly property bool reduceMotion: Motion.reduce
    readonly property bool calmUI: NotchViewLogic.calm(reduceMotion, panelState.conservesEnergy, rootState.adhanPlaying)
    // Reduce motion and energy saving apply every change at once.
    readonly property bool still: NotchViewLogic.stripsAnimations(reduceMotion, panelState.conservesEnergy)
    readonly property bool presentationUp: panelState.searchPresented || panelState.agentPresented
    // A NotchContent.Kind.
    readonly property int contentKind: NotchViewLogic.content(
        panelState.searchPresented, panelState.agentPresented, panelState.welcomePresented,
        panelState.isExpanded, panelState.lockScreenActive, rootState.agentHasCompactStatus,
        rootState.hookHasCompactStatus)
    readonly property bool eventShown: rootState.hasSystemEvent && !presentationUp
    readonly property real eventHeight: eventShown ? rootState.systemEventHeight : 0
    beamShown: hoverBeam.active
    /// What the strip under the content shows.
    enum Strip { None, Notice, LevelHUD }
    property bool isHovering: false
    property bool isDropTarget: false
    readonly property alias gestures: gestures

    NotchRootGestures {
        id: gestures

        expanded: root.panelState.isExpanded
        presentationUp: root.presentationUp
        layoutEditing: root.features.deckLayout !== null && root.features.deckLayout.state.layoutEditing
        mediaAvailable: root.rootState.mediaAvailable
        onPulled: value => root.pullChanged(value)
        onCollapseRequested: root.collapseRequested()
        onSkipRequested: skip => {
            if (skip === NotchRootGestures.Next)
                root.rootState.nextTrack()
            else
                root.rootState.previousTrack()
        }
    }

    Item {
        id: chassis

        objectName: "chassis"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.panelState.targetWidth
        height: Math.max(root.panelState.targetHeight + shownPull, 1)

        // The pull follows the finger; released, it springs home.
        property real shownPull: gestures.pullOffset
        readonly property bool geometryAnimates: root.panelState.animatesGeometry && !root.calmUI

        Behavior on shownPull {
            enabled: !root.still && !gestures.axisLocked && !root.compactDragging
            NumberAnimation { duration: 420; easing.type: Easing.OutBack; easing.overshoot: 1.2 }
        }
        Behavior on width {
            enabled: chassis.geometryAnimates
            NumberAnimation { duration: 380; easing.type: Easing.OutCubic }
        }
        Behavior on height {
            enabled: chassis.geometryAnimates && gestures.pullOffset === 0
            NumberAnimation { duration: 380; easing.type: Easing.OutCubic }
        }

        // The chassis outline; also the content's mask.
        NotchMorphShape {
            id: fill

            objectName: "chassisFill"
            anchors.fill: parent
            color: "black"
            topLeading: root.panelState.isExpanded ? root.look.expandedTopLeadingRadius : 0
            topTrailing: root.panelState.isExpanded ? root.look.expandedTopTrailingRadius : 0
            bottomLeading: root.panelState.isExpanded ? root.look.expandedBottomLeadingRadius : root.look.cornerRadius
            bottomTrailing: root.panelState.isExpanded ? root.look.expandedBottomTrailingRadius : root.look.cornerRadius

            Behavior on bottomLeading { enabled: chassis.geometryAnimates; NumberAnimation { duration: 380; easing.type: Easing.OutCubic } }
            Behavior on bottomTrailing { enabled: chassis.geometryAnimates; NumberAnimation { duration: 380; easing.type: Easing.OutCubic } }
            Behavior on topLeading { enabled: chassis.geometryAnimates; NumberAnimation { duration: 380; easing.type: Easing.OutCubic } }
            Behavior on topTrailing { enabled: chassis.geometryAnimates; NumberAnimation { duration: 380; easing.type: Easing.OutCubic } }
        }

        // The outline as a texture, for the mask.
        ShaderEffectSource {
            id: chassisMask

            anchors.fill: parent
            sourceItem: fill
            visible: false
        }

        Item {
            id: clipped

            anchors.fill: parent
            clip: true
            // Clipped to the rounded outline where the scene graph draws effects; the software
            // renderer keeps the rectangle.
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
            // The mask comes from its own file, made from it by URL, so the effects' module loads
            // only where the layer is drawn, not before the first frame of a window drawn in
            // software. The layer hands its texture to `source`.
            layer.effect: Item {
                id: clipEffect

                property Item source

                Loader {
                    anchors.fill: parent
                    Component.onCompleted: setSource("ChassisClipEffect.qml", {
                        source: Qt.binding(() => clipEffect.source),
                        maskSource: chassisMask
                    })
                }
            }

            Item {
                id: contentStack

                objectName: "contentStack"
                width: parent.width
                // The deck keeps its height under a banner, which lies over its lower edge: nothing
                // under the pointer moves as the banner comes or goes. Any other content sits
                // above the strip.
                height: parent.height - (contentLoader.kind === NotchContent.Expanded ? 0 : root.eventHeight)
                x: root.reduceMotion ? 0 : gestures.swipeOffset
                opacity: root.reduceMotion ? 1 : 1 - Math.min(Math.abs(gestures.swipeOffset) / 230, 0.18)

                Behavior on x {
                    enabled: !root.calmUI && !gestures.axisLocked
                    NumberAnimation { duration: 380; easing.type: Easing.OutBack; easing.overshoot: 0.8 }
                }

                // Each view is made from its file with the state it reads; the deck's, with most
                // of the panel's views, only when first shown, so that none of their types loads
                // before the notch's first frame.
                Loader {
                    id: contentLoader

                    objectName: "contentLoader"
                    property int kind: root.contentKind
                    // -1: nothing is shown yet.
                    property int shownKind: -1
                    anchors.fill: parent

                    onKindChanged: show()
                    Component.onCompleted: show()

                    function show() {
                        if (kind === shownKind)
                            return
                        shownKind = kind
                        const width = Qt.binding(() => root.panelState.hardwareNotchWidth)
                        switch (kind) {
                        case NotchContent.SearchPalette:
                            setSource("../Palette/SearchPaletteView.qml", { rootState: root.rootState })
                            return
                        case NotchContent.AgentComposer:
                            setSource("../Agent/AgentComposerView.qml", { agent: root.rootState.agent })
                            return
                        case NotchContent.AgentPill:
                            setSource("../Agent/AgentCompactStatus.qml", { agent: root.rootState.agent, notchWidth: width })
                            return
                        case NotchContent.HookPill:
                            setSource("../AIUsage/AgentHookCompactStatus.qml", { aiUsage: root.rootState.aiUsage, notchWidth: width })
                            return
                        case NotchContent.LockScreen:
                            setSource("../LockScreen/LockScreenNotchView.qml", {
                                lockScreen: root.features.lockScreen,
                                media: root.features.media,
                                weather: root.features.weather ? root.features.weather.state : null,
                                systemStatus: root.features.systemStatus ? root.features.systemStatus.state : null,
                                calendar: root.features.calendar ? root.features.calendar.state : null,
                                prayer: root.features.prayer,
                                topInset: Qt.binding(() => root.panelState.lockScreenTopInset)
                            })
                            return
                        case NotchContent.Expanded:
                            setSource(root.expandedViewFile, {
                                features: root.features,
                                deckTarget: root.deckTarget,
                                wave: root.wave,
                                notchWidth: width,
                                notchHeight: Qt.binding(() => root.panelState.hardwareNotchHeight),
                                gestures: gestures
                            })
                            return
                        case NotchContent.Welcome:
                            setSource("../Welcome/WelcomeNotchView.qml", {
                                prayerShown: Qt.binding(() => root.rootState.prayerShown),
                                nextPrayer: Qt.binding(() => root.rootState.nextPrayer),
                                calendarEvent: Qt.binding(() => root.rootState.calendarEvent),
                                calm: Qt.binding(() => root.calmUI)
                            })
                            return
                        }
                        setSource("CompactNotchView.qml", { rootState: root.rootState, wave: root.wave,
                                                             focusTimer: Qt.binding(() => root.focusTimer),
                                                             media: Qt.binding(() => root.features ? root.features.media : null) })
                    }

                    // A new content fades in; outside calm mode it also grows or shrinks into place.
                    onLoaded: {
                        if (root.still)
                            return
                        const expands = NotchViewLogic.contentExpands(root.contentKind)
                        item.opacity = 0
                        item.scale = root.calmUI ? 1 : (expands ? 0.96 : 1.04)
                        item.transformOrigin = Item.Top
                        enter.target = item
                        enter.restart()
                    }
                }

                // The callbacks of the views, each answering the signals its view has.
                Connections {
                    target: contentLoader.item
                    ignoreUnknownSignals: true

                    function onExpandRequested() { root.expandRequested() }
                    function onPulled(pull: real, reach: real) { gestures.pull(pull, reach) }

                    function onOpenDashboard() { root.openDashboardRequested() }
                    function onPdfDocumentOpened() { root.pdfDocumentOpened() }
                    function onOpenSettings() { root.rootState.openAgentSettings() }
                    function onDismiss() {
                        if (contentLoader.kind === NotchContent.HookPill)
                            root.rootState.dismissAgentHooks()
                        else
                            root.rootState.closeSearch()
                    }
                }

                ParallelAnimation {
                    id: enter

                    property Item target
                    NumberAnimation { target: enter.target; property: "opacity"; to: 1; duration: root.calmUI ? 200 : 260; easing.type: Easing.OutCubic }
                    NumberAnimation { target: enter.target; property: "scale"; to: 1; duration: 300; easing.type: Easing.OutCubic }
                }
            }

            Loader {
                id: eventStrip

                objectName: "eventStrip"
                anchors.bottom: parent.bottom
                width: parent.width
                height: root.eventHeight
                // The notice, with its buttons, is made from its file when first shown.
                readonly property int kind: !root.eventShown ? NotchRootView.Strip.None
                                            : root.rootState.systemEvent.isLevel ? NotchRootView.Strip.LevelHUD
                                            : NotchRootView.Strip.Notice
                property int shownKind: NotchRootView.Strip.None
                onKindChanged: show()
                Component.onCompleted: show()

                function show() {
                    if (kind === shownKind)
                        return
                    shownKind = kind
                    if (kind === NotchRootView.Strip.Notice) {
                        setSource("CompactSystemEventView.qml", { rootState: root.rootState })
                    } else if (kind === NotchRootView.Strip.LevelHUD) {
                        setSource("LevelHUDView.qml", {
                            event: Qt.binding(() => root.rootState.systemEvent),
                            calm: Qt.binding(() => root.calmUI)
                        })
                    } else {
                        sourceComponent = null
                    }
                }
                onLoaded: {
                    const strip = item as Item
                    if (root.still || !strip)
                        return
                    strip.opacity = 0
                    strip.scale = root.calmUI ? 1 : 0.82
                    stripEnter.target = strip
                    stripEnter.restart()
                }
            }

            ParallelAnimation {
                id: stripEnter

                property Item target
                NumberAnimation { target: stripEnter.target; property: "opacity"; to: 1; duration: 220; easing.type: Easing.OutCubic }
                NumberAnimation { target: stripEnter.target; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutCubic }
            }
        }

        NotchMorphShape {
            id: outline

            objectName: "outline"
            anchors.fill: parent
            color: "white"
            lineWidth: 1
            opacity: NotchViewLogic.outlineOpacity(root.panelState.isExpanded, root.look.shoulderWidth,
                                                   root.isHovering, root.reduceMotion)
            topLeading: fill.topLeading
            topTrailing: fill.topTrailing
            bottomLeading: fill.bottomLeading
            bottomTrailing: fill.bottomTrailing
        }

        ContextLoader {
            objectName: "welcomeGlow"
            anchors.fill: parent
            active: NotchViewLogic.showsWelcomeGlow(root.panelState.welcomePresented, root.calmUI)
            // Around the chassis's own rounded outline, so no glow shows outside its corners.
            sourceComponent: PulsingBorder {
                colors: root.welcomeColors
                topLeftRadius: fill.topLeading
                topRightRadius: fill.topTrailing
                bottomRightRadius: fill.bottomTrailing
                bottomLeftRadius: fill.bottomLeading
            }
        }

        ContextLoader {
            id: hoverBeam

            objectName: "hoverBeam"
            // In the beam's own window where the controller gives one: a step of the beam then
            // repaints that window's few items, not the deck under it. That window lies over the
            // panel and pins its layer as the panel pins this view, so the chassis's own
            // coordinates place the beam there.
            parent: root.beamLayer ? root.beamLayer : chassis
            x: root.beamLayer ? chassis.x : 0
            y: root.beamLayer ? chassis.y : 0
            width: chassis.width
            height: chassis.height
            active: NotchViewLogic.showsHoverBeam(root.look.hoverBeamEnabled, root.look.hoverBeamInCompact,
                                                  root.look.hoverBeamInExpanded, root.panelState.isExpanded,
                                                  root.isHovering, root.calmUI)
            sourceComponent: AnimatedPerimeterBorder {
                topLeftRadius: fill.topLeading
                topRightRadius: fill.topTrailing
                bottomRightRadius: fill.bottomTrailing
                bottomLeftRadius: fill.bottomLeading
                colors: beamPalette.colors
                mode: Appearance.animatedBorderMode(root.look.hoverBeamAnimation)
                lineWidth: root.look.hoverBeamWidth
                baseLineWidth: 0
                duration: NotchViewLogic.beamPeriod(root.look.hoverBeamSpeed) / 1000
                glowRadius: root.look.hoverBeamSpread
                brightness: root.look.hoverBeamBrightness
                pulses: NotchViewLogic.beamPulses(root.look.hoverBeamAnimation)
                trailScale: Appearance.hoverBeamTrailScale(root.look.hoverBeamAnimation)

                HoverBeamPalette {
                    id: beamPalette
                    gradient: root.look.hoverBeamGradient
                }
            }
        }

        // Dashed accent frame while acceptable files hover over the chassis.
        Shape {
            id: dropHighlight

            objectName: "dropHighlight"
            anchors.fill: parent
            anchors.margins: 2
            visible: root.isDropTarget
            readonly property real r: Math.min(root.look.cornerRadius, width / 2, height / 2)

            ShapePath {
                strokeColor: Appearance.deckAccent(true)
                strokeWidth: 2
                fillColor: "transparent"
                strokeStyle: ShapePath.DashLine
                // In line widths: 6 on, 4 off.
                dashPattern: [3, 2]
                startX: dropHighlight.r + 1
                startY: 1
                PathLine { x: dropHighlight.width - dropHighlight.r - 1; y: 1 }
                PathArc { x: dropHighlight.width - 1; y: dropHighlight.r + 1; radiusX: dropHighlight.r; radiusY: dropHighlight.r }
                PathLine { x: dropHighlight.width - 1; y: dropHighlight.height - dropHighlight.r - 1 }
                PathArc { x: dropHighlight.width - dropHighlight.r - 1; y: dropHighlight.height - 1; radiusX: dropHighlight.r; radiusY: dropHighlight.r }
                PathLine { x: dropHighlight.r + 1; y: dropHighlight.height - 1 }
                PathArc { x: 1; y: dropHighlight.height - dropHighlight.r - 1; radiusX: dropHighlight.r; radiusY: dropHighlight.r }
                PathLine { x: 1; y: dropHighlight.r + 1 }
                PathArc { x: dropHighlight.r + 1; y: 1; radiusX: dropHighlight.r; radiusY: dropHighlight.r }
            }
        }

        DropArea {
            anchors.fill: parent
            keys: ["text/uri-list"]
            onEntered: drag => root.isDropTarget = !root.presentationUp && drag.hasUrls
            onExited: root.isDropTarget = false
            onDropped: drop => {
                root.isDropTarget = false
                const files = gestures.acceptedDrop(drop.urls)
                if (files.length === 0) {
                    drop.accepted = false
                    return
                }
                root.expandRequested()
                // One addition per file, in order.
                for (const file of files)
                    root.rootState.addShelfItems([file])
                drop.acceptProposedAction()
            }
        }

        HoverHandler {
            onHoveredChanged: {
                root.isHovering = hovered
                root.hoverChanged(hovered)
            }
        }

        // Watches every drag without taking it from the content.
        PointHandler {
            id: drag

            property bool dragging: false
            // Global, as the deck publishes where a drag is its own.
            property point start
            property point translation
            property point velocity

            acceptedButtons: Qt.LeftButton
            onPointChanged: {
                if (!active)
                    return
                start = root.sceneToGlobal(point.scenePressPosition)
                translation = Qt.point(point.scenePosition.x - point.scenePressPosition.x,
                                       point.scenePosition.y - point.scenePressPosition.y)
                velocity = Qt.point(point.velocity.x, point.velocity.y)
                if (!dragging && Math.hypot(translation.x, translation.y) > 4)
                    dragging = true
                if (dragging)
                    gestures.dragChanged(start, translation)
            }
            onActiveChanged: {
                if (active || !dragging)
                    return
                dragging = false
                gestures.dragEnded(start, translation, velocity)
            }
        }
    }

    readonly property CompactNotchView compactView: contentLoader.kind === NotchContent.Compact ? contentLoader.item as CompactNotchView : null
    readonly property bool compactDragging: !!compactView && compactView.pull.stretch !== 0

    // The controller loads its types in the background once the notch has drawn, so the first
    // expansion does not wait for them.
    expandedViewFile: Qt.resolvedUrl("ExpandedNotchView.qml")

    // The welcome's four hues, drawn once per run.
    readonly property list<color> welcomeColors: NotchViewLogic.welcomeColors
}
