/*
 * Gives the category-view base its default bodies: most virtual operations do nothing, and the
 * filter mode and flag are only stored. A private part holds the category id, those two values,
 * and the item view named for assistive tools together with a function that produces its name. The
 * name is set when nameItemView is called and again on each language change.
 */
#include "abstractdataview.h"

#include "categorytable.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPointer>

class AbstractDataViewPrivate
{
public:
    int typeId = 0;
    int filterMode = 0;
    int filterFlag = 0;
    QPointer<QAbstractItemView> namedView;
    std::function<QString()> viewName;

    // Does nothing until a view and a name function are both set; the view is held by a QPointer,
    // so a deleted view is skipped.
    void applyName()
    {
        if (namedView && viewName)
            namedView->setAccessibleName(viewName());
    }
};

AbstractDataView::AbstractDataView(int typeId, QWidget *parent)
    : QWidget(parent)
    , d(new AbstractDataViewPrivate)
{
    d->typeId = typeId;
    setAttribute(Qt::WA_DeleteOnClose);
    // The white ground a GL surface would have been cleared to.
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::white);
    setPalette(ground);
}

AbstractDataView::~AbstractDataView() = default;

int AbstractDataView::typeId() const
{
    return d->typeId;
}

int AbstractDataView::filterMode() const
{
    return d->filterMode;
}

int AbstractDataView::filterFlag() const
{
    return d->filterFlag;
}

void AbstractDataView::appendItem(const QVariant &)
{
}

void AbstractDataView::appendItemByKind(int, const QVariant &)
{
}

void AbstractDataView::setDataList(const QList<QVariant> &)
{
}

void AbstractDataView::updateItem(const QString &, const QVariant &)
{
}

void AbstractDataView::setMessageList(const QList<QVariant> &)
{
}

void AbstractDataView::resetMessages()
{
}

void AbstractDataView::setCheckEnabled(bool)
{
}

void AbstractDataView::setAllChecked(int, bool, bool)
{
}

int AbstractDataView::checkState(bool) const
{
    return 0;
}

CSortFilterProxyModel *AbstractDataView::proxyModel() const
{
    return nullptr;
}

void AbstractDataView::setFilterMode(int mode)
{
    d->filterMode = mode;
}

void AbstractDataView::setFilterFlag(int flag)
{
    d->filterFlag = flag;
}

void AbstractDataView::showFiltrationDialog()
{
}

void AbstractDataView::search(const QString &)
{
}

void AbstractDataView::stopLoading()
{
}

void AbstractDataView::clear()
{
}

void AbstractDataView::showCurrent()
{
}

void AbstractDataView::nameItemView(QAbstractItemView *view, std::function<QString()> name)
{
    d->namedView = view;
    if (name) {
        d->viewName = std::move(name);
    } else {
        // Without a given name, the category id is captured by value and its display name is
        // looked up on each call, so a language change renames the view.
        const int category = d->typeId;
        d->viewName = [category] { return CategoryTable::displayName(category); };
    }
    d->applyName();
}

void AbstractDataView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d->applyName();
    QWidget::changeEvent(event);
}

void AbstractDataView::announceRowCounts(int existing, int deleted)
{
    // The sum is sent first, then its parts. For example, 5 existing and 2 deleted send 7, 5 and
    // 2.
    emit indexCountChanged(0, existing + deleted);
    emit indexCountChanged(1, existing);
    emit indexCountChanged(2, deleted);
}
