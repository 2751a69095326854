/*
 * Presents a QLineEdit as text that can be read and selected but never edited. The text, selection
 * and caret calls map straight onto the line edit's own text, selection and cursor. Character
 * rectangles come from bisecting cursorPositionAt, the widget's one mapping from an x to a caret
 * place. setText ignores every write, and attributes reports a single run.
 */
#include "kitreadonlyfieldaccessible.h"

#include "kitaccessible.h"

#include <QLineEdit>

KitReadOnlyFieldAccessible::KitReadOnlyFieldAccessible(QLineEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

QLineEdit *KitReadOnlyFieldAccessible::lineEdit() const
{
    return static_cast<QLineEdit *>(widget());
}

void *KitReadOnlyFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Text to read, never text to edit.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State KitReadOnlyFieldAccessible::state() const
{
    // Focus is taken from the kit's keyboard-focus test, and the field always reads as read-only
    // selectable text, never as editable.
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = KitAccessible::hasKeyboardFocus(widget());
    state.readOnly = true;
    state.editable = false;
    state.selectableText = true;
    return state;
}

QString KitReadOnlyFieldAccessible::text(QAccessible::Text t) const
{
    // The value is the line edit's current text; other texts follow the widget's defaults.
    if (t == QAccessible::Value)
        return lineEdit()->text();
    return QAccessibleWidget::text(t);
}

void KitReadOnlyFieldAccessible::setText(QAccessible::Text t, const QString &text)
{
    // Its value is the program's, its name and description the page's.
    Q_UNUSED(t);
    Q_UNUSED(text);
}

void KitReadOnlyFieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QLineEdit *edit = lineEdit();
    // Only selection 0 exists; without selected text both offsets stay 0.
    if (selectionIndex != 0 || !edit->hasSelectedText())
        return;
    *startOffset = edit->selectionStart();
    *endOffset = edit->selectionEnd();
}

int KitReadOnlyFieldAccessible::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void KitReadOnlyFieldAccessible::addSelection(int startOffset, int endOffset)
{
    // Adding replaces the one selection there can be.
    setSelection(0, startOffset, endOffset);
}

void KitReadOnlyFieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

void KitReadOnlyFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int count = characterCount();
    // Offsets are clamped to the text: with 10 characters, (3, 15) becomes (3, 10) and selects 7
    // characters.
    startOffset = qBound(0, startOffset, count);
    endOffset = qBound(0, endOffset, count);
    lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int KitReadOnlyFieldAccessible::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void KitReadOnlyFieldAccessible::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

QString KitReadOnlyFieldAccessible::text(int startOffset, int endOffset) const
{
    // Reversed offsets give an empty string; mid clips an end past the text.
    if (startOffset > endOffset)
        return QString();
    return lineEdit()->text().mid(startOffset, endOffset - startOffset);
}

int KitReadOnlyFieldAccessible::characterCount() const
{
    return lineEdit()->text().size();
}

int KitReadOnlyFieldAccessible::middleX(int offset) const
{
    // The line edit scrolls a long text: where a character is drawn is found
    // through the one mapping it offers, from an x to the nearest caret
    // place, which passes the character's start at its middle.
    QLineEdit *edit = lineEdit();
    // Bisection finds the smallest x whose nearest caret place lies past offset, which is the
    // middle of that character; the search runs across the widget's width at mid height.
    const int y = edit->height() / 2;
    int low = 0;
    int high = edit->width();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (edit->cursorPositionAt(QPoint(middle, y)) <= offset)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

QRect KitReadOnlyFieldAccessible::characterRect(int offset) const
{
    const QLineEdit *edit = lineEdit();
    // Offsets outside the text give an empty rect.
    if (offset < 0 || offset >= characterCount())
        return QRect();
    const QFontMetrics metrics = edit->fontMetrics();
    const int width = metrics.horizontalAdvance(edit->text().at(offset));
    // A box one character wide, centred on that middle and vertically centred in the field, is
    // then mapped to the screen.
    const QRect local(middleX(offset) - width / 2, (edit->height() - metrics.height()) / 2, width, metrics.height());
    return QRect(edit->mapToGlobal(local.topLeft()), local.size());
}

int KitReadOnlyFieldAccessible::offsetAtPoint(const QPoint &point) const
{
    QLineEdit *edit = lineEdit();
    const QPoint local = edit->mapFromGlobal(point);
    // A point outside the field gives -1.
    if (!edit->rect().contains(local))
        return -1;
    return edit->cursorPositionAt(local);
}

void KitReadOnlyFieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The line edit scrolls to show its caret.
    lineEdit()->setCursorPosition(endIndex);
    // The end is shown first and then the start, so the field ends scrolled to the start of the
    // range.
    lineEdit()->setCursorPosition(startIndex);
}

QString KitReadOnlyFieldAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One run of plain text without attributes of its own.
    *startOffset = offset < 0 || offset > characterCount() ? -1 : 0;
    *endOffset = *startOffset < 0 ? -1 : characterCount();
    return QString();
}
