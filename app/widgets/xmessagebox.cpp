/*
 * Provides a modal message dialog with an icon, a rich-text message and a right-aligned row of
 * buttons numbered from 1. The static helpers all go through showMessage(). It builds a
 * self-deleting box, fills it and returns exec()'s result: the clicked button's number, or
 * LinkClicked when a link is followed inside the app. A process-wide script can stand in for the
 * user: once scriptAnswers() arms it, every box is recorded and answered from the queue without
 * being shown, and endScript() reports what was left over and disarms it. The box grows taller
 * when its text needs more room than the usual height.
 */
#include "xmessagebox.h"

#include "kitlabelaccessible.h"

#include "xbusyindicator.h"
#include "ximagebox.h"
#include "xlabel.h"
#include "xpushbutton.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
    // The box's usual greatest height; a text that needs more gets more.
    constexpr int kMaximumHeight = 290;

    // The single script state: answers are used front first, and unexpected counts the boxes met
    // after the queue ran empty.
    struct Script
    {
        bool armed = false;
        QList<int> answers;
        QList<XMessageBox::Shown> shown;
        int unexpected = 0;
    };

    Script &script()
    {
        static Script s;
        return s;
    }

    // Warning shares the information picture. None or an unknown kind gives an empty path, and
    // setIcon() then leaves the icon's picture as it was.
    QString imageOf(int kind)
    {
        switch (kind) {
        case XMessageBox::Question:
            return QStringLiteral(":/Images/question.png");
        case XMessageBox::Information:
        case XMessageBox::Warning:
            return QStringLiteral(":/Images/information.png");
        case XMessageBox::SuccessSmall:
            return QStringLiteral(":/Images/icon_success_min.png");
        case XMessageBox::Success:
            return QStringLiteral(":/Images/icon_success.png");
        default:
            return QString();
        }
    }

    const QColor kBlue(85, 138, 248);
    const QColor kBlueHover(68, 121, 231);
    const QColor kBluePressed(44, 97, 207);
    const QColor kDisabledGrey(226, 226, 226);
}

class XMessageBoxPrivate
{
public:
    XImageBox *icon = nullptr;
    XBusyIndicator *busy = nullptr;
    XLabel *text = nullptr;
    QHBoxLayout *buttonRow = nullptr;
    // A defaultId of -1 matches no button, since ids start at 1.
    int kind = XMessageBox::None;
    int defaultId = -1;
};

XMessageBox::XMessageBox(QWidget *parent)
    : XDialog(parent)
    , d(new XMessageBoxPrivate)
{
    setTrackActivation(true);
    setMinimumSize(540, 240);
    // This maximum height is only the usual one; fitText() raises it when a long text needs more.
    setMaximumSize(600, kMaximumHeight);

    QWidget *content = contentWidget();
    d->icon = new XImageBox(content);
    d->icon->setFixedSize(50, 50);
    d->busy = new XBusyIndicator(content);
    d->busy->setFixedSize(50, 50);
    // The busy indicator shares the icon's place in the top row and stays hidden in ordinary
    // boxes.
    d->busy->hide();
    d->text = new XLabel(content);
    d->text->setWordWrap(true);
    d->text->setStyleSheet(QStringLiteral("font-size: 16px;font-weight:400;color:#333333;"));

    auto *topRow = new QHBoxLayout;
    topRow->setContentsMargins(10, 0, 20, 0);
    topRow->setSpacing(20);
    topRow->addWidget(d->icon);
    topRow->addWidget(d->busy);
    topRow->addWidget(d->text);

    d->buttonRow = new QHBoxLayout;
    d->buttonRow->setContentsMargins(30, 0, 20, 0);
    d->buttonRow->addStretch();

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(8, 8, 8, 20);
    layout->addSpacing(10);
    layout->addLayout(topRow);
    layout->addSpacing(10);
    layout->addLayout(d->buttonRow);
}

XMessageBox::~XMessageBox() = default;

int XMessageBox::question(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
                          int defaultId, bool openExternalLinks)
{
    return showMessage(parent, Question, title, text, buttons, defaultId, openExternalLinks);
}

int XMessageBox::information(QWidget *parent, const QString &title, const QString &text,
                             const QStringList &buttons, int defaultId, bool openExternalLinks)
{
    return showMessage(parent, Information, title, text, buttons, defaultId, openExternalLinks);
}

int XMessageBox::warning(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
                         int defaultId, bool openExternalLinks)
{
    return showMessage(parent, Warning, title, text, buttons, defaultId, openExternalLinks);
}

int XMessageBox::successSmall(QWidget *parent, const QString &title, const QString &text,
                              const QStringList &buttons, int defaultId, bool openExternalLinks)
{
    return showMessage(parent, SuccessSmall, title, text, buttons, defaultId, openExternalLinks);
}

int XMessageBox::success(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
                         int defaultId, bool openExternalLinks)
{
    return showMessage(parent, Success, title, text, buttons, defaultId, openExternalLinks);
}

