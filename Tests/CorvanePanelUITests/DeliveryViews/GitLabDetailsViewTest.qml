import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The GitLab details view over states made here: the pipeline tab with its failed job, the
// reviews and issues tabs, the progress during a refresh, the project prompt, and the links
// and actions it asks the model for, with a screenshot of the pipeline tab.
Item {
    id: root

    width: 460
    height: 400

    property var calls: []
    /// The fixture of the view made last.
    property DeliveryFeatureFixture fixture: null

    Component {
        id: viewComponent
        GitLabDetailsView {}
    }

    TestCase {
        name: "GitLabDetailsView"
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
        function shown(item) {
            for (let at = item; at; at = at.parent)
                if (!at.visible)
                    return false
            return true
        }
        function make(properties) {
            const fixture = DeliveryFixtures.make(Object.assign({ deliveryGitLabHost: "https://gitlab.com" }, properties))
            fixture.called.connect(text => root.calls.push(text))
            root.fixture = fixture
            const view = createTemporaryObject(viewComponent, root, { delivery: fixture.feature })
            view.Window.window.update()
            waitForRendering(view)
            root.calls = []
            return view
        }

        function test_pipelineTab() {
            const view = make({ deliveryGitLabProjectID: 9, deliveryGitLabDetails: deliveryFixtures.gitLabDetails() })
            compare(view.width, 420)
            compare(view.height, 360)
            compare(find(view, "gitLabHost").text, "https://gitlab.com")
            compare(find(view, "pipelineTitle").text, "Failed")
            compare(find(view, "pipelineHeading").text, "#812 · main")
            compare(find(view, "pipelineCommit").text, "Commit 01234567")
            compare(find(view, "pipelineDuration").text, "Duration: 95 seconds")
            mouseClick(find(view, "jobLink"))
            compare(root.calls, ["openGitLabResource", "open https://gitlab.com/team/app/-/jobs/1"])

            view.Window.window.update()
            waitForRendering(view)
            const image = grabImage(view)
            compare(image.width, 420)
            compare(image.height, 360)
            let lit = 0
            for (let y = 0; y < image.height; y += 2)
                for (let x = 0; x < image.width; x += 2) {
                    const pixel = image.pixel(x, y)
                    if (pixel.r + pixel.g + pixel.b > 0.6)
                        ++lit
                }
            verify(lit > 200, "lit pixels: " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/gitlab-details-pipeline.png")
        }

        function test_tabs() {
            const view = make({ deliveryGitLabProjectID: 9, deliveryGitLabDetails: deliveryFixtures.gitLabDetails() })
            mouseClick(find(view, "gitLabTab_Reviews"))
            compare(view.tab, "Reviews")
            const links = findAll(view, "workLink").filter(shown)
            compare(links.map(link => link.text), ["#4 · Fix the login <b>form</b>"])
            compare(links[0].textFormat, Text.PlainText)
            mouseClick(links[0])
            compare(root.calls, ["openGitLabResource", "open https://gitlab.com/team/app/-/merge_requests/4"])
            if (screenshotDirectory !== "") {
                view.Window.window.update()
                waitForRendering(view)
                grabImage(view).save(screenshotDirectory + "/gitlab-details-reviews.png")
            }
            mouseClick(find(view, "gitLabTab_Issues"))
            compare(find(view, "gitLabEmpty").text, "No open issues assigned to you.")
            verify(shown(find(view, "gitLabFooter")))
        }

        function test_approvalButton_data() {
            return [
                { tag: "not checked", results: {}, checking: [], title: "Check approvals", enabled: true },
                { tag: "running", results: {}, checking: ["9/4"], title: "Check approvals", enabled: false },
                { tag: "one left", results: { "9/4": "1" }, checking: [], title: "1 approvals remaining", enabled: true },
                { tag: "failed", results: { "9/4": "" }, checking: [], title: "Approvals unavailable. Open GitLab",
                  enabled: true },
            ]
        }

        // Under each review: the check's result or the offer to check, disabled while it runs,
        // asking the model for the review's own merge request.
        function test_approvalButton(data) {
            const view = make({ deliveryGitLabDetails: deliveryFixtures.gitLabDetails(),
                                deliveryGitLabApprovals: data.results, deliveryGitLabApprovalsChecking: data.checking })
            view.tab = "Reviews"
            const buttons = findAll(view, "approvalCheck").filter(shown)
            compare(buttons.length, 1)
            compare(buttons[0].text, data.title)
            compare(buttons[0].enabled, data.enabled)
            mouseClick(buttons[0])
            compare(root.calls, data.enabled ? ["checkGitLabApprovals"] : [])
            verify(view.delivery.state.deliveryGitLabApprovalsChecking.includes("9/4"))
            if (screenshotDirectory !== "" && data.tag === "one left") {
                view.Window.window.update()
                waitForRendering(view)
                grabImage(view).save(screenshotDirectory + "/gitlab-details-approvals.png")
            }
            view.tab = "Issues"
            compare(findAll(view, "approvalCheck").filter(shown).length, 0)
        }

        function test_closingForgetsTheApprovals() {
            const view = make({ deliveryGitLabDetails: deliveryFixtures.gitLabDetails(),
                                deliveryGitLabApprovals: { "9/4": "1" }, deliveryGitLabApprovalsChecking: ["9/4"] })
            const state = view.delivery.state
            view.destroy()
            tryVerify(() => Object.keys(state.deliveryGitLabApprovals).length === 0)
            compare(state.deliveryGitLabApprovalsChecking.length, 0)
        }

        function test_refreshShowsProgressAndDisablesTheButton() {
            const view = make({ deliverySyncing: true, deliveryGitLabProjectID: 9 })
            compare(find(view, "gitLabMessage").text, "Updating activity…")
            verify(!find(view, "gitLabRefresh").enabled)
            root.fixture.assign("deliverySyncing", false)
            mouseClick(find(view, "gitLabRefresh"))
            compare(root.calls, ["refreshDelivery"])
        }

        function test_withoutAProjectTheButtonLeadsToIntegrations() {
            const view = make({ deliveryGitLabProjectID: 0 })
            compare(find(view, "gitLabMessage").text, "Choose a project to follow its pipelines.")
            mouseClick(find(view, "chooseProject"))
            compare(root.calls, ["dashboard Integrations"])
        }
    }
}
