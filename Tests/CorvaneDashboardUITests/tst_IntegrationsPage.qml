import QtQuick
import QtQuick.Controls
import QtTest
import Corvane.Features
import Corvane.DashboardUI
import Corvane.FeatureFixtures

// The Integrations page and its credential forms offscreen without the model, on the Dashboard
// navigation, calendar, quick launch and delivery features on test parts and a ClickUp feature on
// test services whose keyring refuses every write: the not-connected and connected texts, the
// checks forgotten as the page shows, the actions reaching the
// features (what the model carries out is tested on it, in tst_DashboardPagesOnModel), the secret
// field's reveal and copy, the token rows' save and clear, the delivery form's validity
// rules, and pictures of the page that are neither blank nor black.
Rectangle {
    id: root

    width: 900
    height: 1500
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []
    /// The delivery feature's fixture of the form made last.
    property DeliveryFeatureFixture deliveryFixture: null
    property ClickUpFeatureFixture clickUpFixture
    property HotKeysFeatureFixture hotKeysFixture
    property DashboardNavigationFeatureFixture navigationFixture

    Component {
        id: pageComponent
        IntegrationsView { }
    }
    Component {
        id: formComponent
        DeliveryTokensForm { width: 600 }
    }
    Component {
        id: draftsComponent
        ModuleEditorDrafts { }
    }
    Component {
        id: fieldComponent
        RevealableSecretField { width: 400 }
    }

    TestCase {
        name: "IntegrationsPage"
        when: windowShown

        // `clickUpValues` set the ClickUp feature's state, and the modules that are on when given.
        function makePage(clickUpValues) {
            root.requests = []
            const enabled = clickUpValues.enabledModules ?? []
            delete clickUpValues.enabledModules
            const catalogue = ModuleCatalogueFixtures.make(["clock", "clickUp"], enabled)
            root.navigationFixture = DashboardNavigationFixtures.make({})
            root.navigationFixture.called.connect(text => root.requests.push(text))
            root.clickUpFixture = ClickUpFixtures.make(clickUpValues)
            root.clickUpFixture.refuseKeyring()
            root.clickUpFixture.called.connect(text => root.requests.push(text))
            const calendar = CalendarFixtures.make({})
            calendar.called.connect(text => root.requests.push(text))
            root.hotKeysFixture = HotKeysFixtures.make({})
            const quickLaunch = QuickLaunchFixtures.make({})
            // What the desktop has installed is no concern of the page's.
            quickLaunch.called.connect(text => { if (text === "openApplication") root.requests.push(text) })
            const delivery = DeliveryFixtures.make({})
            delivery.called.connect(text => root.requests.push(text))
            const page = createTemporaryObject(pageComponent, root,
                                               { dashboardNavigation: root.navigationFixture.feature, catalogue: catalogue.feature,
                                                 clickUp: root.clickUpFixture.feature, quickLaunch: quickLaunch.feature,
                                                 delivery: delivery.feature,
                                                 calendar: calendar.feature, media: MediaFixtures.make({}).feature,
                                                 hotKeys: root.hotKeysFixture.feature,
                                                 width: root.width, height: root.height })
            verify(page)
            page.Window.window.update()
            waitForRendering(page)
            return page
        }

        function statusOf(page, card) {
            return findChild(page, card).statusPill.status
        }

        function test_notConnected() {
            const page = makePage({})
            // Check outcomes belong to the form that showed them: shown afresh, the page forgets them.
            compare(root.requests, ["forgetDeliveryChecks", "forgetClickUpCheck"])
            compare(page.header.title, "Sources")
            compare(statusOf(page, "musicCard"), "Waiting for playback")
            compare(statusOf(page, "calendarCard"), "Not connected")
            compare(findChild(page, "calendarButton").text, "Connect Calendar")
            compare(statusOf(page, "lyricsCard"), "No synced lines")
            compare(statusOf(page, "shortcutCard"), "Active")
            compare(statusOf(page, "clickUpCard"), "Not connected")
            const reload = findChild(page, "reloadLyricsButton")
            verify(!reload.enabled)
            compare(reload.tip, "Start playback first")
            verify(findChild(findChild(page, "toggleShortcutRow"), "rowValue").text.indexOf("Ctrl") >= 0)
            // Not connected: the description, the token row and its help only.
            verify(findChild(page, "clickUpToken").visible)
            verify(!findChild(page, "connectedRows").visible)
        }

        function test_actions() {
            const page = makePage({})
            root.requests = []
            // Without the model there is nothing to refresh.
            verify(!findChild(page, "refreshAllButton").enabled)
            mouseClick(findChild(page, "refreshAllButton"))
            mouseClick(findChild(page, "studioLink"))
            mouseClick(findChild(page, "openMusicButton"))
            mouseClick(findChild(page, "openSpotifyButton"))
            mouseClick(findChild(page, "calendarButton"))
            compare(root.requests, ["openDashboard", "dashboardRequested", "openApplication", "openApplication",
                                    "connectCalendar", "refreshCalendar"])
            compare(root.navigationFixture.state.dashboardSection, "Studio")
        }

        function test_secretField() {
            root.requests = []
            const field = createTemporaryObject(fieldComponent, root, { title: "GitHub token" })
            const entry = findChild(field, "secretEntry")
            const reveal = findChild(field, "revealButton")
            const copy = findChild(field, "copyButton")
            compare(entry.echoMode, TextInput.Password)
            verify(!copy.enabled)
            verify(reveal.enabled)
            entry.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            compare(field.text, "ab")
            mouseClick(reveal)
            compare(entry.echoMode, TextInput.Normal)
            compare(reveal.tip, "Hide token")
            // The revealed field edits the same text.
            entry.forceActiveFocus()
            keyClick(Qt.Key_C)
            mouseClick(reveal)
            // The typed characters survive every switch.
            compare(field.text, "abc")
            compare(entry.echoMode, TextInput.Password)
            verify(copy.enabled)
            compare(field.copyValue, "abc")

            // Nothing typed, a value held back by the caller: Copy asks for it, only when pressed.
            const held = createTemporaryObject(fieldComponent, root, { title: "ClickUp API token", hasStored: true })
            held.copyStoredRequested.connect(() => root.requests.push("copyStored"))
            compare(root.requests, [])
            verify(findChild(held, "copyButton").enabled)
            mouseClick(findChild(held, "copyButton"))
            compare(root.requests, ["copyStored"])
        }

        function test_clickUpConnected() {
            const page = makePage({ clickUpTokenSaved: true,
                                    clickUpError: "ClickUp unavailable. Check the token, its permissions, and your connection.",
                                    clickUpVisibleElements: ["openTile"] })
            // A check that ends while the page shows: the one before it was forgotten as the page came.
            verify(!root.clickUpFixture.feature.state.clickUpCheck)
            root.clickUpFixture.assign("clickUpCheck", "Invalid")
            compare(statusOf(page, "clickUpCard"), "0 open tasks")
            verify(findChild(page, "connectedRows").visible)
            verify(findChild(page, "moduleHint").visible)
            verify(findChild(page, "clickUpError").visible)
            const token = findChild(page, "clickUpToken")
            // The check's outcome, not "Saved".
            compare(findChild(token, "tokenStateText").text, "Invalid")
            compare(findChild(findChild(page, "openTasksRow"), "rowValue").text, "None")
            verify(findChild(page, "scopeHint").visible)
            verify(!findChild(page, "scopeRow").visible)

            // What each call was given shows in its outcome.
            const state = root.clickUpFixture.feature.state
            root.requests = []
            token.text = "  pk_new "
            mouseClick(findChild(token, "saveButton"))
            compare(token.text, "")
            compare(state.clickUpCheck, "Not saved: keyring locked or unavailable")
            const view = findChild(page, "viewRow")
            view.text = "https://example.com/v/x"
            mouseClick(findChild(view, "saveButton"))
            // Emptied whether or not the feature takes it.
            compare(view.text, "")
            compare(state.clickUpError, "Enter a valid ClickUp view ID or an https://app.clickup.com view URL.")
            mouseClick(findChild(token, "copyButton"))
            mouseClick(findChild(page, "refreshNowButton"))
            mouseClick(findChild(findChild(page, "element_overdueTile"), "toggleSwitch"))
            compare(root.requests, ["saveClickUpToken", "saveClickUpViewID", "copyClickUpToken", "refreshClickUp",
                                    "setClickUpElementVisible"])
            compare(state.clickUpVisibleElements.slice().sort(), ["openTile", "overdueTile"])

            root.clickUpFixture.assign("clickUpSyncing", true)
            verify(!findChild(page, "refreshNowButton").enabled)
            verify(findChild(page, "syncingIndicator").visible)
            root.clickUpFixture.assign("clickUpViewID", "6-901-2")
            verify(findChild(page, "scopeRow").visible)
            compare(findChild(findChild(page, "scopeRow"), "rowValue").text, "6-901-2")
            root.requests = []
            page.Window.window.update()
            waitForRendering(page)
            mouseClick(findChild(page, "clearScopeButton"))
            compare(root.requests.slice(0, 1), ["saveClickUpViewID"])
            compare(state.clickUpViewID, "")
        }

        // With nothing saved, Clear only empties the field; beside a saved token it removes it.
        function test_tokenRowClear() {
            const page = makePage({})
            const token = findChild(page, "clickUpToken")
            token.text = "pk_typed"
            root.requests = []
            mouseClick(findChild(token, "clearButton"))
            compare(token.text, "")
            compare(root.requests, [])
            // Save is never disabled, empty or not.
            mouseClick(findChild(token, "saveButton"))
            compare(root.requests, ["saveClickUpToken"])

            const saved = makePage({ clickUpTokenSaved: true })
            const savedToken = findChild(saved, "clickUpToken")
            compare(findChild(savedToken, "tokenStateText").text, "Saved")
            savedToken.text = "pk_typed"
            root.requests = []
            mouseClick(findChild(savedToken, "clearButton"))
            compare(savedToken.text, "")
            compare(root.requests.slice(0, 1), ["saveClickUpToken"])
            // The page's keyring refuses: the row says the removal did not happen.
            tryCompare(findChild(savedToken, "tokenStateText"), "text", "Not saved: keyring locked or unavailable")
        }

        // The delivery form on a delivery feature whose state starts from `values`; its saves are
        // the requests.
        function makeForm(values, only) {
            root.requests = []
            root.deliveryFixture = DeliveryFixtures.make(values)
            root.deliveryFixture.called.connect(text => {
                if (["saveDeliveryGitHubRepository", "saveDeliveryGitHubToken", "setDeliveryGitLabConnection",
                     "setDeliveryJiraCredentials"].includes(text))
                    root.requests.push(text)
            })
            const form = createTemporaryObject(formComponent, root, { delivery: root.deliveryFixture.feature, only: only })
            verify(form)
            form.Window.window.update()
            waitForRendering(form)
            return form
        }

        function test_deliveryOnly() {
            const form = makeForm({}, "gitlab")
            compare(findChild(form, "deliveryHeader").text, "ACCOUNT")
            verify(!findChild(form, "githubToken").visible)
            verify(!findChild(form, "jiraToken").visible)
            verify(findChild(form, "gitlabToken").visible)
            verify(findChild(form, "deliveryFootnote").visible)
            const all = makeForm({}, "")
            compare(findChild(all, "deliveryHeader").text, "CONNECT YOUR DELIVERY ACCOUNTS")
            verify(findChild(all, "githubToken").visible && findChild(all, "jiraToken").visible)
        }

        function test_deliveryValidity() {
            const form = makeForm({ deliveryGitLabHost: "https://gitlab.com", deliveryGitHubRepository: "old/repo" }, "")
            compare(findChild(form, "repositoryField").text, "old/repo")
            verify(findChild(form, "saveRepositoryButton").enabled)
            form.githubRepository = "https://github.com/a/b"
            verify(!findChild(form, "saveRepositoryButton").enabled)
            compare(findChild(form, "repositoryCaption").text, "Use owner/repository, without a URL, query, or extra path.")
            form.githubRepository = ""
            verify(findChild(form, "saveRepositoryButton").enabled)

            verify(findChild(form, "gitlabToken").enabled)
            form.gitlabHost = "http://gitlab.example.com"
            verify(!findChild(form, "gitlabToken").enabled)
            compare(findChild(form, "gitlabHostCaption").text, "Enter an HTTPS host without a path, username, or query.")
        }

        // The editor sheet's "Done" keeps a typed repository as "Save repository" would: a valid
        // one is stored, one the button refuses is not, and an untouched one saves nothing.
        function test_doneKeepsTheTypedRepository_data() {
            return [
                { tag: "typed", typed: "owner/repo", stored: "owner/repo", requests: ["saveDeliveryGitHubRepository"] },
                { tag: "untouched", typed: "old/repo", stored: "old/repo", requests: [] },
                { tag: "not a repository", typed: "https://github.com/a/b", stored: "old/repo", requests: [] },
            ]
        }
        function test_doneKeepsTheTypedRepository(data) {
            const form = makeForm({ deliveryGitHubRepository: "old/repo" }, "github")
            const drafts = createTemporaryObject(draftsComponent, root)
            form.drafts = drafts
            const field = findChild(form, "repositoryField")
            field.forceActiveFocus()
            field.selectAll()
            for (const c of data.typed)
                keyClick(c)
            drafts.commit()
            compare(root.deliveryFixture.state.deliveryGitHubRepository, data.stored)
            compare(root.requests, data.requests)
        }

        // Clear beside a saved token removes it from the keyring, and the row says "Not connected";
        // with nothing saved it only empties the field.
        function test_clearRemovesTheSavedToken() {
            const form = makeForm({ deliveryGitLabHost: "https://gitlab.com" }, "github")
            const fixture = root.deliveryFixture
            const github = findChild(form, "githubToken")
            github.text = "ghp_kept"
            mouseClick(findChild(github, "saveButton"))
            tryVerify(() => fixture.secret("github") === "ghp_kept")
            root.requests = []
            github.text = "typing"
            mouseClick(findChild(github, "clearButton"))
            compare(github.text, "")
            tryVerify(() => !fixture.state.deliveryGitHubTokenSaved)
            compare(fixture.secret("github"), "")
            tryCompare(findChild(github, "tokenStateText"), "text", "Not connected")
            compare(root.requests, ["saveDeliveryGitHubToken"])
            mouseClick(findChild(github, "clearButton"))
            compare(root.requests, ["saveDeliveryGitHubToken"], "nothing saved: only the field is emptied")
        }

        function test_deliverySaves() {
            const form = makeForm({ deliveryGitLabHost: "https://gitlab.com", deliveryJiraEmail: "me@example.com",
                                    deliveryGitHubTokenSaved: true, deliveryGitHubCheck: "Checking\u2026" }, "")
            const fixture = root.deliveryFixture
            const state = fixture.state
            const github = findChild(form, "githubToken")
            compare(findChild(github, "tokenStateText").text, "Checking\u2026")
            // Untouched: the stored token stays.
            mouseClick(findChild(github, "saveButton"))
            compare(fixture.secret("github"), "")
            verify(state.deliveryGitHubTokenSaved)
            github.text = "ghp_new"
            mouseClick(findChild(github, "saveButton"))
            compare(github.text, "")
            tryVerify(() => fixture.secret("github") === "ghp_new")
            // Cleared beside the stored token: it goes at once; saving the empty field after
            // removes nothing more.
            github.text = "x"
            mouseClick(findChild(github, "clearButton"))
            tryVerify(() => !state.deliveryGitHubTokenSaved)
            compare(fixture.secret("github"), "")
            mouseClick(findChild(github, "saveButton"))
            compare(fixture.secret("github"), "")
            const gitlab = findChild(form, "gitlabToken")
            gitlab.text = "glpat"
            mouseClick(findChild(gitlab, "saveButton"))
            tryVerify(() => fixture.secret("gitlab") === "glpat")
            compare(state.deliveryGitLabHost, "https://gitlab.com")
            const jira = findChild(form, "jiraToken")
            jira.text = "jt"
            mouseClick(findChild(jira, "saveButton"))
            compare(form.jiraEmail, "")
            tryVerify(() => fixture.secret("jiraToken") === "jt")
            compare(fixture.secret("jiraEmail"), "me@example.com")
            mouseClick(findChild(form, "saveRepositoryButton"))
            compare(state.deliveryGitHubRepository, "")
            compare(fixture.stored("deliveryGitHubRepository"), "")
            compare(root.requests, ["saveDeliveryGitHubToken", "saveDeliveryGitHubToken", "saveDeliveryGitHubToken",
                                    "saveDeliveryGitHubToken", "setDeliveryGitLabConnection", "setDeliveryJiraCredentials",
                                    "saveDeliveryGitHubRepository"])
        }

        function picture(page, name, textFieldsInView) {
            const image = grabImage(root)
            compare(image.width, root.width)
            compare(image.height, root.height)
            image.save("/tmp/corvane-integrations-" + name + ".png")
            const colours = {}
            for (let y = 0; y < root.height; y += 7) {
                for (let x = 0; x < root.width; x += 7)
                    colours[image.pixel(x, y)] = true
            }
            verify(Object.keys(colours).length > 12, "more than a flat fill")
            // Text fields write their text in black; elsewhere black means a hole in the page.
            verify(textFieldsInView || !colours["#000000"], "no black holes in the light page")
        }

        function test_pictureDeliveryForm() {
            const form = makeForm({ deliveryGitLabHost: "https://gitlab.com", deliveryGitHubTokenSaved: true,
                                    deliveryGitLabCheck: "Invalid", deliveryJiraCheck: "Connected" }, "")
            form.githubRepository = "https://github.com/a/b"
            form.Window.window.update()
            waitForRendering(form)
            picture(form, "delivery", true)
        }

        function test_pictureNotConnected() {
            picture(makePage({}), "not-connected")
        }

        function test_pictureConnected() {
            const page = makePage({ clickUpTokenSaved: true, enabledModules: ["clickUp"], clickUpWorkspaceFilter: "" })
            root.clickUpFixture.assign("clickUpCheck", "Connected")
            page.contentY = 700
            page.Window.window.update()
            waitForRendering(page)
            picture(page, "connected")
        }
    }
}
