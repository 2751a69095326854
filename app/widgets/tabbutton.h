#pragma once

#include <QPushButton>

// A tab of a row of button tabs (CustomTabBar, a view's page buttons):
// checkable, the chosen one checked. Assistive tools read it as a page tab,
// selected while chosen, whose Press clicks it; its row reads as a page tab
// list when its class is registered so (initWidgetKit() registers
// CustomTabBar).
class TabButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TabButton(QWidget *parent = nullptr);
};
