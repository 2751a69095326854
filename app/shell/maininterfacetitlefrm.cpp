/*
 * Builds the window's title bar: a logo, the page title, and three picture buttons whose clicks
 * are passed on unchanged as this widget's signals. A drag with the mouse on the bar moves the
 * whole window: the press keeps the pointer's offset from the window corner, each move applies it,
 * and the release ends the drag. The buttons' accessible names and tool tips are set at
 * construction and again on every language change.
 */
#include "maininterfacetitlefrm.h"

#include "ownpng.h"
#include "shellconstants.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
    // A title bar button draws its picture itself, lit while the pointer is
    // over it or it is pressed: a style sheet naming the pictures would load
    // every image plugin installed before the window shows (ownpng.h).
    class TitleButton : public QPushButton
    {
    public:
        // Both pictures are loaded once, here, so a repaint only picks one of them.
        TitleButton(const QString &normal, const QString &lit, QWidget *parent)
            : QPushButton(parent)
            , m_normal(ownPng(normal))
            , m_lit(ownPng(lit))
        {
        }

    protected:
        // underMouse decides which picture paints. Without a repaint on Enter and Leave, the lit
        // picture would stay until something else repainted the button.
        bool event(QEvent *event) override
        {
            if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
                update();
            return QPushButton::event(event);
        }

        void paintEvent(QPaintEvent *) override
        {
            const QPixmap &picture = isDown() || underMouse() ? m_lit : m_normal;
            QPainter painter(this);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // Scaled to fit while keeping its shape, then centred. For example, a 16×16 picture in
            // a 24×20 button becomes 20×20, drawn from x 2.
            const QSize size = picture.size().scaled(this->size(), Qt::KeepAspectRatio);
            QRect target(QPoint(), size);
            target.moveCenter(rect().center());
            painter.drawPixmap(target, picture);
        }

    private:
        QPixmap m_normal;
        QPixmap m_lit;
    };
}

class MainInterfaceTitleFrmPrivate
{
public:
    QLabel *logo = nullptr;
    QLabel *titleLabel = nullptr;
    QPushButton *menuButton = nullptr;
    QPushButton *minButton = nullptr;
    QPushButton *closeButton = nullptr;
    // True from a press on the bar until its release, whatever mouse button was used.
    bool pressed = false;
    QPoint pressPos; // the press, from the window's top-left corner
};

MainInterfaceTitleFrm::MainInterfaceTitleFrm(QWidget *parent)
    : QWidget(parent)
    , d(new MainInterfaceTitleFrmPrivate)
{
    setObjectName(QStringLiteral("MainInterfaceTitleFrm"));
    setAttribute(Qt::WA_StyledBackground);

    d->logo = new QLabel(this);
    d->logo->setObjectName(QStringLiteral("LabelLogo"));
    d->logo->setProperty("icon", QStringLiteral("source"));
    d->logo->setPixmap(ownPng(QStringLiteral(":/Images/maintitlebar_logo.png")));
    d->logo->setAlignment(Qt::AlignCenter);

    d->titleLabel = new QLabel(this);
    d->titleLabel->setObjectName(QStringLiteral("TitleLabe"));
    d->titleLabel->setStyleSheet(QStringLiteral("font-size: 16px;color:#333333;"));
    // Page titles may carry a backup's device name: never rich text.
    d->titleLabel->setTextFormat(Qt::PlainText);
    // The window sets the title; the retranslation leaves it alone.
    d->titleLabel->setProperty("@Bypassed", true);

    d->menuButton = new TitleButton(QStringLiteral(":/Images/maintitlebar_menu_0.png"),
                                    QStringLiteral(":/Images/maintitlebar_menu_1.png"), this);
    d->menuButton->setObjectName(QStringLiteral("ButtonMenu"));
    d->minButton = new TitleButton(QStringLiteral(":/Images/maintitlebar_min_0.png"),
                                    QStringLiteral(":/Images/maintitlebar_min_1.png"), this);
    d->minButton->setObjectName(QStringLiteral("ButtonMin"));
    d->closeButton = new TitleButton(QStringLiteral(":/Images/maintitlebar_close_0.png"),
                                    QStringLiteral(":/Images/maintitlebar_close_1.png"), this);
    d->closeButton->setObjectName(QStringLiteral("ButtonClose"));
    // Must follow the three buttons' creation, since it sets texts on all of them.
    setAccessibleTexts();

    // The stretch pushes the buttons to the right edge. The fixed 36 px spacing keeps at least
    // that gap between a long title and the menu button.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(16, 10, 15, 10);
    row->setSpacing(0);
    row->addWidget(d->logo);
    row->addSpacing(16);
    row->addWidget(d->titleLabel);
    row->addStretch();
    row->addSpacing(36);
    row->addWidget(d->menuButton);
    row->addSpacing(10);
    row->addWidget(d->minButton);
    row->addSpacing(10);
    row->addWidget(d->closeButton);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);

    connect(d->minButton, &QPushButton::clicked, this, &MainInterfaceTitleFrm::signalButtonMinClicked);
    connect(d->closeButton, &QPushButton::clicked, this, &MainInterfaceTitleFrm::signalButtonCloseClicked);
    connect(d->menuButton, &QPushButton::clicked, this, &MainInterfaceTitleFrm::signalButtonMenu);
}

MainInterfaceTitleFrm::~MainInterfaceTitleFrm() = default;

// A text that contains the product title anywhere shows the product title alone. Any other text
// gets it as a prefix: with product P and text Backups, the label reads "P > Backups".
void MainInterfaceTitleFrm::setTitleText(const QString &text)
{
    const QString &product = ShellConstants::ProductTitle;
    d->titleLabel->setText(text.contains(product) ? product : QStringLiteral("%1 > %2").arg(product, text));
}

QString MainInterfaceTitleFrm::titleText() const
{
    return d->titleLabel->text();
}

// The offset from the window corner: a window at (100,50) pressed at global (130,60) keeps
// (30,10).
void MainInterfaceTitleFrm::mousePressEvent(QMouseEvent *event)
{
    d->pressed = true;
    // Kept from the window's corner, so the window does not jump by the
    // title bar's place in it.
    d->pressPos = event->globalPos() - window()->pos();
    QWidget::mousePressEvent(event);
}

// With that offset, moving the pointer to (200,80) puts the window at (170,70).
void MainInterfaceTitleFrm::mouseMoveEvent(QMouseEvent *event)
{
    // The frameless window moves itself on a left press where it can (the
    // window manager's move); other buttons move it here.
    if (d->pressed)
        window()->move(event->globalPos() - d->pressPos);
    QWidget::mouseMoveEvent(event);
}

// Cleared so that a later move with no press held does not drag the window.
void MainInterfaceTitleFrm::mouseReleaseEvent(QMouseEvent *event)
{
    d->pressed = false;
    QWidget::mouseReleaseEvent(event);
}

// These texts come from code, not from the window's records, whose retranslation sets only a
// button's text. So they are read from the translation again here.
void MainInterfaceTitleFrm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setAccessibleTexts();
    QWidget::changeEvent(event);
}

void MainInterfaceTitleFrm::setAccessibleTexts()
{
    d->menuButton->setAccessibleName(QObject::tr("Menu"));
    d->menuButton->setToolTip(QObject::tr("Menu"));
    d->minButton->setAccessibleName(QObject::tr("Minimize"));
    d->minButton->setToolTip(QObject::tr("Minimize"));
    d->closeButton->setAccessibleName(QObject::tr("Close"));
    d->closeButton->setToolTip(QObject::tr("Close"));
}
