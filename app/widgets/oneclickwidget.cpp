/*
 * Builds a clickable card from a picture box, a title and a description inside one child frame,
 * arranged by the layout kind given at construction and restyled by applyLook() between its
 * hovered and normal looks. frameLayout keeps whichever layout the kind chose, so setTopMargin()
 * can change its margins later. The text setters also set the card's accessible name and
 * description, so assistive tools read what the labels show.
 */
#include "oneclickwidget.h"

#include "ximagebox.h"
#include "xlabel.h"

#include <QBoxLayout>

class OneClickWidgetPrivate
{
public:
    // Kept as given: 0 and 2 pick the column layouts, and every other value picks the row.
    int layoutKind = 0;
    XImageBox *image = nullptr;
    XLabel *title = nullptr;
    XLabel *description = nullptr;
    QWidget *frame = nullptr;
    QBoxLayout *frameLayout = nullptr;
};

OneClickWidget::OneClickWidget(int layoutKind, QWidget *parent)
    : ClickCard(parent)
    , d(new OneClickWidgetPrivate)
{
    d->layoutKind = layoutKind;
    d->image = new XImageBox(this);
    d->image->setMinimumSize(60, 60);
    d->title = new XLabel(this);
    d->title->setWordWrap(true);
    // Plain text, so titles and descriptions show literally and are never read as markup.
    d->title->setTextFormat(Qt::PlainText);
    d->description = new XLabel(this);
    d->description->setWordWrap(true);
    d->description->setTextFormat(Qt::PlainText);
    d->frame = new QWidget(this);
    // applyLook() styles the frame through a selector on this object name, set on the card itself.
    d->frame->setObjectName(QStringLiteral("ModuleStyleFrm"));
    // Without this attribute a plain QWidget does not paint its style-sheet background, so the
    // rounded frame would not show.
    d->frame->setAttribute(Qt::WA_StyledBackground);

    if (layoutKind == 0 || layoutKind == 2) {
        // Kind 0 puts 78 px above the picture, 38 below it and 20 between title and description;
        // kind 2 uses 15, 10 and 10.
        const bool tall = layoutKind == 0;
        d->title->setAlignment(Qt::AlignCenter);
        d->description->setAlignment(Qt::AlignCenter);
        auto *column = new QVBoxLayout(d->frame);
        column->setContentsMargins(5, 0, 5, 0);
        column->setSpacing(0);
        column->addSpacing(tall ? 78 : 15);
        column->addWidget(d->image, 0, Qt::AlignHCenter);
        column->addSpacing(tall ? 38 : 10);
        column->addWidget(d->title);
        column->addSpacing(tall ? 20 : 10);
        column->addWidget(d->description);
        // The trailing stretch keeps the items packed at the top when the card is taller than they
        // need.
        column->addStretch();
        d->frameLayout = column;
    } else {
        auto *row = new QHBoxLayout(d->frame);
        row->setContentsMargins(36, 25, 36, 25);
        row->setSpacing(10);
        row->addWidget(d->image, 0, Qt::AlignVCenter);
        auto *texts = new QVBoxLayout;
        texts->setContentsMargins(0, 0, 0, 0);
        texts->setSpacing(0);
        // Stretches above and below centre the two labels vertically beside the picture.
        texts->addStretch();
        texts->addWidget(d->title);
        texts->addSpacing(10);
        texts->addWidget(d->description);
        texts->addStretch();
        row->addLayout(texts);
        d->frameLayout = row;
    }
    // Gives the card the look that matches isHovered() from the start.
    applyLook();

    // No margins, so the frame fills the whole card.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->frame);
}

OneClickWidget::~OneClickWidget() = default;

void OneClickWidget::setIcon(const QPixmap &pixmap, const QSize &size)
{
    if (size.isValid())
        d->image->setFixedSize(size);
    d->image->setPixmap(pixmap);
}

void OneClickWidget::setIconPath(const QString &path, const QSize &size, bool stretch)
{
    if (size.isValid())
        d->image->setFixedSize(size);
    d->image->setImage(path, stretch);
}

void OneClickWidget::setTitle(const QString &title)
{
    d->title->setText(title);
    setAccessibleName(title);
}

QString OneClickWidget::title() const
{
    return d->title->text();
}

void OneClickWidget::setDescription(const QString &description)
{
    d->description->setText(description);
    setAccessibleDescription(description);
}

QString OneClickWidget::description() const
{
    return d->description->text();
}

void OneClickWidget::setTitleFont(int pointSize, bool bold)
{
    d->title->setFont(pointSize, bold);
}

void OneClickWidget::setRoundImage(bool round)
{
    d->image->setRound(round);
}

void OneClickWidget::setImageStretched(bool stretched)
{
    d->image->setStretch(stretched);
}

void OneClickWidget::setTopMargin(int top)
{
    // Replaces the margins the layout kind set, so on a column kind the 5 px sides also become 36.
    d->frameLayout->setContentsMargins(36, top, 36, 36);
}

int OneClickWidget::layoutKind() const
{
    return d->layoutKind;
}

void OneClickWidget::applyLook()
{
    // Hovered: white text on a blue gradient. Otherwise: dark grey text on white with a faint grey
    // border. Both keep a 20 px radius.
    if (isHovered()) {
        d->title->setStyleSheet(QStringLiteral("font-weight:bold;font-size:22px;color:#ffffff;"));
        d->description->setStyleSheet(QStringLiteral("font-size:16px;color:#ffffff;"));
        setStyleSheet(QStringLiteral("QWidget#ModuleStyleFrm{border: 0px solid "
                                     "#999999;background:qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #8EBEFC,stop:1 "
                                     "#3779DA);border-radius: 20px;}"));
    } else {
        d->title->setStyleSheet(QStringLiteral("font-weight:bold;font-size:22px;color:#333333;"));
        d->description->setStyleSheet(QStringLiteral("font-size:16px;color:#666666;"));
        setStyleSheet(QStringLiteral(
            "QWidget#ModuleStyleFrm{border: 1px solid rgba(153,153,153,0.5);background:#FFFFFF;border-radius: 20px;}"));
    }
}
