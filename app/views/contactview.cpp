/*
 * Shows the contact list with a detail pane: a 64 px picture, the name and one list row per
 * non-empty field. The constructor installs the row delegate, connects picture arrivals, builds
 * the pane and sorts once. showRecord refills the pane through ContactViewPrivate's helpers, in a
 * fixed order of fields. Pictures arrive later; shownPicture names the one the box waits for, so
 * arrivals for other contacts are ignored. sortRows loads the whole list first when the source
 * order differs from the proxy's.
 */
#include "contactview.h"

#include "categorytable.h"
#include "contactinfodelegate.h"
#include "contactitemdelegate.h"
#include "contactlabels.h"
#include "contactlistmodel.h"
#include "contactsortproxymodel.h"
#include "devicedata.h"
#include "picturerequests.h"
#include "viewstyle.h"
#include "viewtext.h"
#include "ximagebox.h"
#include "xlabel.h"

#include <QHBoxLayout>
#include <QListView>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QVBoxLayout>

using DeviceData::ContactInfo;

namespace
{
    const char DefaultPicture[] = ":/Images/defult-user.png";
    // Side of the detail picture, and of both sizes asked of its PictureRequests.
    constexpr int PictureSide = 64;

    // Every character an Arabic letter or a space (an empty name too).
    bool isArabicOnly(const QString &name)
    {
        for (const QChar c : name) {
            // Only spaces and the Unicode Arabic block pass, so "Ali" gives false.
            if (c != QLatin1Char(' ') && (c.unicode() < 0x0600 || c.unicode() > 0x06FF))
                return false;
        }
        return true;
    }
}

class ContactViewPrivate
{
public:
    XImageBox *picture = nullptr;
    XLabel *nameLabel = nullptr;
    QListView *fieldList = nullptr;
    QStandardItemModel *fieldModel = nullptr;
    ContactInfoDelegate *infoDelegate = nullptr;
    PictureRequests *pictures = nullptr;
    QString shownPicture; // the file the box waits for

    // One detail row: the label with its colon, the value as the pane
    // shows it and as assistive tools read it.
    void addRow(const QString &label, const QString &valueHtml, const QString &plain, bool deleted)
    {
        auto *item = new QStandardItem;
        // The deleted flag is stored as "1" or "0"; ContactInfoDelegate reads it back with toInt.
        item->setData(QStringList{label, valueHtml, deleted ? QStringLiteral("1") : QStringLiteral("0")},
                      Qt::DisplayRole);
        item->setData(QStringLiteral("%1 %2").arg(label, plain), Qt::AccessibleTextRole);
        // The height is computed at insert time from the value HTML, so fitListToRows can size the
        // list to its rows.
        item->setSizeHint(QSize(ContactInfoDelegate::RowWidth, ContactInfoDelegate::rowHeight(valueHtml, fieldList->font())));
        item->setEditable(false);
        fieldModel->appendRow(item);
    }

    void addValue(const QString &label, const QString &value, const QString &keyword, bool deleted)
    {
        // Empty values add no row.
        if (!value.isEmpty())
            addRow(label, ViewText::markedLines(value, keyword), value, deleted);
    }

    void addList(ContactLabels::List list, const DeviceData::LabelledValues &values, const QString &keyword,
                 bool deleted)
    {
        for (const auto &pair : values) {
            if (pair.second.isEmpty())
                continue;
            // The label text comes from the list kind and the stored label, followed by a colon.
            const QString label = ContactView::tr("%1:").arg(ContactLabels::text(list, pair.first));
            if (list != ContactLabels::Addresses) {
                addValue(label, pair.second, keyword, deleted);
                continue;
            }
            // The store breaks address lines with "<br>", the one tag kept.
            const QStringList lines = pair.second.split(QStringLiteral("<br>"));
            QStringList shown;
            for (const QString &line : lines)
                shown << ViewText::marked(line, keyword);
            addRow(label, shown.join(QStringLiteral("<br>")), lines.join(QStringLiteral(", ")), deleted);
        }
    }
};

