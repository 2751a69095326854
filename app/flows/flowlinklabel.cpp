/*
 * Makes a rich-text label with one link usable from the keyboard and from assistive tools. Return,
 * Enter, Space and click() emit linkActivated with the first link's address, and setLinkText, or a
 * language change that altered the text, takes the accessible name and description from that text.
 */
#include "flowlinklabel.h"

#include "kitlabelaccessible.h"

#include <QKeyEvent>
#include <QTextDocumentFragment>

FlowLinkLabel::FlowLinkLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    // Only the mouse follows the link through QLabel; the keys reach it through keyPressEvent.
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // The same frame with and without focus, so that focus shows without
    // moving the text.
    setStyleSheet(QStringLiteral("FlowLinkLabel{border:1px solid transparent;border-radius:3px;}"
                                 "FlowLinkLabel:focus{border:1px dotted #558AF8;}"));
}

QString FlowLinkLabel::linkAddress() const
{
    const QVector<KitLabelAccessible::Link> links = KitLabelAccessible::linksOf(text());
    return links.isEmpty() ? QString() : links.first().address;
}

QString FlowLinkLabel::linkText() const
{
    const QVector<KitLabelAccessible::Link> links = KitLabelAccessible::linksOf(text());
    return links.isEmpty() ? QString() : links.first().text;
}

void FlowLinkLabel::click()
{
    if (isEnabled())
        emit linkActivated(linkAddress());
}

void FlowLinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key presses once; the repeats are still accepted, so they never reach the parent.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void FlowLinkLabel::changeEvent(QEvent *event)
{
    // The page and the window set their texts before the change reaches
    // their children.
    if (event->type() == QEvent::LanguageChange && text() != m_namedText)
        nameAfterLink();
    QLabel::changeEvent(event);
}

void FlowLinkLabel::setLinkText(const QString &richText)
{
    setText(richText);
    nameAfterLink();
}

void FlowLinkLabel::nameAfterLink()
{
    // Kept so that changeEvent names the label again only when its text differs from this one.
    m_namedText = text();
    const QString name = linkText();
    setAccessibleName(name);
    const QString whole = QTextDocumentFragment::fromHtml(m_namedText).toPlainText().simplified();
    // Worked: "Note: you can <a>choose</a> a folder" gives the name "choose" and the whole
    // sentence as description; a text that is only the link gives no description.
    setAccessibleDescription(whole == name ? QString() : whole);
}
