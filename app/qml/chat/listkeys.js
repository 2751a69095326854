.pragma library

// Keyboard movement in a conversation pane's list, for people who do not
// use a mouse wheel: Home and End go to the first and last message, Page Up
// and Page Down move by a screen, Up and Down by a message. The keys stop at
// messages only, never at a time stamp row: the model says which rows are
// messages (isMessage). loadAll announces every row, so that End reaches the
// newest. handle returns whether the key was one of these.

function clamp(value, low, high) {
    return Math.max(low, Math.min(high, value))
}

// The message at row or, when that row is none, the nearest one in direction
// (1 down, -1 up), else the nearest the other way; -1 when there is none.
function messageFrom(list, row, direction) {
    if (list.count <= 0)
        return -1
    var start = clamp(row, 0, list.count - 1)
    for (var at = start; at >= 0 && at < list.count; at += direction) {
        if (list.model.isMessage(at))
            return at
    }
    for (at = start - direction; at >= 0 && at < list.count; at -= direction) {
        if (list.model.isMessage(at))
            return at
    }
    return -1
}

// The row at content height y, wherever across the list it lies (sent
// messages sit on the right, time stamps in the middle); a gap between rows
// is stepped over in the direction given.
function rowAt(list, y, direction) {
    for (var gap = 0; gap <= list.spacing + 1; gap += list.spacing + 1) {
        for (var part = 0; part <= 4; ++part) {
            var row = list.indexAt(1 + part * (list.width - 2) / 4, y + direction * gap)
            if (row >= 0)
                return row
        }
    }
    return -1
}

// ListView's position modes.
var Beginning = 0
var End = 2
var Contain = 4

function show(list, row, mode) {
    list.currentIndex = row
    list.positionViewAtIndex(row, mode)
}

// Makes row current without moving the view. A list brings its current row
// into view whenever that row is laid out again, until the view is next
// placed; placing it where it is ends that, so that only the keys move it,
// never a current row chosen while the scroll bar, the wheel or code had
// taken the view elsewhere.
function setCurrent(list, row) {
    if (list.currentIndex === row)
        return
    var y = list.contentY
    list.currentIndex = row
    list.contentY = y
}

function onScreen(list, item) {
    return item !== null && item.y + item.height > list.contentY && item.y < list.contentY + list.height
}

// A list taking the keyboard shows a current message: the one it had when
// that is on screen, else the first on screen.
function focused(list) {
    if (!list.activeFocus || list.count <= 0)
        return
    var row = list.currentIndex
    if (row < 0 || !list.model.isMessage(row) || !onScreen(list, list.currentItem)) {
        var top = rowAt(list, list.contentY + 1, 1)
        // A row the top edge cuts gives way to the next.
        if (top >= 0 && top < list.count - 1 && rowAt(list, list.contentY - 1, 0) === top)
            ++top
        row = top < 0 ? 0 : top
    }
    setCurrent(list, messageFrom(list, row, 1))
}

// New rows keep the current message where it is; a list refilled gets one.
function counted(list) {
    if (list.count > 0)
        setCurrent(list, messageFrom(list, list.currentIndex < 0 ? 0 : list.currentIndex, 1))
}

function handle(list, key, loadAll) {
    var current = messageFrom(list, list.currentIndex < 0 ? 0 : list.currentIndex, 1)
    if (current < 0)
        return false
    switch (key) {
    case Qt.Key_Home:
        show(list, messageFrom(list, 0, 1), Beginning)
        list.positionViewAtBeginning()
        return true
    case Qt.Key_End:
        loadAll()
        show(list, messageFrom(list, list.count - 1, -1), End)
        list.positionViewAtEnd()
        return true
    case Qt.Key_Up:
        show(list, current > 0 ? messageFrom(list, current - 1, -1) : current, Contain)
        return true
    case Qt.Key_Down:
        show(list, current < list.count - 1 ? messageFrom(list, current + 1, 1) : current, Contain)
        return true
    case Qt.Key_PageUp:
    case Qt.Key_PageDown: {
        var down = key === Qt.Key_PageDown
        var top = list.originY
        var bottom = Math.max(top, top + list.contentHeight - list.height)
        list.contentY = clamp(list.contentY + (down ? list.height : -list.height), top, bottom)
        // The current message follows: the one in the middle of the screen.
        var row = rowAt(list, list.contentY + list.height / 2, down ? 1 : -1)
        if (row < 0)
            row = down ? list.count - 1 : 0
        setCurrent(list, messageFrom(list, row, down ? 1 : -1))
        return true
    }
    }
    return false
}