ContactView::ContactView(int group, int typeId, QWidget *parent)
    : RecordListView(group, typeId, new ContactListModel(group, typeId), new ContactSortProxyModel, parent)
    , d(new ContactViewPrivate)
{
    // The delegate reads the keyword from the proxy to mark names.
    auto *rows = new ContactItemDelegate(listProxy());
    setRowDelegate(rows);
    // Any thumbnail arrival repaints the list's viewport.
    connect(rows, &ContactItemDelegate::pictureArrived, listView()->viewport(), qOverload<>(&QWidget::update));
    d->pictures = new PictureRequests({QSize(PictureSide, PictureSide), QSize(PictureSide, PictureSide)}, this);
    connect(d->pictures, &PictureRequests::arrived, this, [this](const QString &path) {
        // Arrivals for contacts no longer shown are dropped.
        if (path == d->shownPicture)
            showPicture(path);
    });
    setDetailPane(buildDetailPane());
    nameAccessibleTexts();
    // Initial sort by column 0.
    listProxy()->sort(0);
}

ContactView::~ContactView() = default;

XImageBox *ContactView::pictureBox() const
{
    return d->picture;
}

XLabel *ContactView::nameLabel() const
{
    return d->nameLabel;
}

QListView *ContactView::fieldList() const
{
    return d->fieldList;
}

QStandardItemModel *ContactView::fieldModel() const
{
    return d->fieldModel;
}

