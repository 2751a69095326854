#pragma once

#include "kitbuttonaccessible.h"

class QCheckBox;

// What assistive tools see of a check box: Qt's own reading (name from the
// text without its mnemonic) except that a partly checked box reads as
// mixed, not as checked, every move between unchecked, partly checked and
// checked is announced, and where a click lands is the box's. Its name and
// actions are a checkable button's: Toggle and Press click the box as the
// mouse does, queued (see KitButtonAccessible).
class KitCheckBoxAccessible : public KitButtonAccessible
{
public:
    explicit KitCheckBoxAccessible(QCheckBox *box);

    // What a Qt::CheckState value reads as: checked, mixed or neither. The
    // kit's list rows read their check state this way too.
    static QAccessible::State checkStates(int checkState);
    // The states told as changed when a check state moves from before to
    // after: "checked" on every move, mixed when it comes or goes.
    static QAccessible::State checkStateChange(int before, int after);
    // The kit's other interfaces of check boxes share these two.
    static void addCheckStates(QAccessible::State &state, const QCheckBox *box);
    static void announceCheckStates(QCheckBox *box);

    QAccessible::State state() const override;
    QRect rect() const override;

private:
    QCheckBox *checkBox() const;
};
