pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The saved web links as a strip of tiles, narrowed to one group by the chips, with three ways
// to add: a drop of links, the "+" chip (the link on the clipboard) and, while the band is
// empty, the chip offering the copied link. Every change goes to the feature; the band keeps
// only the group picked, the link just added and the failure feedback of the "+" chip.
Item {
    id: band
    objectName: "ShortcutsBand"

    required property LinkShortcutsFeature linkShortcuts
    readonly property LinkShortcutsState links: linkShortcuts.state
    property color accent: PanelViewDefaults.bandAccent("ShortcutsBand")
    readonly property bool targeted: dropArea.containsDrag
    /// The group the user picked; empty for "All".
    property string selectedGroupID: ""
    /// The link whose tile shows the just-added highlight; empty for none.
    property url justAdded
    /// Failed clipboard adds so far; each one shakes the "+" chip.
    property int addFailures: 0
    property bool showsAddHint: false
    // The chip's shake: follows addFailures, animated by one whole step per failure.
    property real shakeTrigger: 0

    readonly property string effectiveGroup: shortcutStrip.effectiveGroup
    readonly property int content: LinkBandLogic.content(links.shortcuts.length, shortcutStrip.visibleLinks.length)
    readonly property string hint: LinkBandLogic.hint(showsAddHint, links.shortcuts.length > 0)
    // Bumped when the page previews change, so tile titles and pictures are read again.
    property int previewsRevision: 0

    function addFromClipboard() {
        // What the feature is about to find on the clipboard: no link means the feedback.
        if (!linkShortcuts.clipboardHoldsLink())
            addFailed()
        linkShortcuts.addShortcutFromClipboard()
    }
    function addFailed() {
        addFailures += 1
        shakeAnimation.stop()
        if (Motion.reduce) {
            shakeTrigger = addFailures
        } else {
            shakeAnimation.to = addFailures
            shakeAnimation.start()
        }
        showsAddHint = true
        hideHint.createObject(band)
    }
    // A drop hands on the links with a host, also none; true when it kept one. Untyped: Qt 6.4's
    // compiler cannot resolve a list<url> parameter.
    function dropLinks(urls: var): bool {
        linkShortcuts.addShortcuts(LinkBandLogic.droppedLinks(urls))
        return LinkBandLogic.keepsLink(urls)
    }
    function noticeChange() {
        const added = shortcutStrip.takeAddedLink()
        if (LinkBandLogic.same(added, ""))
            return
        if (!shortcutStrip.effectiveGroupHolds(added))
            selectedGroupID = ""
        justAdded = added
        clearHighlight.createObject(band, { link: added })
        scrollToAddedLater()
    }
    // Qt 6.4's linter does not know Qt.callLater as a method.
    // qmllint disable
    function scrollToAddedLater() { Qt.callLater(band.scrollToAdded) }
    // qmllint enable
    function scrollToAdded() {
        const index = shortcutStrip.visibleIndexOf(justAdded)
        if (index >= 0)
            strip.scrollTo(index)
    }

    implicitWidth: 560
    implicitHeight: 116

    // The list as last seen tells which link a change added.
    ShortcutStrip {
        id: shortcutStrip
        links: band.links
        selectedGroupID: band.selectedGroupID
    }

    Connections {
        target: band.links
        function onShortcutsChanged() { band.noticeChange() }
        function onLinkPreviewsChanged() { band.previewsRevision += 1 }
    }
    // Each failure hides the hint two seconds later, whatever happened meanwhile.
    Component {
        id: hideHint
        Timer {
            running: true
            interval: 2000
            onTriggered: { band.showsAddHint = false; destroy() }
        }
    }
    // Each addition keeps its highlight 1.6 seconds, unless a newer one took it.
    Component {
        id: clearHighlight
        Timer {
            property url link
            running: true
            interval: 1600
            onTriggered: {
                if (LinkBandLogic.same(band.justAdded, link))
                    band.justAdded = ""
                destroy()
            }
        }
    }
    NumberAnimation {
        id: shakeAnimation
        target: band
        property: "shakeTrigger"
        duration: 360
        easing.type: Easing.Linear
    }

    // Surface: the accent while a link drag is over the band, else a faint white.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: band.targeted ? Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.2) : Qt.rgba(1, 1, 1, 0.045)
            }
            GradientStop {
                position: 1
                color: band.targeted ? Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.08) : Qt.rgba(1, 1, 1, 0.02)
            }
        }
    }
    ToolBandSurface {
        anchors.fill: parent
        from: "transparent"
        to: "transparent"
    }
    DashedOutline {
        objectName: "linkDropOutline"
        anchors.fill: parent
        anchors.margins: 3
        visible: band.targeted
        color: band.accent
        radius: 4
        lineWidth: 1.5
    }

    Column {
        x: 14
        y: 8
        width: parent.width - 28
        spacing: 6

        // Header: title, hint, group chips and the "+" chip.
        Item {
            id: header
            width: parent.width
            height: 18
            readonly property color tint: band.targeted ? "white" : band.accent

            Row {
                id: titleRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Symbol { anchors.verticalCenter: parent.verticalCenter; name: "link"; size: 8; color: header.tint }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("SHORTCUTS")
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    font.bold: true
                    font.family: "monospace"
                    font.letterSpacing: 1.1
                    color: header.tint
                }
            }
            Row {
                id: trailing
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Text {
                    id: hintText
                    objectName: "linkHint"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text.length > 0
                    text: band.hint
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    font.bold: true
                    font.family: "monospace"
                    font.letterSpacing: 1.1
                    color: band.showsAddHint ? Appearance.systemColor("orange", true) : header.tint
                }
                // Chips that do not fit are cut off.
                Item {
                    objectName: "linkGroupChips"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: chipRepeater.count > 0
                    width: Math.min(chipRow.implicitWidth,
                                    Math.max(0, header.width - titleRow.width - 12 - hintText.width - addChip.width - 18))
                    height: chipRow.implicitHeight + 2
                    clip: true
                    Row {
                        id: chipRow
                        y: 1
                        spacing: 4
                        Repeater {
                            id: chipRepeater
                            model: shortcutStrip.chips
                            delegate: ChipButton {
                                required property linkBandChip modelData
                                objectName: "linkGroupChip"
                                tint: band.accent
                                isProminent: modelData.prominent
                                text: modelData.title
                                onClicked: band.selectedGroupID = modelData.id
                            }
                        }
                    }
                }
                ChipButton {
                    id: addChip
                    objectName: "linkAdd"
                    anchors.verticalCenter: parent.verticalCenter
                    tint: band.accent
                    isProminent: true
                    symbol: "plus"
                    accessibleName: qsTr("Add link from clipboard")
                    toolTip: qsTr("Add the link on your clipboard (Ctrl+Shift+C)")
                    transform: Shake { trigger: band.shakeTrigger }
                    onClicked: band.addFromClipboard()
                }
            }
        }

        // The copied link, offered while the band is still empty.
        ChipButton {
            id: suggestion
            objectName: "linkSuggestion"
            readonly property bool shown: band.links.shortcuts.length === 0 && band.links.hasSuggestedClipboardURL
            visible: shown
            width: Math.min(implicitWidth, parent.width)
            tint: band.accent
            symbol: "link.badge.plus"
            text: shown ? LinkBandLogic.suggestionText(band.links.suggestedClipboardURL) : ""
            onClicked: band.linkShortcuts.addSuggestedClipboardLink()
        }

        // The empty band's instruction.
        Row {
            objectName: "linkEmpty"
            visible: band.content === LinkBandLogic.NoLinks
            width: parent.width
            spacing: 7
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "link.badge.plus"
                size: 14
                color: band.targeted ? "white" : Qt.rgba(1, 1, 1, 0.55)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 21
                text: qsTr("Drag a link here, or press Ctrl+Shift+C to add the one on your clipboard.")
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: band.targeted ? "white" : Qt.rgba(1, 1, 1, 0.55)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        Text {
            objectName: "linkGroupEmpty"
            visible: band.content === LinkBandLogic.GroupEmpty
            width: parent.width
            text: LinkBandLogic.groupEmptyText(shortcutStrip.effectiveGroupName)
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: Qt.rgba(1, 1, 1, 0.55)
            elide: Text.ElideRight
        }

        // The tiles, newest first; the trailing edge fades out.
        Item {
            visible: band.content === LinkBandLogic.Strip
            width: parent.width
            height: 66

            ListView {
                id: strip
                objectName: "linkStrip"
                anchors.fill: parent
                anchors.leftMargin: 1
                anchors.rightMargin: 1
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: shortcutStrip.visibleLinks
                // Brings the tile at `index` to the leading edge, springing unless motion is reduced.
                function scrollTo(index: int) {
                    const before = contentX
                    positionViewAtIndex(index, ListView.Beginning)
                    const after = contentX
                    if (Motion.reduce || before === after)
                        return
                    contentX = before
                    scrollAnimation.to = after
                    scrollAnimation.restart()
                }
                NumberAnimation {
                    id: scrollAnimation
                    target: strip
                    property: "contentX"
                    duration: 350
                    easing.type: Easing.OutCubic
                }
                delegate: ShortcutTile {
                    required property url modelData
                    objectName: "linkTile"
                    y: 2
                    link: modelData
                    title: { band.previewsRevision; band.links.shortcutTitles; return band.linkShortcuts.shortcutDisplayTitle(modelData) }
                    previewImage: { band.previewsRevision; return band.linkShortcuts.shortcutPreviewImage(modelData) }
                    accent: band.accent
                    isNew: LinkBandLogic.same(band.justAdded, modelData)
                    onOpenRequested: band.linkShortcuts.openShortcut(modelData)
                    onCopyRequested: band.linkShortcuts.copyShortcut(modelData)
                    onRemoveRequested: band.linkShortcuts.removeShortcut(modelData)
                    onRenameRequested: title => band.linkShortcuts.renameShortcut(modelData, title)
                    onEditingChanged: editing => band.linkShortcuts.setSuppressAutoDismiss(editing)
                }
                add: Transition {
                    ParallelAnimation {
                        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Motion.reduce ? 200 : 300; easing.type: Easing.OutCubic }
                        NumberAnimation { property: "scale"; from: 0.82; to: 1; duration: Motion.reduce ? 0 : 300; easing.type: Easing.OutBack }
                    }
                }
                remove: Transition {
                    ParallelAnimation {
                        NumberAnimation { property: "opacity"; to: 0; duration: Motion.reduce ? 200 : 300; easing.type: Easing.OutCubic }
                        NumberAnimation { property: "scale"; to: 0.9; duration: Motion.reduce ? 0 : 300; easing.type: Easing.OutCubic }
                    }
                }
                displaced: Transition {
                    NumberAnimation { property: "x"; duration: Motion.reduce ? 200 : 300; easing.type: Easing.OutCubic }
                }
            }
            // The trailing fade, from 85% of the width onward, to the panel's black.
            Rectangle {
                anchors.right: parent.right
                width: parent.width * 0.15
                height: parent.height
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: "black" }
                }
            }
        }
    }

    DropArea {
        id: dropArea
        objectName: "linkDrop"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: drop => {
            if (band.dropLinks(drop.urls))
                drop.accept(Qt.CopyAction)
            else
                drop.accepted = false
        }
    }
}
