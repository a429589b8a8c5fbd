import QtQuick
import QtQuick.Controls
import QtTest
import Corvane.Features
import Corvane.DashboardUI
import Corvane.FeatureFixtures
import Corvane.Models

// The module editor sheet offscreen on free-standing feature states: its header and "Done",
// the section each module gets, the personal sections acting on their states' requests, the
// Extensions page opening a requested sheet once, and a picture of the sheet.
Rectangle {
    id: root

    width: 700
    height: 900
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []

    Component {
        id: featuresComponent
        FeatureRegistry { }
    }
    Component {
        id: sheetComponent
        ModuleEditorSheet { }
    }
    // The notes section as the sheet makes it, on a notes feature of its own: a free-standing
    // FeatureRegistry has no feature controllers.
    Component {
        id: notesSectionComponent
        Rectangle {
            required property NotesFeatureFixture fixture
            readonly property Item section: notesSection
            readonly property ModuleEditorDrafts drafts: sectionDrafts

            width: 500
            height: notesSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: sectionDrafts
            }
            NotesEditorSection {
                id: notesSection
                x: 12
                y: 12
                width: parent.width - 24
                notes: fixture.feature
                drafts: sectionDrafts
            }
        }
    }
    // The link shortcuts section as the sheet makes it, on a link shortcuts feature of its own.
    Component {
        id: linksSectionComponent
        // In the sheet's inks: its choosers and fields draw with the palette.
        Pane {
            required property LinkShortcutsFeatureFixture fixture
            readonly property Item section: linksSection
            readonly property ModuleEditorDrafts drafts: linksDrafts

            width: 500
            padding: 12
            palette.text: DashboardSurfaceStyle.textColor(false, 0)
            palette.windowText: DashboardSurfaceStyle.textColor(false, 0)
            palette.buttonText: DashboardSurfaceStyle.textColor(false, 0)
            background: Rectangle {
                color: DashboardSurfaceStyle.windowColor(false)
            }
            ModuleEditorDrafts {
                id: linksDrafts
            }
            ShortcutsEditorSection {
                id: linksSection
                width: parent.width
                linkShortcuts: fixture.feature
                drafts: linksDrafts
                dark: false
            }
        }
    }
    Component {
        id: reminderSectionComponent
        Rectangle {
            required property ReminderFeatureFixture fixture
            readonly property Item section: reminderSection

            width: 500
            height: reminderSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: reminderDrafts
            }
            ReminderEditorSection {
                id: reminderSection
                x: 12
                y: 12
                width: parent.width - 24
                reminder: fixture.feature
                drafts: reminderDrafts
            }
        }
    }
    Component {
        id: quickLaunchSectionComponent
        Rectangle {
            required property QuickLaunchFeatureFixture fixture
            readonly property Item section: quickLaunchSection

            width: 500
            height: quickLaunchSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: quickLaunchDrafts
            }
            QuickLaunchEditorSection {
                id: quickLaunchSection
                x: 12
                y: 12
                width: parent.width - 24
                quickLaunch: fixture.feature
                drafts: quickLaunchDrafts
            }
        }
    }
    Component {
        id: calendarSectionComponent
        Rectangle {
            id: calendarCell
            required property CalendarFeatureFixture fixture
            required property DashboardNavigationFeatureFixture navigation
            readonly property Item section: calendarSection

            width: 500
            height: calendarSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: calendarDrafts
            }
            CalendarEditorSection {
                id: calendarSection
                x: 12
                y: 12
                width: parent.width - 24
                dashboardNavigation: calendarCell.navigation.feature
                calendar: calendarCell.fixture.feature
                drafts: calendarDrafts
            }
        }
    }
    Component {
        id: focusSectionComponent
        Rectangle {
            id: focusCell
            required property PrayerFeatureFixture fixture
            required property FocusFeatureFixture focusFixture
            readonly property Item section: focusSection

            width: 500
            height: focusSection.implicitHeight + 24
            color: DashboardSurfaceStyle.windowColor(false)
            ModuleEditorDrafts {
                id: focusDrafts
            }
            FocusEditorSection {
                id: focusSection
                x: 12
                y: 12
                width: parent.width - 24
                focusTimer: focusCell.focusFixture.feature
                prayer: focusCell.fixture.feature
                drafts: focusDrafts
            }
        }
    }
    Component {
        id: navigationComponent
        DashboardNavigation { }
    }
    Component {
        id: pageComponent
        ExtensionsView { }
    }

    TestCase {
        name: "ModuleEditorSheet"
        when: windowShown

        function shownNamed(item, name) {
            let found = item.visible && item.objectName === name ? [item] : []
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(shownNamed(item.children[i], name))
            return found
        }
        function texts(list) {
            const made = []
            for (let i = 0; i < list.length; ++i)
                made.push(String(list[i]))
            return made
        }
        function record(state, names) {
            for (const name of names)
                state[name + "Requested"].connect((...args) => root.requests.push([name].concat(args).join(":")))
        }

        // Kept to the end: the model outlives every sheet.
        function makeFeatures() {
            return featuresComponent.createObject(root)
        }

        function makeSheet(module, features) {
            root.requests = []
            const states = features ?? makeFeatures()
            const sheet = createTemporaryObject(sheetComponent, root, { module: ModuleNames.module(module), features: states })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            return sheet
        }

        function test_frame_data() {
            return [
                { tag: "focus without the prayer feature", module: "focus", heading: "Edit Focus", section: false },
                { tag: "notes without its feature", module: "notes", heading: "Edit Notes", section: false },
                { tag: "shortcuts without its feature", module: "clipboard", heading: "Edit Shortcuts", section: false },
                { tag: "devtools", module: "devtools", heading: "Edit Dev Tools", section: true },
                // Free-standing states have no feature controllers: the notes, weather and
                // delivery sections need their features, so the frame stands without them.
                { tag: "weather without its feature", module: "weather", heading: "Edit Weather", section: false },
                { tag: "github without its feature", module: "github", heading: "Edit GitHub", section: false },
            ]
        }
        function test_frame(data) {
            const sheet = makeSheet(data.module)
            compare(sheet.width, 500)
            compare(findChild(sheet, "heading").text, data.heading)
            verify(findChild(sheet, "description").text !== "")
            compare(sheet.section !== null, data.section)
            compare(findChild(sheet, "form").visible, data.section)
            const done = signalSpy.createObject(sheet, { target: sheet, signalName: "done" })
            // Each way out first has the section keep what is typed.
            const committed = signalSpy.createObject(sheet, { target: sheet.drafts, signalName: "committing" })
            mouseClick(findChild(sheet, "doneButton"))
            compare(done.count, 1)
            compare(committed.count, 1)
            sheet.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(done.count, 2)
            compare(committed.count, 2)
        }

        // A window shorter than the sheet: the form scrolls and "Done" stays inside the sheet.
        function test_heightWithinTheWindow_data() {
            return [
                { tag: "room enough", room: Number.POSITIVE_INFINITY, scrolls: false },
                { tag: "a short window", room: 230, scrolls: true },
            ]
        }
        function test_heightWithinTheWindow(data) {
            const sheet = createTemporaryObject(sheetComponent, root,
                                                { module: Module.SystemMonitor, features: makeFeatures(), maximumHeight: data.room })
            sheet.Window.window.update()
            waitForRendering(sheet)
            const form = findChild(sheet, "form")
            verify(form.visible)
            verify(sheet.implicitHeight <= data.room)
            compare(form.height < form.contentHeight, data.scrolls)
            const done = findChild(sheet, "doneButton")
            const bottom = done.mapToItem(sheet, 0, done.height).y
            verify(bottom <= sheet.implicitHeight, "Done ends at " + bottom + " of " + sheet.implicitHeight)
        }

        function test_explanation() {
            const sheet = makeSheet("systemMonitor")
            verify(findChild(sheet.section, "explanation").text.startsWith("Whole-computer CPU load"))
        }

        // The calendars Corvane may read are added in this section: its access button leads to
        // the address field, and asks nothing of the desktop.
        function test_calendar() {
            const fixture = CalendarFixtures.make({})
            const navigation = DashboardNavigationFixtures.make({})
            const sheet = createTemporaryObject(calendarSectionComponent, root,
                                                { fixture: fixture, navigation: navigation })
            sheet.Window.window.update()
            waitForRendering(sheet)
            // The refusal line is the workspace sentence, shown only while there is one.
            const refusal = findChild(sheet.section, "refusal")
            verify(!refusal.visible)
            navigation.assign("workspaceMessage", "Add a calendar address first.")
            verify(refusal.visible)
            compare(refusal.text, "Add a calendar address first.")
            navigation.assign("workspaceMessage", undefined)
            verify(!refusal.visible)
            root.requests = []
            fixture.called.connect(text => root.requests.push(text))
            const field = findChild(sheet.section, "addressField")
            verify(!field.activeFocus)
            mouseClick(findChild(sheet.section, "calendarAccessButton"))
            verify(field.activeFocus)
            keyClick(Qt.Key_A)
            compare(field.text, "a")
            compare(root.requests, [])
        }

        // The status sentence another page left (an extension just added) is not the calendar's
        // refusal: the section shows it only once a calendar is added here.
        function test_calendarLeavesOtherPagesReports() {
            const fixture = CalendarFixtures.make({})
            const navigation = DashboardNavigationFixtures.make({ workspaceMessage: "AI balance added to the notch." })
            const sheet = createTemporaryObject(calendarSectionComponent, root,
                                                { fixture: fixture, navigation: navigation })
            waitForRendering(sheet)
            const refusal = findChild(sheet.section, "refusal")
            verify(!refusal.visible)
            compare(refusal.text, "")
            // Added here, and refused with a sentence of its own, or with the same one again.
            const field = findChild(sheet.section, "addressField")
            field.text = "https://example.com/work.ics"
            mouseClick(findChild(sheet.section, "addAddress"))
            navigation.assign("workspaceMessage", "That calendar is already listed.")
            verify(refusal.visible)
            compare(refusal.text, "That calendar is already listed.")
            navigation.assign("workspaceMessage", "AI balance added to the notch.")
            compare(refusal.text, "AI balance added to the notch.")
        }

        function focusSheet(focus) {
            return createTemporaryObject(focusSectionComponent, root, { fixture: PrayerFixtures.make({}), focusFixture: focus })
        }

        // The focus section reads and sets the focus feature, and reads the next prayer from the
        // prayer feature.
        function test_focus() {
            const focus = FocusFixtures.make({ focusDuration: 1800 })
            const sheet = focusSheet(focus)
            sheet.Window.window.update()
            waitForRendering(sheet)
            root.requests = []
            focus.called.connect(text => root.requests.push(text))
            const presets = findChild(sheet.section, "presets")
            compare(presets.selectedIndex, -1)
            const stepper = findChild(sheet.section, "lengthStepper")
            compare(stepper.textFromValue(stepper.value, stepper.locale), "30 minutes")
            mouseClick(findChild(presets, "segment1"))
            compare(focus.state.focusDuration, 1500)
            compare(focus.stored("focusDuration"), 1500)
            focus.assign("focusDuration", 1530)
            compare(presets.selectedIndex, -1)
            compare(stepper.textFromValue(stepper.value, stepper.locale), "25 minutes")
            focus.assign("focusDuration", 2700)
            compare(presets.selectedIndex, 2)
            const toggle = findChild(sheet.section, "focusToggle")
            compare(toggle.text, "Start Pomodoro")
            mouseClick(toggle)
            verify(focus.state.hasFocusEnd)
            compare(toggle.text, "Stop Pomodoro")
            compare(root.requests, ["setFocusLength", "toggleFocus", "scheduleFocus"])
            const endsAtPrayer = findChild(sheet.section, "endsAtPrayer")
            mouseClick(endsAtPrayer)
            verify(focus.state.focusEndsAtPrayer)
            compare(focus.stored("focusEndsAtPrayer"), true)
            verify(endsAtPrayer.checked)
            // No schedule, no next prayer.
            verify(!findChild(sheet.section, "nextPrayer").visible)
        }

        function test_reminder() {
            const fixture = ReminderFixtures.make()
            const reminder = fixture.state
            fixture.assign("reminderTime", new Date(Date.UTC(2030, 0, 2, 9, 30)))
            const sheet = createTemporaryObject(reminderSectionComponent, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            root.requests = []
            fixture.called.connect(name => root.requests.push(name))
            const title = findChild(sheet.section, "titleField")
            title.forceActiveFocus()
            title.selectAll()
            keyClick(Qt.Key_T)
            keyClick(Qt.Key_Space)
            compare(reminder.reminderTitle, "t ")
            compare(fixture.stored("reminderTitle"), undefined, "typing stores nothing")
            verify(findChild(sheet.section, "armButton").visible)
            verify(!findChild(sheet.section, "cancelButton").visible)
            mouseClick(findChild(sheet.section, "armButton"))
            compare(reminder.reminderDate.getTime(), Date.UTC(2030, 0, 2, 9, 30))
            compare(reminder.reminderTitle, "t", "armed with the trimmed title")
            verify(!findChild(sheet.section, "armButton").visible)
            verify(findChild(sheet.section, "armedFor").visible)
            verify(findChild(sheet.section, "armedFor").value.indexOf("2030") >= 0)
            mouseClick(findChild(sheet.section, "cancelButton"))
            compare(root.requests, ["armReminder", "scheduleReminderNotification", "scheduleReminderTask", "cancelReminder"])
            compare(reminder.hasReminderDate, false)
            verify(findChild(sheet.section, "armButton").visible)
        }

        function test_notes() {
            const fixture = NotesFixtures.make()
            fixture.assign("notes", ["first note", "second"])
            root.requests = []
            const sheet = createTemporaryObject(notesSectionComponent, root, { fixture: fixture })
            verify(sheet)
            sheet.Window.window.update()
            waitForRendering(sheet)
            fixture.called.connect(name => root.requests.push(name))
            const save = findChild(sheet.section, "saveNote")
            verify(!save.enabled)
            sheet.drafts.noteDraft = "  \n "
            verify(!save.enabled, "spaces and line breaks are no note")
            sheet.drafts.noteDraft = " hello "
            verify(save.enabled)
            mouseClick(save)
            compare(sheet.drafts.noteDraft, "")
            compare(findChild(sheet.section, "noteField").text, "")
            compare(fixture.state.notes, ["hello", "first note", "second"])
            sheet.Window.window.update()
            waitForRendering(sheet)
            mouseClick(findChild(sheet.section, "noteButton"))
            mouseClick(findChild(sheet.section, "deleteNote"))
            compare(fixture.state.notes, ["first note", "second"])
            sheet.Window.window.update()
            waitForRendering(sheet)
            mouseClick(findChild(sheet.section, "clearNotes"))
            compare(root.requests, ["addNote", "copyNote", "removeNote", "clearNotes"])
            compare(fixture.state.notes, [])
            verify(!findChild(sheet.section, "clearNotes").enabled)
        }

        function test_links() {
            const a = "https://a.example/page"
            const fixture = LinkShortcutsFixtures.make({ shortcuts: [a] })
            const sheet = createTemporaryObject(linksSectionComponent, root, { fixture: fixture })
            sheet.Window.window.update()
            waitForRendering(sheet)
            root.requests = []
            fixture.called.connect(text => root.requests.push(text))
            compare(findChild(sheet.section, "savedLinks").value, "1 of 20")
            const field = findChild(sheet.section, "linkField")
            const addLink = findChild(sheet.section, "addLink")
            field.forceActiveFocus()
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Space)
            verify(!addLink.enabled, "a blank draft keeps the button disabled")
            // Return is not held back: the feature answers, and the field empties.
            keyClick(Qt.Key_Return)
            compare(sheet.drafts.shortcutDraft, "")
            compare(field.text, "")
            compare(fixture.state.shortcuts.length, 1)
            sheet.drafts.shortcutDraft = "b.example"
            mouseClick(addLink)
            compare(texts(fixture.state.shortcuts), ["https://b.example", a])
            compare(findChild(sheet.section, "savedLinks").value, "2 of 20")
            fixture.setClipboardText("no link here")
            mouseClick(findChild(sheet.section, "addFromClipboard"))
            compare(fixture.state.shortcuts.length, 2)
            // The links in no group while no group exists: the box has no header.
            verify(findChild(sheet.section, "ungroupedBox").visible)
            compare(findChild(sheet.section, "ungroupedHeader").text, "")
            sheet.drafts.groupDraft = "Work"
            mouseClick(findChild(sheet.section, "addGroup"))
            compare(sheet.drafts.groupDraft, "")
            compare(fixture.state.shortcutGroups.length, 1)
            tryCompare(findChild(sheet.section, "ungroupedHeader"), "text", "Ungrouped")
            const rows = shownNamed(sheet.section, "linkAddress")
            compare(rows.map(row => row.text), ["https://b.example", a])
            compare(shownNamed(sheet.section, "linkTitle")[1].placeholderText, "a.example/page")
            mouseClick(shownNamed(sheet.section, "copyLink")[1])
            compare(fixture.clipboardText(), a)
            mouseClick(shownNamed(sheet.section, "removeLink")[1])
            compare(texts(fixture.state.shortcuts), ["https://b.example"])
            mouseClick(findChild(sheet.section, "clearLinks"))
            compare(root.requests, ["addShortcut", "addShortcut", "addShortcuts", "refreshLinkPreviews",
                                    "addShortcutFromClipboard", "addGroup", "copyShortcut", "removeShortcut",
                                    "clearShortcuts"])
            compare(fixture.state.shortcuts.length, 0)
            compare(fixture.state.shortcutGroups.length, 0)
            verify(!findChild(sheet.section, "clearLinks").enabled)
            verify(!findChild(sheet.section, "ungroupedBox").visible)
            compare(findChild(sheet.section, "savedLinks").value, "0 of 20")
        }

        function test_draftsStartEmpty() {
            const features = makeFeatures()
            const first = makeSheet("clipboard", features)
            first.drafts.shortcutDraft = "typed"
            first.destroy()
            const second = makeSheet("clipboard", features)
            compare(second.drafts.shortcutDraft, "")
        }

        function test_extensionsOpensARequestedSheetOnce() {
            const features = makeFeatures()
            const layout = DeckLayoutFixtures.make([])
            const navigation = navigationComponent.createObject(root)
            const dashboardNavigation = DashboardNavigationFixtures.make({})
            const page = createTemporaryObject(pageComponent, root,
                                               { navigation: navigation, features: features, deckLayout: layout.feature,
                                                 dashboardNavigation: dashboardNavigation.feature,
                                                 width: root.width, height: root.height })
            verify(page)
            compare(page.editorSheet, null)
            layout.assign("pendingModuleEditor", "focus")
            tryVerify(() => page.editorSheet !== null)
            compare(page.editorSheet.module, Module.Focus)
            compare(layout.state.hasPendingModuleEditor, false)
            compare(findChild(page, "workspaceStatus").visible, false)
            dashboardNavigation.assign("workspaceMessage", "x is not a link.")
            compare(findChild(page, "workspaceStatus").visible, true)
            mouseClick(findChild(page.editorSheet, "doneButton"))
            tryVerify(() => page.editorSheet === null)
            compare(page.editedModule, Module.None)
        }

        function test_picture() {
            const features = makeFeatures()
            const links = LinkShortcutsFixtures.make({ shortcuts: ["https://a.example/page", "https://b.example/"] })
            const notes = NotesFixtures.make()
            notes.assign("notes", ["Buy bread", "Call the bank about the card"])
            // Armed, so every row of the section shows.
            const reminder = ReminderFixtures.make()
            reminder.assign("reminderDate", new Date(Date.UTC(2030, 0, 2, 9, 30)))
            const quickLaunch = QuickLaunchFixtures.make({ quickLaunchApps: [{ name: "Files", bundleID: "org.gnome.Nautilus" },
                                                                              { name: "Editor", bundleID: "org.example.Editor" }] })
            for (const module of ["focus", "reminder", "clipboard", "notes", "quickLaunch", "weather"]) {
                const sheet = module === "focus" ? focusSheet(FocusFixtures.make({ focusDuration: 1500 }))
                            : module === "notes" ? createTemporaryObject(notesSectionComponent, root, { fixture: notes })
                            : module === "clipboard" ? createTemporaryObject(linksSectionComponent, root, { fixture: links })
                            : module === "reminder" ? createTemporaryObject(reminderSectionComponent, root, { fixture: reminder })
                            : module === "quickLaunch" ? createTemporaryObject(quickLaunchSectionComponent, root, { fixture: quickLaunch })
                                                    : makeSheet(module, features)
                sheet.Window.window.update()
                waitForRendering(sheet)
                const image = grabImage(sheet)
                compare(image.width, 500)
                verify(image.height > 120, module + " is taller than its frame")
                image.save("/tmp/corvane-editor-" + module + ".png")
                const colours = {}
                // A hole is black all round a sample; a stroke of black text is not.
                const black = (x, y) => x < image.width && y < image.height && String(image.pixel(x, y)) === "#000000"
                let holes = 0
                for (let y = 0; y < image.height; y += 5) {
                    for (let x = 0; x < image.width; x += 5) {
                        colours[image.pixel(x, y)] = true
                        if (black(x, y) && black(x + 2, y) && black(x, y + 2) && black(x + 2, y + 2))
                            ++holes
                    }
                }
                verify(Object.keys(colours).length > 8, module + ": more than a flat fill")
                compare(holes, 0, module + ": no black holes in the light sheet")
                sheet.destroy()
            }
        }
    }

    Component {
        id: signalSpy
        SignalSpy { }
    }
}
