import QtQuick
import QtQuick.Controls

// A menu of entries given as a list, rebuilt whenever the list changes: each entry a title, and
// optionally whether it can be chosen and whether it is marked. Choosing one hands on its
// position. Also a submenu when placed in another menu.
Menu {
    id: menu

    // Plain objects: { title, enabled (true when left out), checked (unmarked when left out) }.
    property var entries: [] // plain script objects, which QML has no type for
    signal chosen(int index)

    property Component entryComponent: Component {
        MenuItem {}
    }

    onEntriesChanged: rebuild()
    Component.onCompleted: rebuild()

    function rebuild() {
        if (entryComponent.status !== Component.Ready)
            return
        while (count > 0) {
            const old = itemAt(0)
            if (!old)
                break
            removeItem(old)
        }
        for (let i = 0; i < entries.length; ++i) {
            const entry = entries[i]
            const item = entryComponent.createObject(menu.contentItem, {
                text: entry.title,
                enabled: entry.enabled !== false,
                checkable: entry.checked !== undefined,
                checked: entry.checked === true
            })
            const index = i
            item.triggered.connect(() => menu.chosen(index))
            addItem(item)
        }
    }
}
