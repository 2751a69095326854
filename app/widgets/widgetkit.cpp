/*
 * Runs the kit's one-time setup: resources, accessible roles for kit classes, both accessibility
 * factories, the application-wide eliding filter and the X11 window-place filter.
 */
#include "widgetkit.h"

#include "elidingbuttons.h"
#include "kitaccessible.h"
#include "windowplace.h"
#include "xcomboboxaccessible.h"

#include <QAccessible>
#include <QCoreApplication>

// At global scope, as Q_INIT_RESOURCE requires.
static void registerKitResources()
{
    Q_INIT_RESOURCE(quenrow_kit);
}

void initWidgetKit()
{
    // A function-local static runs its initializer once, so later calls return at once.
    static const bool done = [] {
        registerKitResources();
        KitAccessible::registerClass("XDiyBtn", QAccessible::Button);
        KitAccessible::registerClass("XBusyIndicator", QAccessible::Animation);
        KitAccessible::registerClass("XImageBox", QAccessible::Graphic);
        KitAccessible::registerClass("OneClickWidget", QAccessible::Button);
        KitAccessible::registerClass("TabButton", QAccessible::PageTab);
        KitAccessible::registerClass("CustomTabBar", QAccessible::PageTabList);
        KitAccessible::install();
        XComboBoxAccessible::install();
        // The filter is the application's child, which deletes it; with no application it is
        // skipped.
        if (QCoreApplication *app = QCoreApplication::instance())
            app->installEventFilter(new ElidingButtons(app));
        keepWindowPlacesTrue();
        return true;
    }();
    Q_UNUSED(done);
}