QWidget *ContactView::buildDetailPane()
{
    auto *pane = new QWidget(this);
    ViewStyle::fillWindow(pane, QColor(251, 251, 251));

    d->picture = new XImageBox(pane);
    d->picture->setFixedSize(PictureSide, PictureSide);
    d->picture->setPixmap(QPixmap(QString::fromLatin1(DefaultPicture)));

    d->nameLabel = new XLabel(pane);
    d->nameLabel->setWordWrap(true);
    d->nameLabel->setMinimumWidth(480);
    d->nameLabel->setTextFormat(Qt::RichText);
    d->nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    d->fieldModel = new QStandardItemModel(this);
    d->infoDelegate = new ContactInfoDelegate(this);
    QScrollArea *scroll = nullptr;
    d->fieldList = ViewStyle::detailList(d->fieldModel, d->infoDelegate, QStringLiteral("lightgray"), pane, &scroll);
    // Sized to its rows even while empty.
    ViewStyle::fitListToRows(d->fieldList, ContactInfoDelegate::RowWidth);

    auto *header = new QWidget(pane);
    header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    header->setFixedHeight(80);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(14, 0, 0, 0);
    headerLayout->setSpacing(10);
    headerLayout->addWidget(d->picture);
    headerLayout->addWidget(d->nameLabel);

    auto *line = new QWidget(pane);
    line->setFixedHeight(2);
    ViewStyle::fillWindow(line, Qt::white);

    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(10, 25, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(header);
    layout->addWidget(line);
    layout->addSpacing(10);
    layout->addWidget(scroll);
    return pane;
}

void ContactView::setDataList(const QList<QVariant> &records)
{
    RecordListView::setDataList(records);
    // showFirstRow is called only when sortRows had to load the whole list.
    if (sortRows())
        showFirstRow();
}

void ContactView::changeEvent(QEvent *event)
{
    // Before the base shows the current contact again at its new row.
    if (event->type() == QEvent::LanguageChange) {
        sortRows();
        // Keeps the current contact in view at its row after the re-sort.
        listView()->scrollTo(listView()->currentIndex());
    }
    RecordListView::changeEvent(event);
}

bool ContactView::sortRows()
{
    // The proxy sorts the rows loaded so far; the rest follow them as the
    // list has them, which is right only for a list in the shown order
    // already. Another (the store's, ordered before the menu's language
    // changed) is shown whole.
    auto *proxy = static_cast<ContactSortProxyModel *>(listProxy());
    // Loads everything only when rows are still missing and the list's own order differs from the
    // proxy's; a fully loaded or in-order list is sorted as it is.
    const bool loadAll = !listModel()->allLoaded() && !proxy->sourceInOrder();
    if (loadAll)
        listModel()->loadAll();
    proxy->sort(0);
    return loadAll;
}

void ContactView::nameAccessibleTexts()
{
    listView()->setAccessibleName(CategoryTable::displayName(typeId()));
    d->fieldList->setAccessibleName(tr("Details"));
}

void ContactView::clearDetailPane()
{
    d->shownPicture.clear();
    d->picture->setRound(false);
    d->picture->setPixmap(QPixmap(QString::fromLatin1(DefaultPicture)));
    d->nameLabel->clear();
    d->nameLabel->setToolTip(QString());
    d->fieldModel->clear();
    ViewStyle::fitListToRows(d->fieldList, ContactInfoDelegate::RowWidth);
}

void ContactView::showPicture(const QString &path)
{
    QImage image;
    // A round picture needs a non-empty path, a found entry and a non-null image; anything else
    // falls through to the default.
    if (!path.isEmpty() && d->pictures->find(path, &image) && !image.isNull()) {
        d->picture->setRound(true);
        d->picture->setPixmap(QPixmap::fromImage(image));
        return;
    }
    // Until the picture arrives, and for good when it cannot be read.
    d->picture->setRound(false);
    d->picture->setPixmap(QPixmap(QString::fromLatin1(DefaultPicture)));
}

void ContactView::showRecord(const QModelIndex &proxyIndex)
{
    if (!proxyIndex.isValid())
        return;
    RecordRowDelegate *rows = rowDelegate();
    // Repaints only when the current row changes, so the old row loses its fill.
    if (proxyIndex.row() != rows->currentRow())
        listView()->viewport()->update();
    rows->setCurrentRow(proxyIndex.row());

    const ContactInfo &contact = ContactListModel::contactOf(proxyIndex.data(Qt::DisplayRole));
    const bool deleted = contact.deleted;
    const QString keyword = listProxy()->keyword();

    // Set before showPicture, so the arrival handler recognises this path.
    d->shownPicture = contact.photoPath;
    showPicture(contact.photoPath);

    XLabel *name = d->nameLabel;
    name->setStyleSheet(QStringLiteral("font-size: 18px;color:%1;")
                            .arg(ViewStyle::detailValueColour(deleted).name()));
    // Polished first so the style sheet's font size is in effect before the metrics measure the
    // name.
    name->ensurePolished();
    // Sides as seen, whatever way the name's own text runs.
    name->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter
                       | (isArabicOnly(contact.sortName) ? Qt::AlignRight : Qt::AlignLeft));
    const QFontMetrics metrics(name->font());
    // Elided in the middle only when wider than the label; the tooltip keeps the full name.
    const QString shown = metrics.horizontalAdvance(contact.sortName) > name->width()
                              ? metrics.elidedText(contact.sortName, Qt::ElideMiddle, name->width())
                              : contact.sortName;
    name->setText(ViewText::marked(shown, keyword));
    name->setToolTip(ViewText::toolTip(contact.sortName));

    // Cleared and refilled in the order company, phones, emails, URLs, addresses, birthday, dates,
    // related names, social profiles, messaging, notes.
    d->fieldModel->clear();
    d->addValue(tr("Company:"), contact.organization, keyword, deleted);
    d->addList(ContactLabels::Phones, contact.phones, keyword, deleted);
    d->addList(ContactLabels::Emails, contact.emails, keyword, deleted);
    d->addList(ContactLabels::Urls, contact.urls, keyword, deleted);
    d->addList(ContactLabels::Addresses, contact.addresses, keyword, deleted);
    d->addValue(tr("Birthday:"), contact.birthday, keyword, deleted);
    d->addList(ContactLabels::Dates, contact.dates, keyword, deleted);
    d->addList(ContactLabels::RelatedNames, contact.relatedNames, keyword, deleted);
    d->addList(ContactLabels::SocialProfiles, contact.socialProfiles, keyword, deleted);
    d->addList(ContactLabels::InstantMessages, contact.instantMessaging, keyword, deleted);
    d->addValue(tr("Notes:"), contact.note, keyword, deleted);

    // Resized after the rows change, since their heights vary with the values.
    ViewStyle::fitListToRows(d->fieldList, ContactInfoDelegate::RowWidth);
}
