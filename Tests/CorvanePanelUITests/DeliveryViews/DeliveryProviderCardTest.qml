import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The delivery provider card over features made here: the set-up prompt, the loading rows, the
// tall, wide and compact faces, what a count and a missing count open, and the failure footer,
// with a screenshot of each main state.
Item {
    id: root

    width: 400
    height: 300

    property var calls: []

    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property DeliveryFeatureFixture fixture
            readonly property DeliveryState state: fixture.state
            property string provider: "gitlab"
            property alias card: card
            color: "black"
            DeliveryProviderCard {
                id: card
                anchors.fill: parent
                anchors.margins: 10
                delivery: frame.fixture.feature
                provider: frame.provider
                accent: "orange"
            }
        }
    }

    TestCase {
        name: "DeliveryProviderCard"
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
        function shownTexts(frame, name) {
            return findAll(frame, name).filter(item => item.visible && item.parent.visible).map(item => item.text)
        }
        // A card of `provider` with a body of about `width` × `height` points.
        function makeCard(provider, properties, width, height) {
            const fixture = DeliveryFixtures.make(properties)
            fixture.called.connect(text => root.calls.push(text))
            const frame = createTemporaryObject(frameComponent, root, {
                fixture: fixture, provider: provider, width: width + 20, height: height + 20 + 12
            })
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
            verify(lit > 40, "lit pixels: " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + file + ".png")
        }

        function test_withoutTokenTheSetUpPromptOpensTheSettings() {
            const frame = makeCard("gitlab", {}, 220, 160)
            verify(find(frame, "deliverySetup").visible)
            verify(!find(frame, "deliveryCardRefresh").visible)
            compare(find(frame, "promptMessage").text, "Connect GitLab to see your activity.")
            checkScreenshot(frame, "delivery-card-setup")
            mouseClick(find(frame, "promptButton"))
            compare(root.calls, ["settings gitlab"])
        }

        function test_firstLoadShowsLoadingRows() {
            const frame = makeCard("github", { deliveryGitHubTokenSaved: true, deliverySyncing: true }, 220, 160)
            verify(find(frame, "deliveryLoading").visible)
            checkScreenshot(frame, "delivery-card-loading")
            // The spinning refresh takes no press.
            mouseClick(find(frame, "deliveryCardRefresh"))
            verify(!root.calls.includes("refreshDelivery"))
        }

        function test_tallFaceOpensPagesAndSettings() {
            const frame = makeCard("gitlab", {
                deliveryGitLabTokenSaved: true,
                deliveryGitLabHost: "https://git.example.org",
                deliveryCounts: deliveryFixtures.counts({ gitlabReviews: 3, gitlabIssues: 0 }),
                deliveryUpdatedAt: new Date(Date.now() - 120000)
            }, 240, 170)
            verify(find(frame, "deliveryFace_tall").visible)
            verify(find(frame, "deliveryCardTiles").visible)
            verify(find(frame, "deliveryCardRows").visible)
            compare(shownTexts(frame, "metricCount"), ["3", "–", "0"])
            compare(shownTexts(frame, "metricCaption"), ["Review requests", "Check connection", "Assigned issues"])
            compare(find(frame, "deliveryFooterText").text, "Updated 2 minutes ago")
            checkScreenshot(frame, "delivery-card-tall")
            const counts = findAll(frame, "metricCount")
            mouseClick(counts[0])
            mouseClick(counts[1])
            mouseClick(findAll(frame, "rowCount")[2])
            mouseClick(find(frame, "deliveryCardRefresh"))
            compare(root.calls, ["open https://git.example.org/dashboard/merge_requests?scope=reviews_for_me&state=opened",
                                 "settings gitlab",
                                 "open https://git.example.org/dashboard/issues?scope=assigned_to_me&state=opened",
                                 "refreshDelivery"])
        }

        function test_wideFaceShowsOnlyItsOwnFailure_data() {
            return [{ tag: "own", failed: ["GitLab"], footer: true },
                    { tag: "another", failed: ["GitHub"], footer: false }]
        }
        function test_wideFaceShowsOnlyItsOwnFailure(data) {
            const frame = makeCard("gitlab", {
                deliveryGitLabTokenSaved: true,
                deliveryCounts: deliveryFixtures.counts({ gitlabReviews: 1, gitlabMRs: 2, gitlabIssues: 3 }),
                deliveryFailedProviders: data.failed
            }, 260, 110)
            verify(find(frame, "deliveryFace_wide").visible)
            verify(!find(frame, "deliveryCardRows").visible)
            compare(find(frame, "deliveryFooter").visible, data.footer)
            compare(find(frame, "deliveryCardRefresh").symbol, data.footer ? "clock.badge.exclamationmark" : "arrow.clockwise")
            if (data.footer) {
                compare(find(frame, "deliveryFooterText").text, "Couldn't refresh. Check the GitLab token in Settings.")
                checkScreenshot(frame, "delivery-card-wide-failed")
            }
        }

        function test_compactFaceOpensTheFirstLink() {
            const frame = makeCard("github", {
                deliveryGitHubTokenSaved: true,
                deliveryCounts: deliveryFixtures.counts({ githubPRs: 7, githubIssues: 2, githubNotifications: 15 })
            }, 150, 100)
            verify(find(frame, "deliveryCompact").visible)
            compare(find(frame, "compactCount").text, "7")
            compare(find(frame, "compactSummary").text, "2 issues · 15 notifications")
            checkScreenshot(frame, "delivery-card-compact")
            mouseClick(find(frame, "deliveryCompact"))
            compare(root.calls, ["open https://github.com/pulls"])
        }
    }
}
