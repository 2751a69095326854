/*
 * Gives widgets of class XComboBox an accessible combo box through a factory installed once. It
 * exposes the popup's view as child 0 and, while editable, the line edit as child 1. Its value is
 * the edited or current text, its name falls back to that value, and both of its actions toggle
 * the popup.
 */
#include "xcomboboxaccessible.h"

#include "kitaccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace
{
    QAccessibleInterface *comboFactory(const QString &className, QObject *object)
    {
        // Any other class, or a non-widget object, gets null, which leaves the choice to other
        // factories.
        if (className == QLatin1String("XComboBox") && object && object->isWidgetType())
            return new XComboBoxAccessible(static_cast<QWidget *>(object));
        return nullptr;
    }
}

XComboBoxAccessible::XComboBoxAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::ComboBox)
{
}

void XComboBoxAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(comboFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QComboBox *XComboBoxAccessible::comboBox() const
{
    return static_cast<QComboBox *>(widget());
}

int XComboBoxAccessible::childCount() const
{
    // The line-edit child exists only while the combo box is editable.
    return comboBox()->isEditable() ? 2 : 1;
}

QAccessibleInterface *XComboBoxAccessible::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(comboBox()->view());
    if (index == 1 && comboBox()->isEditable())
        return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
    return nullptr;
}

int XComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    if (child->object() == comboBox()->view())
        return 0;
    if (comboBox()->isEditable() && child->object() == comboBox()->lineEdit())
        return 1;
    return -1;
}

QString XComboBoxAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        const QString name = widget()->accessibleName();
        // An empty accessible name falls back to the value, so an unnamed box reads as its current
        // text.
        return name.isEmpty() ? text(QAccessible::Value) : name;
    }
    case QAccessible::Value:
        return comboBox()->isEditable() ? comboBox()->lineEdit()->text() : comboBox()->currentText();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State XComboBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Focused is replaced with where keystrokes go, as KitAccessible::hasKeyboardFocus() tells.
    state.focused = KitAccessible::hasKeyboardFocus(widget());
    return state;
}

QStringList XComboBoxAccessible::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void XComboBoxAccessible::doAction(const QString &actionName)
{
    // Unknown action names do nothing; Show Menu and Press both open a hidden popup or close a
    // visible one.
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    if (comboBox()->view()->isVisible())
        comboBox()->hidePopup();
    else
        comboBox()->showPopup();
}