int XMessageBox::showMessage(QWidget *parent, int kind, const QString &title, const QString &text,
                             const QStringList &buttons, int defaultId, bool openExternalLinks)
{
    auto *box = new XMessageBox(parent);
    // exec() deletes a box carrying this attribute when it returns, so the caller never holds the
    // box afterwards.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(kind);
    box->setTitle(title);
    XLabel *label = box->d->text;
    label->setTextFormat(Qt::RichText);
    if (openExternalLinks) {
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        label->setOpenExternalLinks(true);
    } else {
        // When links are not opened externally, a clicked link ends the dialog with LinkClicked
        // instead of a button number.
        connect(label, &QLabel::linkActivated, box, [box] { box->done(LinkClicked); });
    }
    // The text goes in after the format and link handling are set up, and before the link check
    // below, which reads the label's text.
    box->setText(text);
    // A link is reached by Tab as well, and Return or Enter clicks it;
    // assistive tools see it as a link of the message (KitLabelAccessible).
    if (!KitLabelAccessible::linksOf(label).isEmpty())
        label->setTextInteractionFlags(label->textInteractionFlags() | Qt::LinksAccessibleByKeyboard);
    box->setButtons(buttons, defaultId);

    Script &s = script();
    if (s.armed) {
        Shown shown;
        shown.kind = kind;
        shown.title = title;
        shown.text = text;
        shown.buttons = buttons;
        shown.defaultId = defaultId;
        // When scripted, the box is built and recorded but never shown. It takes the next answer,
        // or 0 when the queue is empty, in which case the box is counted as unexpected.
        shown.scripted = !s.answers.isEmpty();
        shown.answer = shown.scripted ? s.answers.takeFirst() : 0;
        if (!shown.scripted)
            ++s.unexpected;
        s.shown.append(shown);
        // Deleted by hand, because self-deletion happens only through exec().
        delete box;
        return shown.answer;
    }
    return box->exec();
}

void XMessageBox::setIcon(int kind)
{
    d->kind = kind;
    const QString image = imageOf(kind);
    if (!image.isEmpty())
        d->icon->setImage(image, true);
}

int XMessageBox::icon() const
{
    return d->kind;
}

void XMessageBox::setButtons(const QStringList &texts, int defaultId)
{
    // An empty list adds no buttons and leaves the default id unchanged.
    if (texts.isEmpty())
        return;
    d->defaultId = defaultId;
    for (int i = 0; i < texts.size(); ++i) {
        const int id = i + 1;
        auto *button = new XPushButton(contentWidget());
        button->setMinimumSize(120, 38);
        button->setMaximumSize(120, 38);
        // Example: texts {"Cancel", "OK"} with defaultId 2 give an outlined white Cancel (id 1)
        // and a filled blue OK (id 2) with white text.
        if (id == defaultId) {
            button->setBackgroundColors({kBlue, kBlueHover, kBluePressed, kDisabledGrey});
            button->setAllTextColor(Qt::white);
        } else {
            button->setBackgroundColors({Qt::white, kBlueHover, kBluePressed, kDisabledGrey});
            button->setTextColors({kBlue, Qt::white, Qt::white, Qt::white});
            // Border colours are set after the background colours because setBackgroundColors()
            // copies its colours onto the border, and this call replaces them.
            button->setBorderColors({kBlue, kBlueHover, kBluePressed, kDisabledGrey});
            button->setBorderWidth(2.0);
        }
        button->setRadius(3.0);
        button->setFontPixelSize(15);
        button->setText(texts.at(i));
        // The id is stored as a property and read back on click, so done() ends exec() with that
        // button's number.
        button->setProperty("id", id);
        d->buttonRow->addWidget(button);
        connect(button, &XPushButton::clicked, this, [this, button] { done(button->property("id").toInt()); });
    }
}

int XMessageBox::defaultId() const
{
    return d->defaultId;
}

void XMessageBox::setText(const QString &text)
{
    d->text->setText(text);
    // A hidden box is fitted later by showEvent(), once its real size is known.
    if (isVisible())
        fitText();
}

void XMessageBox::fitText()
{
    // A longer text (a translation, mostly) makes the box taller instead of
    // being cut off.
    if (QLayout *own = layout())
        own->activate();
    // The layout is activated first so the label's size matches the current text. Example:
    // heightForWidth gives 120 where the label is 80 high, so 40 is missing; a box 290 high gets a
    // maximum of 330 and is resized to 330. When nothing is missing the size stays, so this never
    // shrinks the box.
    const int missing = d->text->heightForWidth(d->text->width()) - d->text->height();
    if (missing <= 0)
        return;
    setMaximumHeight(std::max(kMaximumHeight, height() + missing));
    resize(width(), height() + missing);
}

void XMessageBox::showEvent(QShowEvent *event)
{
    XDialog::showEvent(event);
    fitText();
}

QString XMessageBox::text() const
{
    return d->text->text();
}

void XMessageBox::showLoading(const QString &title, const QString &text, const QStringList &buttons)
{
    setTitleBarVisible(false);
    d->icon->hide();
    d->busy->setImage(QStringLiteral(":/Images/loading.png"), true);
    d->busy->start();
    setTitle(title);
    setText(text);
    setButtons(buttons, 1);
    // Shown with show(), not exec(): the call returns at once, the caller keeps the box, and the
    // first button is the highlighted one.
    show();
    raise();
}

void XMessageBox::scriptAnswers(const QList<int> &answers)
{
    Script &s = script();
    // Arming replaces any queue left over and clears an earlier script's records and unexpected
    // count.
    s.armed = true;
    s.answers = answers;
    s.shown.clear();
    s.unexpected = 0;
}

bool XMessageBox::isScripted()
{
    return script().armed;
}

QList<XMessageBox::Shown> XMessageBox::takeShown()
{
    QList<Shown> shown;
    // Swapping hands the records over and leaves the stored list empty; the script stays armed.
    shown.swap(script().shown);
    return shown;
}

XMessageBox::ScriptEnd XMessageBox::endScript()
{
    Script &s = script();
    ScriptEnd end;
    end.unusedAnswers = s.answers;
    end.unexpectedBoxes = s.unexpected;
    // Resetting to a fresh Script disarms it, so later boxes are shown for real again.
    s = Script();
    return end;
}

void XMessageBox::closeEvent(QCloseEvent *event)
{
    emit closed();
    XDialog::closeEvent(event);
}
