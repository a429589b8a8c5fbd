import QtQuick
import QtQuick.Controls

// A menu of entries given by their titles, rebuilt whenever they change: optionally with one
// entry marked (the menu is then a choice) and one that cannot be chosen. Choosing one hands on
// its position. Also a submenu when placed in another menu.
Menu {
    id: menu

    property list<string> titles
    // Entries are checkable, and the one at `checkedIndex` (-1: none) is marked.
    property bool checkable: false
    property int checkedIndex: -1
    // The entry that cannot be chosen; -1 for none.
    property int disabledIndex: -1
    signal chosen(int index)

    property Component entryComponent: Component {
        MenuItem {}
    }

    onTitlesChanged: rebuild()
    onCheckableChanged: rebuild()
    onCheckedIndexChanged: rebuild()
    onDisabledIndexChanged: rebuild()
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
        for (let i = 0; i < titles.length; ++i) {
            const item = entryComponent.createObject(menu.contentItem, {
                text: titles[i],
                enabled: i !== disabledIndex,
                checkable: checkable,
                checked: checkable && i === checkedIndex
            }) as MenuItem
            const index = i
            item.triggered.connect(() => menu.chosen(index))
            addItem(item)
        }
    }
}
