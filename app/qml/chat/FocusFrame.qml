import QtQuick 2.9

// The highlight of a list that has the keyboard: a dark frame just outside
// the current row (the list places this item at the row's height; the frame
// follows the row across, where a sent message sits on the right). The list
// keeps room above and below its rows for it.
Item {
    id: highlight
    property Item list
    readonly property Item current: list ? list.currentItem : null
    visible: list !== null && list.activeFocus
    z: 2

    Rectangle {
        // Kept inside the list across: it clips what is outside.
        readonly property real fromX: highlight.current ? Math.max(0, highlight.current.x - 4) : 0
        readonly property real toX: highlight.current && highlight.list
                                      ? Math.min(highlight.list.width, highlight.current.x + highlight.current.width + 4) : 0
        visible: highlight.current !== null
        x: fromX
        y: -4
        width: Math.max(0, toX - fromX)
        height: highlight.height + 8
        color: "transparent"
        border.color: "#333333"
        border.width: 2
        radius: 10
    }
}
