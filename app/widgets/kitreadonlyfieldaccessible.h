#pragma once

#include <QAccessibleWidget>

class QLineEdit;

// What assistive tools see of a line edit that is read-only when they first
// ask for it: a text field that reads "read-only" and never "editable", whose
// text they can read, select and move the caret in, and which offers no
// editable text at all, so a tool's attempt to set its contents fails
// rather than reporting success. Qt's own interface reads both states and
// answers every edit with success. "Focused" only where the keys go
// (KitAccessible::hasKeyboardFocus). The kit's factory gives it to such
// line edits; one made read-only later keeps Qt's.
class KitReadOnlyFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit KitReadOnlyFieldAccessible(QLineEdit *edit);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QLineEdit *lineEdit() const;
    // The x in the line edit of the middle of the character at offset.
    int middleX(int offset) const;
};
