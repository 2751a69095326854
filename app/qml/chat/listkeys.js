.pragma library

// Keyboard movement in a conversation pane's list, for people who do not
// use a mouse wheel: Home and End go to the first and last message, Page Up
// and Page Down move by a screen, Up and Down by a message. first is the
// row of the first message and step the rows from one message to the next
// (the Messages pane puts a time stamp row before each). loadAll announces
// every row, so that End reaches the newest. Returns whether the key was
// one of these.

function clamp(value, low, high) {
    return Math.max(low, Math.min(high, value))
}

// The message row at or before row (time stamps give way to their message).
function messageRow(row, first, step) {
    if (row < first)
        return first
    return first + Math.floor((row - first) / step) * step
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
function focused(list, first, step) {
    if (!list.activeFocus || list.count <= first)
        return
    var row = list.currentIndex
    if (row < first || !onScreen(list, list.currentItem)) {
        var top = rowAt(list, list.contentY + 1, 1)
        // A row the top edge cuts gives way to the next, a time stamp to
        // the message after it.
        if (top >= 0 && top < list.count - 1 && rowAt(list, list.contentY - 1, 0) === top)
            ++top
        row = top < 0 ? first : top + step - 1
    }
    setCurrent(list, clamp(messageRow(row, first, step), first, messageRow(list.count - 1, first, step)))
}

// New rows keep the current message where it is; a list refilled gets one.
function counted(list, first, step) {
    if (list.count > first)
        setCurrent(list, messageRow(list.currentIndex < 0 ? first : list.currentIndex, first, step))
}

function handle(list, key, first, step, loadAll) {
    if (list.count <= first)
        return false
    var last = messageRow(list.count - 1, first, step)
    var current = messageRow(list.currentIndex < 0 ? first : list.currentIndex, first, step)
    switch (key) {
    case Qt.Key_Home:
        show(list, first, Beginning)
        list.positionViewAtBeginning()
        return true
    case Qt.Key_End:
        loadAll()
        show(list, messageRow(list.count - 1, first, step), End)
        list.positionViewAtEnd()
        return true
    case Qt.Key_Up:
        show(list, clamp(current - step, first, last), Contain)
        return true
    case Qt.Key_Down:
        show(list, clamp(current + step, first, last), Contain)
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
            row = down ? last : first
        setCurrent(list, clamp(messageRow(row, first, step), first, last))
        return true
    }
    }
    return false
}
