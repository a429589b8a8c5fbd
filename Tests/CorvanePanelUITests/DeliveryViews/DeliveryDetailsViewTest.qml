import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The GitHub and Jira activity details over states made here: the page with its rows, badges
// and note, the empty page, the prompts that lead to Integrations, the loads it asks for (on
// opening, a new category, Refresh, a changed setting) and the end of the load on closing,
// with a screenshot of the page.
Item {
    id: root

    width: 480
    height: 420

    property var calls: []
    /// The fixture of the view made last.
    property DeliveryFeatureFixture fixture: null

    Component {
        id: viewComponent
        DeliveryDetailsView {}
    }

    TestCase {
        name: "DeliveryDetailsView"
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
        // A view of `provider`'s activity; the load it starts is answered with `page` when given.
        function make(properties, provider, page) {
            const fixture = DeliveryFixtures.make(properties)
            fixture.called.connect(text => root.calls.push(text))
            root.fixture = fixture
            root.calls = []
            const view = createTemporaryObject(viewComponent, root, { delivery: fixture.feature, provider: provider })
            if (page !== undefined)
                answer(page)
            view.Window.window.update()
            waitForRendering(view)
            return view
        }
        // Ends the running load with `page`, as its answer would.
        function answer(page) {
            root.fixture.assign("deliveryActivityPage", page)
            root.fixture.assign("deliveryActivityLoading", false)
        }

        function test_page() {
            const view = make({ deliveryGitHubTokenSaved: true }, "github", deliveryFixtures.activityPage())
            compare(root.calls, ["loadDeliveryActivity"])
            compare(view.effectiveCategory, "PRs")
            compare(view.width, 440)
            compare(view.height, 380)
            compare(find(view, "activityTitle").text, "GitHub activity")
            verify(find(view, "activityCategory_PRs").checked)
            compare(findAll(view, "activityCategory_Inbox").length, 1)
            const links = findAll(view, "activityLink").filter(shown)
            compare(links.map(link => link.text), ["#12 · Fix the <b>login</b> form", "#13 · Docs"])
            compare(links[0].textFormat, Text.PlainText)
            compare(findAll(view, "activityBadge").filter(shown).map(badge => badge.children[0].text),
                    ["In Progress", "Open"])
            compare(find(view, "activityNote").text, "Showing up to 20 of 2 matches, most recently updated first.")
            verify(!shown(find(view, "activityEmpty")))
            verify(!shown(find(view, "activityMessage")))
            mouseClick(links[0])
            compare(root.calls, ["loadDeliveryActivity", "openDeliveryActivityLink", "open https://github.com/o/r/pull/12"])

            view.Window.window.update()
            waitForRendering(view)
            const image = grabImage(view)
            compare(image.width, 440)
            compare(image.height, 380)
            let lit = 0
            for (let y = 0; y < image.height; y += 2)
                for (let x = 0; x < image.width; x += 2) {
                    const pixel = image.pixel(x, y)
                    if (pixel.r + pixel.g + pixel.b > 0.6)
                        ++lit
                }
            verify(lit > 200, "lit pixels: " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/delivery-details-page.png")
        }

        function test_emptyPageShowsItsNote() {
            const view = make({ deliveryJiraTokenSaved: true, deliveryJiraEmail: "me@example.com",
                                jiraWorkspaceURL: "https://team.atlassian.net" }, "jira",
                              deliveryFixtures.activityPage(true))
            compare(find(view, "activityTitle").text, "Jira activity")
            for (const category of ["Assigned", "Reported", "Overdue"])
                compare(find(view, "activityCategory_" + category).text, category)
            verify(find(view, "activityCategory_Assigned").checked)
            compare(findAll(view, "activityCategory_PRs").length, 0)
            verify(shown(find(view, "activityEmpty")))
            verify(shown(find(view, "activityNote")))
            compare(findAll(view, "activityLink").filter(shown).length, 0)
        }

        // A category, Refresh and a changed setting each ask for the page again; Refresh waits
        // while a page loads; closing ends the load.
        function test_loads() {
            const view = make({ deliveryGitHubTokenSaved: true }, "github")
            verify(view.delivery.state.deliveryActivityLoading)
            mouseClick(find(view, "activityCategory_Issues"))
            compare(view.effectiveCategory, "Issues")
            root.fixture.assign("deliveryActivityLoading", false)
            mouseClick(find(view, "activityRefresh"))
            root.fixture.assign("deliveryGitHubRepository", "octo/app")
            compare(root.calls, ["loadDeliveryActivity", "loadDeliveryActivity", "loadDeliveryActivity",
                                 "loadDeliveryActivity"])
            verify(view.delivery.state.deliveryActivityLoading)
            verify(!find(view, "activityRefresh").enabled)
            compare(find(view, "activityMessage").text, "Loading activity…")
            if (screenshotDirectory !== "") {
                view.Window.window.update()
                waitForRendering(view)
                grabImage(view).save(screenshotDirectory + "/delivery-details-loading.png")
            }
            view.destroy()
            tryVerify(() => root.calls[root.calls.length - 1] === "closeDeliveryActivity")
        }

        function test_prompts_data() {
            return [
                { tag: "not connected", properties: { deliveryGitHubTokenSaved: true }, provider: "jira", category: "",
                  message: "Connect your account to see activity.", button: "Open Integrations" },
                { tag: "actions without repository", properties: { deliveryGitHubTokenSaved: true }, provider: "github",
                  category: "Actions", message: "Set an owner/repository in Integrations to follow Actions runs.",
                  button: "Choose repository" },
                { tag: "failed", properties: { deliveryJiraTokenSaved: true }, provider: "jira", category: "Overdue",
                  message: "Couldn't load activity. Check your connection and token permissions, then refresh.",
                  button: "Manage connection" },
            ]
        }

        function test_prompts(data) {
            const view = make(data.properties, data.provider)
            if (data.category !== "")
                mouseClick(find(view, "activityCategory_" + data.category))
            // The load the view starts ends on its own: these pages are not there to load.
            tryCompare(find(view, "activityMessage"), "text", data.message)
            const button = find(view, "activityIntegrations")
            verify(shown(button))
            compare(button.text, data.button)
            root.calls = []
            mouseClick(button)
            compare(root.calls, ["dashboard Integrations"])
            if (screenshotDirectory !== "" && data.tag === "failed") {
                view.Window.window.update()
                waitForRendering(view)
                grabImage(view).save(screenshotDirectory + "/delivery-details-failed.png")
            }
        }
    }
}
