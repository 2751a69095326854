/*
 * Lays out tab buttons in one row with no margins or spacing, inside an exclusive QButtonGroup
 * whose ids follow the order the tabs are added. Each button keeps a pair of pixmaps, normal and
 * selected, in m_icons. A click and setCurrentIndex both go through choose, which stores the id,
 * redraws every button's icon and style through refreshTabs, then emits currentChanged.
 */
#include "customtabbar.h"

#include "tabbutton.h"

#include <QButtonGroup>
#include <QHBoxLayout>

namespace
{
    // Both styles keep the same 3-pixel transparent border and padding, so a tab does not change
    // size when chosen: only the bottom edge turns blue.
    const QString kChosenStyle = QStringLiteral(
        "QPushButton{ background: transparent; border-radius: 0px;padding: 5px; border: 3px solid "
        "transparent;border-bottom-color: #558AF8;}");
    const QString kPlainStyle = QStringLiteral(
        "QPushButton{ background: transparent; border-radius: 0px;padding: 5px; border: 3px solid transparent;}");
}

CustomTabBar::CustomTabBar(QWidget *parent)
    : QWidget(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    // A click reaches choose with the button's group id, so clicks and setCurrentIndex share one
    // path.
    connect(m_group, &QButtonGroup::idClicked, this, &CustomTabBar::choose);

    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
}

void CustomTabBar::addTab(const QString &normalIcon, const QString &selectedIcon, const QString &toolTip)
{
    const auto render = [this](const QString &path) {
        QPixmap pixmap(path);
        // A path that fails to load gives a null pixmap, which is returned as is; any other pixmap
        // is fitted into m_iconSize with its aspect ratio kept.
        if (!pixmap.isNull() && pixmap.size() != m_iconSize)
            pixmap = pixmap.scaled(m_iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return pixmap;
    };
    // Ids follow adding order: the first tab gets 0 and the third gets 2.
    const int id = m_group->buttons().size();
    auto *button = new TabButton(this);
    button->setFocusPolicy(Qt::TabFocus);
    const QPair<QPixmap, QPixmap> icons(render(normalIcon), render(selectedIcon));
    button->setIcon(icons.first);
    button->setIconSize(m_iconSize);
    button->setToolTip(toolTip);
    // Without a tooltip the name counts from one, so id 2 reads "Tab 3".
    button->setAccessibleName(toolTip.isEmpty() ? QObject::tr("Tab %1").arg(id + 1) : toolTip);
    button->setStyleSheet(kPlainStyle);
    m_group->addButton(button, id);
    m_layout->addWidget(button, 0, Qt::AlignCenter);
    // Keyed by the button, so that refreshTabs can swap the icons when the choice changes.
    m_icons.insert(button, icons);
}

void CustomTabBar::addTab(const QString &icon)
{
    // The same icon serves both states, so choosing this tab changes only its underline.
    addTab(icon, icon, QString());
}

int CustomTabBar::count() const
{
    return m_group->buttons().size();
}

int CustomTabBar::currentIndex() const
{
    return m_currentId;
}

void CustomTabBar::setCurrentIndex(int id)
{
    // An id with no button is ignored: the state does not change and no signal is emitted.
    if (!m_group->button(id))
        return;
    choose(id);
}

void CustomTabBar::choose(int id)
{
    // Runs and emits even when id is already current, as happens on a repeated click.
    m_currentId = id;
    refreshTabs();
    emit currentChanged(id);
}

void CustomTabBar::refreshTabs()
{
    const auto buttons = m_group->buttons();
    for (QAbstractButton *button : buttons) {
        // A negative current id leaves every tab plain.
        const bool chosen = m_currentId >= 0 && button == m_group->button(m_currentId);
        const QPair<QPixmap, QPixmap> icons = m_icons.value(button);
        button->setIcon(chosen ? icons.second : icons.first);
        button->setStyleSheet(chosen ? kChosenStyle : kPlainStyle);
        // Only the chosen button is checked here; the exclusive group unchecks the one checked
        // before.
        if (chosen)
            button->setChecked(true);
    }
}
