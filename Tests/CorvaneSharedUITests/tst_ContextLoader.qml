pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Corvane.SharedUI

// The context loader makes the components of a file with bound components, which Qt 6.4's
// Loader refuses: their roots read the file's ids, sizes pass as with a Loader, and each
// activation or new component makes a fresh item in place of the last.
Item {
    id: root
    width: 400
    height: 300

    property string greeting: "hello"

    // A view whose state is required, as the application's views are.
    component Greeting: Rectangle {
        id: greetingItem
        required property string text
        objectName: "greeting"
        implicitWidth: 120
        implicitHeight: 40
        Text { text: greetingItem.text }
    }
    // Its required state set from this file's ids where the component is written.
    Component {
        id: greetingComponent
        Greeting { text: root.greeting }
    }
    Component {
        id: sizedComponent
        Rectangle { objectName: "sized"; width: 90; height: 30 }
    }
    Component {
        id: loaderComponent
        ContextLoader {
            sourceComponent: Rectangle {
                objectName: "inline"
                implicitWidth: 70
                implicitHeight: 20
                property string read: root.greeting
            }
        }
    }
    Component {
        id: sizedLoaderComponent
        ContextLoader { width: 200; height: 100 }
    }
    Component {
        id: unsizedLoaderComponent
        ContextLoader { }
    }

    TestCase {
        name: "ContextLoader"
        when: windowShown

        function test_boundComponentReadsTheFilesIds() {
            const loader = createTemporaryObject(loaderComponent, root)
            verify(loader.item !== null, "the bound component was made")
            compare(loader.item.objectName, "inline")
            compare(loader.item.read, "hello")
            root.greeting = "again"
            compare(loader.item.read, "again")
            root.greeting = "hello"
        }

        function test_requiredStateSetFromTheFile() {
            const loader = createTemporaryObject(unsizedLoaderComponent, root, { sourceComponent: greetingComponent })
            verify(loader.item !== null, "the bound component was made")
            compare(loader.item.objectName, "greeting")
            compare(loader.item.text, "hello")
        }

        function test_sizes_data() {
            return [
                // As a popup's content: it reports the size its item would like.
                { tag: "a sized loader sizes its item", loader: sizedLoaderComponent, content: greetingComponent,
                  itemWidth: 200, itemHeight: 100, loaderWidth: 200, loaderHeight: 100,
                  implicitWidth: 120, implicitHeight: 40 },
                { tag: "a loader without a size takes its item's implicit size", loader: unsizedLoaderComponent,
                  content: greetingComponent, itemWidth: 120, itemHeight: 40, loaderWidth: 120, loaderHeight: 40,
                  implicitWidth: 120, implicitHeight: 40 },
                { tag: "a loader without a size takes its item's own size", loader: unsizedLoaderComponent,
                  content: sizedComponent, itemWidth: 90, itemHeight: 30, loaderWidth: 90, loaderHeight: 30,
                  implicitWidth: 90, implicitHeight: 30 },
            ]
        }

        function test_sizes(data) {
            const loader = createTemporaryObject(data.loader, root)
            loader.sourceComponent = data.content
            verify(loader.item !== null)
            compare(loader.item.width, data.itemWidth)
            compare(loader.item.height, data.itemHeight)
            compare(loader.width, data.loaderWidth)
            compare(loader.height, data.loaderHeight)
            compare(loader.implicitWidth, data.implicitWidth)
            compare(loader.implicitHeight, data.implicitHeight)
            compare(loader.item.parent, loader)
        }

        function test_activationMakesAFreshItem() {
            const loader = createTemporaryObject(unsizedLoaderComponent, root, { sourceComponent: sizedComponent })
            const first = loader.item
            verify(first !== null)
            const spy = createTemporaryObject(spyComponent, root, { target: loader, signalName: "loaded" })
            loader.active = false
            compare(loader.item, null)
            compare(loader.width, 0)
            loader.active = true
            verify(loader.item !== null)
            verify(loader.item !== first, "a fresh item")
            compare(spy.count, 1)
            compare(loader.children.length, 1, "the old item left the loader")
        }

        function test_newComponentReplacesTheItem() {
            const loader = createTemporaryObject(unsizedLoaderComponent, root, { sourceComponent: sizedComponent })
            const first = loader.item
            loader.sourceComponent = greetingComponent
            verify(loader.item !== null && loader.item !== first)
            compare(loader.item.objectName, "greeting")
            compare(loader.children.length, 1)
            loader.sourceComponent = null
            compare(loader.item, null)
            compare(loader.children.length, 0)
        }
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }
}
