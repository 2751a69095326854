#include "kitcheckboxaccessible.h"

#include "kitaccessible.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>

KitCheckBoxAccessible::KitCheckBoxAccessible(QCheckBox *box)
    : KitButtonAccessible(box)
{
    addControllingSignal(QStringLiteral("toggled(bool)"));
    announceCheckStates(box);
}

QCheckBox *KitCheckBoxAccessible::checkBox() const
{
    return static_cast<QCheckBox *>(widget());
}

QAccessible::State KitCheckBoxAccessible::checkStates(int checkState)
{
    QAccessible::State state;
    state.checked = checkState == Qt::Checked;
    state.checkStateMixed = checkState == Qt::PartiallyChecked;
    return state;
}

QAccessible::State KitCheckBoxAccessible::checkStateChange(int before, int after)
{
    QAccessible::State changed;
    if (before == after)
        return changed;
    changed.checkStateMixed = checkStates(before).checkStateMixed != checkStates(after).checkStateMixed;
    // The AT-SPI bridge forwards only "checked" (with its new value), so it
    // is told on every move, unchecked to partly checked too; listeners read
    // the states that hold now.
    changed.checked = true;
    return changed;
}

void KitCheckBoxAccessible::addCheckStates(QAccessible::State &state, const QCheckBox *box)
{
    // isChecked() is true for a partly checked box as well.
    const QAccessible::State checks = checkStates(box->checkState());
    state.checkable = true;
    state.checked = checks.checked;
    state.checkStateMixed = checks.checkStateMixed;
}

void KitCheckBoxAccessible::announceCheckStates(QCheckBox *box)
{
    // Qt announces only a change of isChecked(), which misses checked to
    // partly checked and back.
    QObject::connect(box, &QCheckBox::stateChanged, box, [box, last = int(box->checkState())](int now) mutable {
        const QAccessible::State changed = checkStateChange(last, now);
        last = now;
        if (!changed.checked)
            return;
        QAccessibleStateChangeEvent event(box, changed);
        QAccessible::updateAccessibility(&event);
    });
}

QAccessible::State KitCheckBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = KitAccessible::hasKeyboardFocus(widget());
    addCheckStates(state, checkBox());
    if (checkBox()->isDown())
        state.pressed = true;
    return state;
}

QRect KitCheckBoxAccessible::rect() const
{
    // Where a click lands: the indicator and the text, not the whole widget.
    const QCheckBox *box = checkBox();
    if (!box->isVisible())
        return QRect();
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    option.icon = box->icon();
    option.iconSize = box->iconSize();
    return box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box)
        .translated(box->mapToGlobal(QPoint(0, 0)));
}
