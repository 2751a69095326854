#include "flowsinit.h"

#include "kitaccessible.h"
#include "typecardlistaccessible.h"

void initFlows()
{
    static const bool done = [] {
        // A link a person acts on: named after its text, with Press.
        KitAccessible::registerClass("FlowLinkLabel", QAccessible::Link);
        TypeCardListAccessible::install();
        return true;
    }();
    Q_UNUSED(done);
}
