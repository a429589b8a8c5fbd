import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import Corvane.DashboardUI

// The Dashboard's containers, header, surface and building blocks offscreen: their layout
// rules, the surface's border and shadow strengths, and the texts they show.
Item {
    id: root

    width: 900
    height: 700

    Component {
        id: sectionComponent
        DeckSection {
            width: 400
            Label { objectName: "content"; text: "Body" }
        }
    }
    Component {
        id: cardComponent
        DashboardCard {
            width: 400
            title: "Calendar"
            symbol: "calendar"
            Label { objectName: "plain"; text: "Plain" }
            Label { objectName: "own"; text: "Own"; font.pixelSize: 20 }
        }
    }
    Component {
        id: integrationComponent
        IntegrationCard {
            width: 420
            title: "GitHub"
            symbol: "network"
            Label { objectName: "plain"; text: "Token" }
        }
    }
    Component {
        id: surfaceComponent
        DashboardSurface { x: 20; y: 20; width: 200; height: 120 }
    }
    // An interactive tile as the Extensions page draws them: its surface behind a button and an
    // area that tracks the pointer itself.
    Component {
        id: tileComponent
        Item {
            property alias surface: tileSurface
            property int clicks: 0
            x: 20; y: 20; width: 260; height: 140
            DashboardSurface { id: tileSurface; anchors.fill: parent; interactive: true; dark: false }
            Button { objectName: "button"; x: 16; y: 16; width: 90; height: 32; text: "Install"; hoverEnabled: true }
            MouseArea {
                objectName: "tracker"
                x: 130; y: 16; width: 110; height: 60
                hoverEnabled: true
                onClicked: parent.clicks += 1
            }
        }
    }
    Component {
        id: headerComponent
        PageHeader {
            eyebrow: "CUSTOMIZE"
            title: "Extensions"
            subtitle: "Choose which extensions earn space and arrange them in a predictable order."
            Button { objectName: "action"; text: "Restore defaults" }
        }
    }
    Component {
        id: bareHeaderComponent
        PageHeader { width: 600; eyebrow: "CORVANE"; title: "Settings"; subtitle: "Interaction." }
    }
    Component {
        id: labelComponent
        SettingsGroupLabel { }
    }
    Component {
        id: footerComponent
        SourceFooter { source: "Open-Meteo" }
    }

    Component {
        id: sampleComponent
        Rectangle {
            id: sample

            property bool dark: false

            width: 760
            height: 640
            color: DashboardSurfaceStyle.windowColor(dark)

            DashboardPage {
                anchors.fill: parent
                dark: sample.dark
                eyebrow: "CUSTOMIZE"
                title: "Sample page"
                subtitle: "Every container and building block of the Dashboard, as a page shows them."

                Button { text: "Restore defaults" }

                DeckSection {
                    dark: sample.dark
                    title: "Hardware fit"
                    subtitle: "Fine-tune the live notch in points."
                    Layout.fillWidth: true

                    SettingsGroupLabel { title: "Lock screen"; dark: sample.dark }
                    StatusMessage { message: "Weather unavailable"; symbol: "exclamationmark.triangle.fill"; dark: sample.dark; Layout.fillWidth: true }
                    SourceFooter { source: "Open-Meteo"; updatedAt: new Date(Date.now() - 3 * 60 * 1000); dark: sample.dark }
                }
                RowLayout {
                    spacing: 14
                    Layout.fillWidth: true

                    DashboardCard {
                        dark: sample.dark
                        title: "Calendar"
                        symbol: "calendar"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Label { text: "Stand-up in 5 min" }
                    }
                    IntegrationCard {
                        dark: sample.dark
                        title: "GitHub"
                        symbol: "link"
                        status: "Connected"
                        connected: true
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Label { text: "Token saved in the system keyring." }
                    }
                }
            }
        }
    }

    TestCase {
        name: "DashboardContainers"
        when: windowShown

        function make(component, properties) {
            const item = createTemporaryObject(component, root, properties || {})
            verify(item)
            return item
        }

        function sameColour(a, b) {
            return Math.abs(a.r - b.r) < 0.01 && Math.abs(a.g - b.g) < 0.01 && Math.abs(a.b - b.b) < 0.01
                && Math.abs(a.a - b.a) < 0.01
        }

        function bottomOf(item) {
            return item.mapToItem(root, 0, item.height).y
        }

        function topOf(item) {
            return item.mapToItem(root, 0, 0).y
        }

        function test_sectionHeading_data() {
            return [
                { tag: "no title, a subtitle: no heading at all", title: "", subtitle: "Hidden", heading: false, sub: false },
                { tag: "title alone", title: "Layout", subtitle: "", heading: true, sub: false },
                { tag: "title and subtitle", title: "Layout", subtitle: "Rows and sizes", heading: true, sub: true },
            ]
        }

        function test_sectionHeading(data) {
            const section = make(sectionComponent, { title: data.title, subtitle: data.subtitle })
            const heading = findChild(section, "heading")
            const content = findChild(section, "content")
            compare(heading.visible, data.heading)
            compare(findChild(section, "headingSubtitle").visible, data.sub)
            const padding = DashboardMetrics.cardPadding
            fuzzyCompare(topOf(content) - topOf(section), data.heading ? padding + heading.height + 14 : padding, 0.5)
            fuzzyCompare(section.height, bottomOf(content) - topOf(section) + padding, 0.5)
            compare(findChild(section, "headingTitle").Accessible.role, Accessible.Heading)
        }

        function test_cardBodyTakesTheCalloutFont_data() {
            return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
        }

        function test_cardBodyTakesTheCalloutFont(data) {
            const card = make(cardComponent, { dark: data.dark })
            compare(findChild(card, "plain").font.pixelSize, DashboardFonts.callout.pixelSize)
            verify(sameColour(findChild(card, "plain").color, DashboardSurfaceStyle.textColor(data.dark, 0)))
            compare(findChild(card, "own").font.pixelSize, 20)
            const header = findChild(card, "header")
            fuzzyCompare(topOf(findChild(card, "plain")) - bottomOf(header), 12, 0.5)
            fuzzyCompare(topOf(header) - topOf(card), DashboardMetrics.cardPadding, 0.5)
        }

        function test_integrationPill_data() {
            return [
                { tag: "connected", connected: true, symbol: "checkmark.circle.fill", rank: 0 },
                { tag: "not connected", connected: false, symbol: "circle.dotted", rank: 1 },
            ]
        }

        function test_integrationPill(data) {
            const card = make(integrationComponent, { status: "Connected", connected: data.connected })
            compare(card.statusPill.symbolName, data.symbol)
            compare(card.statusPill.textColor, DashboardSurfaceStyle.textColor(card.dark, data.rank))
            compare(card.statusPill.Accessible.name, "GitHub status: Connected")
            compare(findChild(card, "plain").font.pixelSize, DashboardFonts.callout.pixelSize)
            fuzzyCompare(topOf(findChild(card, "plain")) - bottomOf(findChild(card, "header")), 14, 0.5)
        }

        function test_longStatusStaysOnOneLine() {
            const card = make(integrationComponent, { status: "Connected as a very long account name that never fits the pill", connected: true })
            card.Window.window.update()
            waitForRendering(card)
            const title = findChild(card, "cardTitle")
            const text = findChild(card.statusPill, "pillText")
            verify(text.truncated)
            compare(text.lineCount, 1)
            fuzzyCompare(title.width, title.implicitWidth, 1)
            verify(card.statusPill.mapToItem(root, 0, 0).x - title.mapToItem(root, title.width, 0).x >= 8 - 0.5)
            verify(card.statusPill.mapToItem(root, card.statusPill.width, 0).x <= card.mapToItem(root, card.width, 0).x)
        }

        function test_surfaceStrengths_data() {
            return [
                { tag: "light at rest", dark: false, interactive: true, hover: false, border: 0.06, near: 0.06, far: 0.04 },
                { tag: "light hovered", dark: false, interactive: true, hover: true, border: 0.08, near: 0.08, far: 0.06 },
                { tag: "light, not interactive, pointer over it", dark: false, interactive: false, hover: true, border: 0.06, near: 0.06, far: 0.04 },
                { tag: "dark at rest", dark: true, interactive: true, hover: false, border: 0.08, near: 0, far: 0 },
                { tag: "dark hovered: no shadow", dark: true, interactive: true, hover: true, border: 0.13, near: 0, far: 0 },
                { tag: "tinted at rest", dark: false, interactive: true, hover: false, tint: "#ff0000", border: 0.35, near: 0.06, far: 0.04 },
                { tag: "tinted hovered", dark: false, interactive: true, hover: true, tint: "#ff0000", border: 0.5, near: 0.08, far: 0.06 },
            ]
        }

        function test_surfaceStrengths(data) {
            const properties = { dark: data.dark, interactive: data.interactive }
            if (data.tint)
                properties.tint = data.tint
            const surface = make(surfaceComponent, properties)
            mouseMove(root, 5, 5)
            if (data.hover)
                mouseMove(surface, 100, 60)
            tryCompare(surface, "hovered", data.hover && data.interactive)
            fuzzyCompare(surface.borderColor.a, data.border, 0.005)
            fuzzyCompare(surface.nearShadowOpacity, data.near, 0.0001)
            fuzzyCompare(surface.farShadowOpacity, data.far, 0.0001)
            if (data.tint)
                compare(Qt.rgba(surface.borderColor.r, surface.borderColor.g, surface.borderColor.b, 1), Qt.color(data.tint))
            // The drawn layers reach the same strengths once the hover fade has run.
            tryVerify(() => Math.abs(findChild(surface, "nearShadow").opacity - data.near) < 0.001)
            tryVerify(() => Math.abs(findChild(surface, "farShadow").opacity - data.far) < 0.001)
            tryVerify(() => Math.abs(findChild(surface, "fill").border.color.a - data.border) < 0.005)
            compare(findChild(surface, "fill").color, DashboardSurfaceStyle.fillColor(data.dark))
        }

        function test_surfaceHoveredOverItsControls_data() {
            return [
                { tag: "bare surface", x: 60, y: 110, hovered: true },
                { tag: "over a button", x: 40, y: 30, hovered: true },
                { tag: "over an area that tracks the pointer", x: 180, y: 40, hovered: true },
                { tag: "outside", x: 275, y: 150, hovered: false },
            ]
        }

        function test_surfaceHoveredOverItsControls(data) {
            const tile = make(tileComponent)
            const surface = tile.surface
            mouseMove(root, 5, 5)
            mouseMove(tile, 60, 110)
            tryCompare(surface, "hovered", true)
            // Onto the control, as a pointer goes: the surface stays hovered all the way.
            mouseMove(tile, data.x, data.y)
            tryCompare(surface, "hovered", data.hovered)
            fuzzyCompare(surface.borderColor.a, data.hovered ? 0.08 : 0.06, 0.005)
            fuzzyCompare(surface.nearShadowOpacity, data.hovered ? 0.08 : 0.06, 0.0001)
            // The controls keep their own hover and clicks.
            const tracker = findChild(tile, "tracker")
            compare(tracker.containsMouse, data.x >= 130 && data.x < 240 && data.y >= 16 && data.y < 76)
            mouseClick(tracker)
            compare(tile.clicks, 1)
        }

        function test_headerArrangement_data() {
            return [
                { tag: "wide: side by side", width: 880, sideBySide: true },
                { tag: "narrow: stacked", width: 420, sideBySide: false },
            ]
        }

        function test_headerArrangement(data) {
            const header = make(headerComponent, { width: data.width })
            const action = findChild(header, "action")
            const subtitle = findChild(header, "subtitle")
            compare(header.sideBySide, data.sideBySide)
            if (data.sideBySide) {
                fuzzyCompare(bottomOf(action), bottomOf(subtitle), 0.5)
                fuzzyCompare(action.mapToItem(header, action.width, 0).x, header.width, 0.5)
                compare(subtitle.lineCount, 1)
            } else {
                fuzzyCompare(topOf(action) - bottomOf(subtitle), 12, 0.5)
                fuzzyCompare(action.mapToItem(header, 0, 0).x, 0, 0.5)
                verify(subtitle.lineCount > 1, "the subtitle wraps")
                verify(!subtitle.truncated)
            }
            fuzzyCompare(header.height, Math.max(bottomOf(action), bottomOf(subtitle)) - topOf(header), 0.5)
            compare(findChild(header, "eyebrow").Accessible.ignored, true)
            compare(findChild(header, "title").Accessible.role, Accessible.Heading)
        }

        function test_headerWithoutActions() {
            const header = make(bareHeaderComponent)
            verify(!header.hasActions)
            verify(header.sideBySide)
            fuzzyCompare(header.height, bottomOf(findChild(header, "subtitle")) - topOf(header), 0.5)
            compare(findChild(header, "subtitle").width, header.width)
        }

        function test_groupLabel_data() {
            return [
                { tag: "lower case raised", title: "Lock screen · 2", text: "LOCK SCREEN · 2" },
                { tag: "empty keeps its line", title: "", text: "" },
            ]
        }

        function test_groupLabel(data) {
            const label = make(labelComponent, { title: data.title })
            compare(label.text, data.text)
            compare(label.topPadding, 4)
            verify(label.height > 4)
        }

        function test_samplePage_data() {
            return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
        }

        // A page of every container drawn offscreen: neither blank nor black, at its size, the
        // surfaces on the window colour. The picture is kept for a look.
        function test_samplePage(data) {
            const page = make(sampleComponent, { dark: data.dark })
            page.Window.window.update()
            waitForRendering(page)
            const image = grabImage(page)
            compare(image.width, page.width)
            compare(image.height, page.height)
            image.save("/tmp/corvane-dashboard-sample-" + data.tag + ".png")
            const windowColour = DashboardSurfaceStyle.windowColor(data.dark)
            verify(Qt.colorEqual(image.pixel(5, page.height - 5), windowColour), "the window colour at the foot")
            const colours = {}
            for (let y = 0; y < page.height; y += 9) {
                for (let x = 0; x < page.width; x += 9)
                    colours[image.pixel(x, y)] = true
            }
            verify(Object.keys(colours).length > 12, "more than a flat fill")
            verify(!colours["#000000"] || data.dark, "no black holes in the light page")
        }

        function test_sourceFooter() {
            const bare = make(footerComponent)
            compare(findChild(bare, "sourceText").text, "Source: Open-Meteo")
            verify(!findChild(bare, "separator").visible)
            verify(!findChild(bare, "updatedText").visible)
            const dated = make(footerComponent, { updatedAt: new Date(Date.now() - 5 * 60 * 1000 - 5000) })
            verify(findChild(dated, "separator").visible)
            compare(findChild(dated, "updatedText").text, "Updated 5 minutes ago")
        }
    }
}
