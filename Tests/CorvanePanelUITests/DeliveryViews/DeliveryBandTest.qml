import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The delivery band over features made here: the provider look and status, the picker (buttons
// and, when narrow, the menu), the tiles and what they open, the refresh and the settings, and
// the migration of an old ClickUp choice, with a screenshot of each main state.
Item {
    id: root

    width: 640
    height: 200

    property var calls: []

    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property DeliveryFeatureFixture fixture
            readonly property DeliveryState state: fixture.state
            property alias band: band
            color: "black"
            DeliveryBand {
                id: band
                anchors.fill: parent
                delivery: frame.fixture.feature
            }
        }
    }

    TestCase {
        name: "DeliveryBand"
        when: windowShown

        function findAll(item, name) {
            let found = []
            if (item.objectName === name)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(findAll(item.children[i], name))
            return found
        }
        function find(item, name) {
            return findAll(item, name)[0]
        }
        function texts(frame, name) {
            return findAll(frame, name).filter(item => item.visible).map(item => item.text)
        }
        function makeBand(properties, width) {
            const fixture = DeliveryFixtures.make(properties)
            fixture.called.connect(text => root.calls.push(text))
            const frame = createTemporaryObject(frameComponent, root, { fixture: fixture, width: width || 600, height: 110 })
            frame.Window.window.update()
            waitForRendering(frame)
            root.calls = []
            return frame
        }
        function checkScreenshot(frame, file) {
            frame.Window.window.update()
            waitForRendering(frame)
            const image = grabImage(frame)
            compare(image.width, frame.width)
            compare(image.height, frame.height)
            let lit = 0
            for (let y = 0; y < image.height; y += 2)
                for (let x = 0; x < image.width; x += 2) {
                    const pixel = image.pixel(x, y)
                    if (pixel.r + pixel.g + pixel.b > 0.25)
                        ++lit
                }
            verify(lit > 60, "lit pixels: " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + file + ".png")
        }

        function test_nothingStoredShowsGitLabToConnect() {
            const frame = makeBand({})
            compare(find(frame, "deliveryBadge").children[0].text, "GITLAB")
            compare(find(frame, "deliveryStatusText").text, "CONNECT")
            compare(texts(frame, "metricCount"), ["–", "–", "–"])
            compare(texts(frame, "metricCaption"), ["Connect account", "Connect account", "Connect account"])
            checkScreenshot(frame, "delivery-band-connect")
            // A count-less tile and the settings lead to the Integrations page.
            mouseClick(findAll(frame, "metricCount")[0])
            mouseClick(find(frame, "deliverySettings"))
            compare(root.calls, ["dashboard Integrations", "dashboard Integrations"])
        }

        function test_liveTilesOpenTheirPages() {
            const frame = makeBand({
                deliverySelectedProvider: "github",
                deliveryGitHubTokenSaved: true,
                deliveryCounts: deliveryFixtures.counts({ githubPRs: 4, githubIssues: 0 })
            })
            compare(find(frame, "deliveryStatusText").text, "ATTENTION")
            compare(texts(frame, "metricCount"), ["4", "0", "–"])
            compare(texts(frame, "metricCaption"), ["My open PRs", "Assigned issues", "Check connection"])
            checkScreenshot(frame, "delivery-band-github")
            const counts = findAll(frame, "metricCount")
            mouseClick(counts[1])
            mouseClick(counts[2])
            compare(root.calls, ["open https://github.com/issues", "dashboard Integrations"])
        }

        function test_syncingShowsEllipsisAndRefreshes() {
            const frame = makeBand({ deliveryGitLabTokenSaved: true })
            mouseClick(find(frame, "deliveryRefresh"))
            compare(root.calls, ["refreshDelivery"])
            tryVerify(() => frame.state.deliverySyncing)
            compare(find(frame, "deliveryStatusText").text, "SYNCING")
            compare(texts(frame, "metricCount"), ["…", "…", "…"])
            compare(texts(frame, "metricCaption"), ["Review requests", "Assigned MRs", "Assigned issues"])
            // A count-less tile during a refresh still leads to the Integrations page.
            mouseClick(findAll(frame, "metricCount")[0])
            compare(root.calls, ["refreshDelivery", "dashboard Integrations"])
        }

        function test_pickerSelectsAndHighlights() {
            const frame = makeBand({ deliveryJiraTokenSaved: true, deliveryCounts: deliveryFixtures.counts({ jiraIssues: 12 }) })
            verify(find(frame, "deliveryPickerButtons").visible)
            mouseClick(find(frame, "deliveryProvider_jira"))
            compare(frame.state.deliverySelectedProvider, "jira")
            compare(frame.fixture.stored("deliverySelectedProvider"), "jira")
            compare(find(frame, "deliveryStatusText").text, "LIVE")
            compare(texts(frame, "metricCount"), ["12"])
            const highlight = find(frame, "deliveryPickerHighlight")
            const jira = find(frame, "deliveryProvider_jira")
            tryCompare(highlight, "x", jira.x + 3)
            checkScreenshot(frame, "delivery-band-jira")
            // An unknown stored text reads as Jira with no button lit.
            frame.fixture.assign("deliverySelectedProvider", "bitbucket")
            compare(find(frame, "deliveryBadge").children[0].text, "JIRA")
            verify(!highlight.visible)
        }

        function test_narrowBandShowsTheMenu() {
            const frame = makeBand({}, 150)
            verify(!find(frame, "deliveryPickerButtons").visible)
            verify(find(frame, "deliveryPickerMenu").visible)
            checkScreenshot(frame, "delivery-band-narrow")
        }

        function test_oldClickUpChoiceBecomesJira_data() {
            return [{ tag: "clickup", stored: "clickup", shown: "jira" },
                    { tag: "tasks", stored: "tasks", shown: "jira" },
                    { tag: "github", stored: "github", shown: "github" }]
        }
        function test_oldClickUpChoiceBecomesJira(data) {
            const frame = makeBand({ deliverySelectedProvider: data.stored })
            compare(frame.state.deliverySelectedProvider, data.shown)
        }
    
        function popoverOf(button) {
            for (let i = 0; i < button.resources.length; ++i)
                if (button.resources[i].objectName === "deliveryDetailsPopover")
                    return button.resources[i]
            return null
        }

        // GitLab's details button opens the GitLab details in a popover; GitHub's opens the
        // activity instead.
        function test_detailsButtonOpensTheGitLabDetails() {
            const frame = makeBand({ deliverySelectedProvider: "gitlab", deliveryGitLabProjectID: 0 }, 600)
            const button = find(frame, "deliveryDetails")
            verify(button.visible)
            mouseClick(button)
            let opened = null
            for (let i = 0; i < button.resources.length; ++i)
                if (button.resources[i].objectName === "deliveryDetailsPopover")
                    opened = button.resources[i]
            verify(opened)
            tryCompare(opened, "opened", true)
            compare(opened.contentItem.item.objectName, "GitLabDetailsView")
            compare(opened.contentItem.item.delivery, frame.fixture.feature)
            mouseClick(frame, 2, 2)
            tryCompare(opened, "visible", false)

            frame.band.selectProvider("github")
            verify(find(frame, "deliveryDetails").visible)
            mouseClick(find(frame, "deliveryDetails"))
            tryCompare(opened, "opened", true)
            compare(opened.contentItem.item.objectName, "DeliveryDetailsView")
            mouseClick(frame, 2, 2)
            tryCompare(opened, "visible", false)
        }

        function test_detailsButtonOpensTheActivity_data() {
            return [{ tag: "github", provider: "github", category: "PRs" },
                    { tag: "jira", provider: "jira", category: "Assigned" }]
        }

        // GitHub's and Jira's details button opens their activity, which loads its first page.
        function test_detailsButtonOpensTheActivity(data) {
            const frame = makeBand({ deliverySelectedProvider: data.provider }, 600)
            const button = find(frame, "deliveryDetails")
            verify(button.visible)
            mouseClick(button)
            const opened = popoverOf(button)
            verify(opened)
            tryCompare(opened, "opened", true)
            const view = opened.contentItem.item
            compare(view.objectName, "DeliveryDetailsView")
            compare(view.delivery, frame.fixture.feature)
            compare(view.provider, data.provider)
            compare(view.effectiveCategory, data.category)
            compare(root.calls, ["loadDeliveryActivity"])
            mouseClick(frame, 2, 2)
            tryCompare(opened, "visible", false)
        }
}
}
