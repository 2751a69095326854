/*
 * A push button made checkable, so a chosen tab stays checked.
 */
#include "tabbutton.h"

TabButton::TabButton(QWidget *parent)
    : QPushButton(parent)
{
    setCheckable(true);
}
