#include "kitaccessible.h"

#include "kitbuttonaccessible.h"
#include "kitcheckboxaccessible.h"
#include "kititemviewaccessible.h"
#include "kitmenuaccessible.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QAbstractItemView>
#include <QMenu>
#include <QMetaObject>
#include <QWidget>

namespace
{
    QHash<QByteArray, QAccessible::Role> &registeredClasses()
    {
        static QHash<QByteArray, QAccessible::Role> classes;
        return classes;
    }

    QAccessibleInterface *kitFactory(const QString &className, QObject *object)
    {
        if (!object || !object->isWidgetType())
            return nullptr;
        const auto &classes = registeredClasses();
        const auto found = classes.constFind(className.toLatin1());
        if (found != classes.constEnd())
            return new KitAccessible(static_cast<QWidget *>(object), found.value());
        // Reached for every widget of these classes, and of classes derived
        // from them, that registered nothing nearer.
        if (className == QLatin1String("QCheckBox"))
            return new KitCheckBoxAccessible(static_cast<QCheckBox *>(object));
        if (className == QLatin1String("QPushButton") || className == QLatin1String("QAbstractButton"))
            return new KitButtonAccessible(static_cast<QAbstractButton *>(object));
        if (className == QLatin1String("QMenu"))
            return new KitMenuAccessible(static_cast<QMenu *>(object));
        if (className == QLatin1String("QListView") || className == QLatin1String("QTableView"))
            return new KitItemViewAccessible(static_cast<QAbstractItemView *>(object));
        return nullptr;
    }
}

KitAccessible::KitAccessible(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        KitCheckBoxAccessible::announceCheckStates(box);
}

void KitAccessible::registerClass(const char *className, QAccessible::Role role)
{
    registeredClasses().insert(QByteArray(className), role);
}

void KitAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(kitFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString KitAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const QString name = widget()->accessibleName();
        const auto *button = qobject_cast<const QAbstractButton *>(object());
        return name.isEmpty() && button ? KitButtonAccessible::withoutMnemonic(button->text()) : name;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State KitAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const QObject *o = object();
    if (const auto *box = qobject_cast<const QCheckBox *>(o)) {
        KitCheckBoxAccessible::addCheckStates(state, box);
    } else if (role() == QAccessible::PageTab) {
        // The chosen tab reads selected, as a tab bar's do.
        state.selectable = true;
        state.selected = o->property("checked").toBool();
    } else if (o->property("checkable").toBool()) {
        state.checkable = true;
        state.checked = o->property("checked").toBool();
    }
    if (o->property("pressed").toBool())
        state.pressed = true;
    return state;
}

bool KitAccessible::hasClick() const
{
    return object()->metaObject()->indexOfMethod("click()") >= 0;
}

QStringList KitAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (hasClick() && widget()->isEnabled()) {
        names.prepend(pressAction());
        if (object()->property("checkable").toBool() && role() != QAccessible::PageTab)
            names.append(toggleAction());
    }
    return names;
}

void KitAccessible::doAction(const QString &actionName)
{
    if ((actionName == pressAction() || actionName == toggleAction()) && hasClick()) {
        if (widget()->isEnabled())
            QMetaObject::invokeMethod(object(), "click", Qt::QueuedConnection);
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
