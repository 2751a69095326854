#include "kitaccessible.h"

#include "kitbuttonaccessible.h"
#include "kitcheckboxaccessible.h"
#include "kititemviewaccessible.h"
#include "kitlabelaccessible.h"
#include "kitmenuaccessible.h"
#include "kitreadonlyfieldaccessible.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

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
        if (className == QLatin1String("QLabel"))
            return new KitLabelAccessible(static_cast<QLabel *>(object));
        if (className == QLatin1String("QListView") || className == QLatin1String("QTableView"))
            return new KitItemViewAccessible(static_cast<QAbstractItemView *>(object));
        if (className == QLatin1String("QLineEdit") && static_cast<QLineEdit *>(object)->isReadOnly())
            return new KitReadOnlyFieldAccessible(static_cast<QLineEdit *>(object));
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

namespace
{
    QAccessible::UpdateHandler g_nextHandler = nullptr;

    // A focus event from a widget the keys do not reach: Qt's list views
    // tell each new current row as focused, wherever the keys are. Or from
    // an object of a window that does not show: Qt Quick tells the item that
    // takes the keys in a QQuickWidget, whose items sit under a hidden
    // off-screen window, and the widget's interface tells it again as the
    // object assistive tools know (a screen reader said each move twice).
    bool focusElsewhere(const QAccessibleEvent *event)
    {
        if (event->type() != QAccessible::Focus || !event->object())
            return false;
        if (!event->object()->isWidgetType()) {
            QAccessibleInterface *face = event->accessibleInterface();
            const QWindow *window = face ? face->window() : nullptr;
            return window && !window->isVisible();
        }
        const auto *widget = static_cast<const QWidget *>(event->object());
        if (const QWidget *popup = QApplication::activePopupWidget())
            return popup != widget->window();
        return !widget->hasFocus();
    }

    void kitUpdateHandler(QAccessibleEvent *event)
    {
        // Qt's AT-SPI bridge ignores a table's model change; the interface
        // has taken it before a handler is called.
        if (event->type() == QAccessible::TableModelChanged || focusElsewhere(event))
            return;
        if (g_nextHandler) {
            g_nextHandler(event);
            return;
        }
        // On to the platform's bridge, the way without a handler.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(kitUpdateHandler);
    }
}

void KitAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(kitFactory);
        g_nextHandler = QAccessible::installUpdateHandler(kitUpdateHandler);
        return true;
    }();
    Q_UNUSED(installed);
}

bool KitAccessible::hasKeyboardFocus(const QWidget *widget)
{
    if (!widget || !widget->hasFocus())
        return false;
    const QWidget *popup = QApplication::activePopupWidget();
    return !popup || popup == widget->window();
}

namespace
{
    // Watches one widget's focus for tellFocusChild().
    class FocusChildTeller : public QObject
    {
    public:
        explicit FocusChildTeller(QWidget *widget)
            : QObject(widget)
        {
            widget->installEventFilter(this);
        }

        bool eventFilter(QObject *watched, QEvent *event) override
        {
            const bool moves = event->type() == QEvent::FocusIn
                               || (event->type() == QEvent::KeyPress
                                   && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab
                                       || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Backtab));
            // Queued: Qt tells the widget itself after its FocusIn, and a Tab
            // moves the focus within it (a label's links) after this filter.
            if (moves && QAccessible::isActive())
                QMetaObject::invokeMethod(this, &FocusChildTeller::tell, Qt::QueuedConnection);
            return QObject::eventFilter(watched, event);
        }

    private:
        void tell()
        {
            auto *widget = static_cast<QWidget *>(parent());
            if (!KitAccessible::hasKeyboardFocus(widget))
                return;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
            QAccessibleInterface *focused = face ? face->focusChild() : nullptr;
            const int index = focused && focused != face ? face->indexOfChild(focused) : -1;
            if (index < 0)
                return;
            QAccessibleEvent event(widget, QAccessible::Focus);
            event.setChild(index);
            QAccessible::updateAccessibility(&event);
        }
    };
}

void KitAccessible::tellFocusChild(QWidget *widget)
{
    const QString name = QStringLiteral("_kit_focus_child_teller");
    if (!widget || widget->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    (new FocusChildTeller(widget))->setObjectName(name);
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
    state.focused = hasKeyboardFocus(widget());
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
