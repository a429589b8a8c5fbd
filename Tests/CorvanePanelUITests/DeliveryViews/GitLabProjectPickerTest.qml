import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The GitLab project picker over features made here: the captions before a load, the menu and
// its entries after one, the failure sentence, and the load and choice it asks the feature for,
// with a screenshot of the loaded state.
Item {
    id: root

    width: 400
    height: 240

    property var calls: []

    Component {
        id: frameComponent
        Rectangle {
            id: frame
            required property DeliveryFeatureFixture fixture
            readonly property DeliveryState state: fixture.state
            property alias picker: picker
            width: 380
            height: 200
            color: "black"
            GitLabProjectPicker {
                id: picker
                x: 10
                y: 10
                width: 360
                delivery: frame.fixture.feature
                textColor: "white"
                secondaryColor: Qt.rgba(1, 1, 1, 0.55)
            }
        }
    }

    TestCase {
        name: "GitLabProjectPicker"
        when: windowShown

        function find(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        function make(properties) {
            const fixture = DeliveryFixtures.make(properties)
            fixture.called.connect(text => root.calls.push(text))
            const frame = createTemporaryObject(frameComponent, root, { fixture: fixture })
            frame.Window.window.update()
            waitForRendering(frame)
            root.calls = []
            return frame
        }

        function test_captionBeforeALoad_data() {
            return [
                { tag: "none followed", id: 0, caption: "Load projects from your saved GitLab connection." },
                { tag: "followed", id: 42, caption: "Saved project #42. Load projects to change it." },
            ]
        }
        function test_captionBeforeALoad(data) {
            const frame = make({ deliveryGitLabProjectID: data.id, deliveryGitLabTokenSaved: true })
            compare(find(frame, "projectCaption").text, data.caption)
            verify(!find(frame, "projectMenu").visible)
            mouseClick(find(frame, "loadProjects"))
            compare(root.calls, ["loadDeliveryGitLabProjects"])
            verify(frame.state.deliveryGitLabProjectsLoading)
        }

        function test_withoutATokenNothingLoads() {
            const frame = make({ deliveryGitLabHost: "https://gitlab.com", deliveryGitLabTokenSaved: false })
            verify(!find(frame, "loadProjects").enabled)
        }

        function test_loadedListOffersTheProjects() {
            const frame = make({
                deliveryGitLabTokenSaved: true,
                deliveryGitLabProjectID: 7,
                deliveryGitLabProjects: deliveryFixtures.projects([{ id: 3, name: "team / api" }, { id: 7, name: "team / app" }])
            })
            const menu = find(frame, "projectMenu")
            verify(menu.visible)
            compare(menu.options.map(option => option.label), ["Choose a project", "team / api", "team / app"])
            compare(menu.selection, "7")
            verify(!find(frame, "projectCaption").visible)
            verify(!find(frame, "noProjects").visible)
            menu.picked("0")
            compare(root.calls, ["setDeliveryGitLabProject", "refreshDelivery"])
            compare(frame.state.deliveryGitLabProjectID, 0)
            compare(frame.fixture.stored("deliveryGitLabProjectID"), 0)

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
                image.save(screenshotDirectory + "/gitlab-project-picker.png")
        }

        function test_emptyListAndFailure() {
            const frame = make({
                deliveryGitLabTokenSaved: true,
                deliveryGitLabProjects: deliveryFixtures.projects([]),
                deliveryProjectError: "Couldn't load projects. Check your host and read_api permission."
            })
            verify(find(frame, "noProjects").visible)
            verify(find(frame, "projectError").visible)
            compare(find(frame, "projectError").text, "Couldn't load projects. Check your host and read_api permission.")
        }
    }
}
