/*
 * Accessible interface for a QLabel that exposes each link in its rich text as a child object
 * after the widget's own children. linksOf parses the label's HTML into character ranges and shown
 * text. linkRect lays the text out again as the label does to find each range on screen, and
 * focusedLink maps the label's selection to a link index. links() caches the parsed links under a
 * key of interaction flags, format and text, and deletes every registered link interface when that
 * key changes. child() creates KitLabelLink objects lazily and registers them; activating one is
 * queued, then opens the URL or emits linkActivated according to the label's openExternalLinks.
 */
#include "kitlabelaccessible.h"

#include "kitaccessible.h"
#include "kitbuttonaccessible.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QLabel>
#include <QPicture>
#include <QPointer>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace
{
    bool showsRichText(const QLabel *label)
    {
        // AutoText counts as rich only when Qt::mightBeRichText judges the text so.
        return label->textFormat() == Qt::RichText
               || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    }

    // The document the label lays its text out in, as QLabel does: its
    // font, no margin, its alignment and wrapping, as wide as the room it
    // gives the text. The second is that room's top-left corner.
    QPointF laidOut(const QLabel *label, QTextDocument *document)
    {
        // The room shrinks by the margin on each side, so contents 200 wide with a margin of 4
        // leave 192.
        QRect room = label->contentsRect();
        const int margin = label->margin();
        room.adjust(margin, margin, -margin, -margin);
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        int indent = label->indent();
        // A negative indent on a framed label becomes half an 'x' minus the margin: with an 'x' 8
        // px wide and a margin of 1, that gives an indent of 3.
        if (indent < 0 && label->frameWidth())
            indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
        if (indent > 0) {
            // The indent is taken only from the sides the alignment points to.
            if (align & Qt::AlignLeft)
                room.setLeft(room.left() + indent);
            if (align & Qt::AlignRight)
                room.setRight(room.right() - indent);
            if (align & Qt::AlignTop)
                room.setTop(room.top() + indent);
            if (align & Qt::AlignBottom)
                room.setBottom(room.bottom() - indent);
        }
        document->setDefaultFont(label->font());
        document->setHtml(label->text());
        QTextOption option = document->defaultTextOption();
        option.setAlignment(align);
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        document->setDefaultTextOption(option);
        document->setDocumentMargin(0);
        // The document wraps at the room's width, so line breaks and line positions follow the
        // label's.
        document->setTextWidth(room.width());
        const qreal height = document->documentLayout()->documentSize().height();
        qreal top = room.top();
        // Centering puts half the spare height above the text: a room 100 high with text 40 high
        // gives top + 30. Text taller than the room starts at the room's top.
        if (align & Qt::AlignVCenter)
            top += std::max((room.height() - height) / 2, qreal(0));
        else if (align & Qt::AlignBottom)
            top += std::max(room.height() - height, qreal(0));
        return QPointF(room.left(), top);
    }

    // One link of a label as a leaf accessible object, holding the link as parsed, its index among
    // the label's links, and the text it was parsed from.
    class KitLabelLink : public QAccessibleInterface, public QAccessibleActionInterface
    {
    public:
        KitLabelLink(QLabel *label, const KitLabelAccessible::Link &link, int index, const QString &source)
            : m_label(label)
            , m_link(link)
            , m_index(index)
            , m_source(source)
        {
        }

        // Made for one text of the label: another text has other links.
        bool isValid() const override { return m_label && m_label->text() == m_source; }
        QObject *object() const override { return nullptr; }
        QWindow *window() const override { return m_label ? m_label->window()->windowHandle() : nullptr; }
        QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_label); }
        QAccessibleInterface *child(int) const override { return nullptr; }
        QAccessibleInterface *childAt(int, int) const override { return nullptr; }
        int childCount() const override { return 0; }
        int indexOfChild(const QAccessibleInterface *) const override { return -1; }
        QAccessible::Role role() const override { return QAccessible::Link; }
        void setText(QAccessible::Text, const QString &) override {}

        QString text(QAccessible::Text t) const override
        {
            // Only a name is given, the link's shown text; a stale link answers nothing.
            return isValid() && t == QAccessible::Name ? m_link.text : QString();
        }

        QRect rect() const override { return isValid() ? KitLabelAccessible::linkRect(m_label, m_link) : QRect(); }

        QAccessible::State state() const override
        {
            QAccessible::State state;
            if (!isValid()) {
                state.invalid = true;
                return state;
            }
            state.linked = true;
            // Visibility is the label's own, not whether this link's rect lies on screen.
            state.invisible = !m_label->isVisible();
            state.disabled = !m_label->isEnabled();
            state.focusable = bool(m_label->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
            // Focused only while the label has keyboard focus and its selection lands on this
            // link's range.
            state.focused = KitAccessible::hasKeyboardFocus(m_label) && KitLabelAccessible::focusedLink(m_label) == m_index;
            return state;
        }

        void *interface_cast(QAccessible::InterfaceType type) override
        {
            return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
        }

        QStringList actionNames() const override
        {
            return isValid() && m_label->isEnabled() ? QStringList {pressAction()} : QStringList();
        }

        void doAction(const QString &actionName) override
        {
            if (!actionNames().contains(actionName))
                return;
            // Queued: a modal exec() that the link starts must not run
            // inside the assistive tool's call.
            QPointer<QLabel> label = m_label;
            // These are copies, since this interface may be deleted, for example by links() when
            // the text changes, before the queued call runs.
            const QString source = m_source;
            const QString address = m_link.address;
            QMetaObject::invokeMethod(
                m_label,
                [label, source, address] {
                    // Runs only if the label still shows the text the link came from, so a link of
                    // replaced text is not followed.
                    if (label && label->isEnabled() && label->text() == source)
                        KitLabelAccessible::activate(label, address);
                },
                Qt::QueuedConnection);
        }

        QStringList keyBindingsForAction(const QString &) const override { return {}; }

    private:
        QPointer<QLabel> m_label;
        KitLabelAccessible::Link m_link;
        int m_index;
        QString m_source;
    };
}

KitLabelAccessible::KitLabelAccessible(QLabel *label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
    KitAccessible::tellFocusChild(label);
}

KitLabelAccessible::~KitLabelAccessible()
{
    // Link interfaces registered by child() are deleted together with the label's interface.
    dropLinks();
}

QLabel *KitLabelAccessible::label() const
{
    return static_cast<QLabel *>(widget());
}

QVector<KitLabelAccessible::Link> KitLabelAccessible::linksOf(const QString &richText)
{
    QVector<Link> found;
    QTextDocument document;
    document.setHtml(richText);
    const QString plain = document.toPlainText();
    bool open = false; // the last fragment belongs to the last link
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // A fragment without an href ends any open link.
            const QString address = format.isAnchor() ? format.anchorHref() : QString();
            if (address.isEmpty()) {
                open = false;
                continue;
            }
            // Adjacent fragments with the same href, such as a bold and a plain run inside one
            // anchor, extend the last link instead of starting another.
            if (open && found.last().address == address) {
                found.last().end = fragment.position() + fragment.length();
            } else {
                // Document positions index plain directly, since toPlainText gives one character
                // per position, block separators included.
                found.append({address, QString(), fragment.position(), fragment.position() + fragment.length()});
                open = true;
            }
        }
        // A link goes on into the next block only without a gap.
        if (block.next().isValid() && !block.next().begin().atEnd()) {
            const QTextCharFormat next = block.next().begin().fragment().charFormat();
            open = open && next.isAnchor() && next.anchorHref() == found.last().address;
        }
    }
    QVector<Link> links;
    for (Link link : qAsConst(found)) {
        // What shows of it: line breaks and spaces around the text are no part.
        while (link.start < link.end && plain.at(link.start).isSpace())
            ++link.start;
        while (link.end > link.start && plain.at(link.end - 1).isSpace())
            --link.end;
        // simplified turns inner runs of whitespace, line breaks included, into single spaces; a
        // link whose text is all whitespace is dropped.
        link.text = plain.mid(link.start, link.end - link.start).simplified();
        if (!link.text.isEmpty())
            links.append(link);
    }
    return links;
}

QVector<KitLabelAccessible::Link> KitLabelAccessible::linksOf(const QLabel *label)
{
    // Cheap checks come first: without rich text, link interaction, or "href" somewhere in the
    // source, nothing is parsed.
    if (!label || !showsRichText(label)
        || !(label->textInteractionFlags() & (Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard))
        || !label->text().contains(QLatin1String("href"), Qt::CaseInsensitive))
        return {};
    return linksOf(label->text());
}

QRect KitLabelAccessible::linkRect(const QLabel *label, const Link &link)
{
    if (!label || !label->isVisible())
        return QRect();
    QTextDocument document;
    const QPointF origin = laidOut(label, &document);
    QRectF area;
    // Walks the blocks the range touches, starting from the block that holds link.start.
    for (QTextBlock block = document.findBlock(link.start); block.isValid() && block.position() < link.end;
         block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // Clips the link's range, made block-relative, to this line, so a link wrapped over
            // two lines adds one piece per line.
            const int from = std::max(link.start - block.position(), line.textStart());
            const int to = std::min(link.end - block.position(), line.textStart() + line.textLength());
            if (from >= to)
                continue;
            const qreal left = line.cursorToX(from);
            const qreal right = line.cursorToX(to);
            // min and abs keep the piece's width positive on right-to-left lines, where the end
            // lies left of the start.
            const QRectF piece(std::min(left, right), line.y(), std::abs(right - left), line.height());
            // Each piece is moved from line to document coordinates by the block layout's
            // position; the union is later moved by the text origin and then to global
            // coordinates.
            area |= piece.translated(layout->position());
        }
    }
    if (area.isEmpty())
        return QRect();
    return area.translated(origin).toAlignedRect().translated(label->mapToGlobal(QPoint(0, 0)));
}

void KitLabelAccessible::activate(QLabel *label, const QString &address)
{
    if (label->openExternalLinks())
        QDesktopServices::openUrl(QUrl(address));
    else
        emit label->linkActivated(address);
}

int KitLabelAccessible::focusedLink(const QLabel *label)
{
    // The keyboard's move onto a link selects its anchor.
    if (!label->hasSelectedText())
        return -1;
    const int from = label->selectionStart();
    // The selection is a range of text positions: a start of 10 with 4 selected characters gives
    // 10..14, which overlaps any link whose range meets it.
    const int to = from + label->selectedText().size();
    const QVector<Link> links = linksOf(label);
    for (int i = 0; i < links.size(); ++i) {
        // The first link overlapping the selection wins.
        if (from < links.at(i).end && to > links.at(i).start)
            return i;
    }
    return -1;
}

const QVector<KitLabelAccessible::Link> &KitLabelAccessible::links() const
{
    const QLabel *shown = label();
    // The key holds the flags and the format as well as the text, because each of them changes
    // what linksOf returns.
    const QString key = QStringLiteral("%1|%2|").arg(int(shown->textInteractionFlags())).arg(int(shown->textFormat()))
                        + shown->text();
    if (!m_read || key != m_readText) {
        dropLinks();
        m_links = linksOf(shown);
        // An id of 0 means no interface has been made yet for that link.
        m_ids = QVector<QAccessible::Id>(m_links.size(), 0);
        m_readText = key;
        m_read = true;
    }
    return m_links;
}

void KitLabelAccessible::dropLinks() const
{
    // Only ids that child() has registered are deleted.
    for (QAccessible::Id id : qAsConst(m_ids)) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
    m_ids.clear();
    m_links.clear();
}

QAccessible::Role KitLabelAccessible::role() const
{
    const QLabel *shown = label();
    // A pixmap or a picture takes precedence over a movie; a text label keeps the widget's role.
    if (!shown->pixmap(Qt::ReturnByValue).isNull() || !shown->picture(Qt::ReturnByValue).isNull())
        return QAccessible::Graphic;
    if (shown->movie())
        return QAccessible::Animation;
    return QAccessibleWidget::role();
}

QString KitLabelAccessible::text(QAccessible::Text t) const
{
    QString text;
    if (t == QAccessible::Name) {
        // An explicit accessible name wins over the label's text.
        text = widget()->accessibleName();
        if (text.isEmpty()) {
            const QLabel *shown = label();
            text = shown->text();
            if (showsRichText(shown)) {
                QTextDocument document;
                document.setHtml(text);
                text = document.toPlainText();
            }
            // Zero-width spaces only tell where a long path may wrap; read
            // aloud or in braille they would break it.
            text.remove(QChar(0x200b));
            // With a buddy, '&' marks a mnemonic, so it is stripped from what is read.
            if (shown->buddy())
                text = KitButtonAccessible::withoutMnemonic(text);
        }
    }
    return text.isEmpty() ? QAccessibleWidget::text(t) : text;
}

QAccessible::State KitLabelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // One object is focused at a time: the link the keyboard is on, else the label.
    state.focused = KitAccessible::hasKeyboardFocus(widget()) && focusedLink(label()) < 0;
    return state;
}

QVector<QPair<QAccessibleInterface *, QAccessible::Relation>>
KitLabelAccessible::relations(QAccessible::Relation match) const
{
    auto found = QAccessibleWidget::relations(match);
    // The buddy is added under Labelled only when the caller asks for that relation.
    if (match & QAccessible::Labelled) {
        if (QAccessibleInterface *buddy = QAccessible::queryAccessibleInterface(label()->buddy()))
            found.append(qMakePair(buddy, QAccessible::Relation(QAccessible::Labelled)));
    }
    return found;
}

int KitLabelAccessible::childCount() const
{
    // Link children are counted after the widget's own children.
    return QAccessibleWidget::childCount() + links().size();
}

QAccessibleInterface *KitLabelAccessible::child(int index) const
{
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets)
        return QAccessibleWidget::child(index);
    const int at = index - widgets;
    const QVector<Link> &known = links();
    if (at >= known.size())
        return nullptr;
    // An interface already registered is reused; an id whose interface has been deleted gives
    // null, and a new one is made.
    if (QAccessibleInterface *made = m_ids.at(at) ? QAccessible::accessibleInterface(m_ids.at(at)) : nullptr)
        return made;
    // Each link's interface is made on first request and registered, so its id persists and
    // dropLinks can delete it.
    auto *made = new KitLabelLink(label(), known.at(at), at, label()->text());
    m_ids[at] = QAccessible::registerAccessibleInterface(made);
    return made;
}

int KitLabelAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // Called for its side effect of refreshing m_ids when the text changed, so stale ids are not
    // matched.
    links();
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
    // Link interfaces have no object, so a child that has one is looked up among the widget's
    // children instead.
    const int at = child->object() ? -1 : m_ids.indexOf(id);
    return at >= 0 ? QAccessibleWidget::childCount() + at : QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface *KitLabelAccessible::childAt(int x, int y) const
{
    const QVector<Link> &known = links();
    for (int i = 0; i < known.size(); ++i) {
        // x and y are global coordinates, like linkRect's result.
        if (linkRect(label(), known.at(i)).contains(x, y))
            return child(QAccessibleWidget::childCount() + i);
    }
    return QAccessibleWidget::childAt(x, y);
}

QAccessibleInterface *KitLabelAccessible::focusChild() const
{
    // A link is the focus child only while the label has keyboard focus.
    const int focused = KitAccessible::hasKeyboardFocus(widget()) ? focusedLink(label()) : -1;
    if (focused >= 0 && focused < links().size())
        return child(QAccessibleWidget::childCount() + focused);
    return QAccessibleWidget::focusChild();
}

void *KitLabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The image interface is offered for every label, but without a pixmap imageSize and
    // imagePosition return empty values.
    if (type == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString KitLabelAccessible::imageDescription() const
{
    return widget()->toolTip();
}

QSize KitLabelAccessible::imageSize() const
{
    const QPixmap picture = label()->pixmap(Qt::ReturnByValue);
    // Only a pixmap counts here; a label that shows a picture reports no size.
    return picture.isNull() ? QSize() : picture.size();
}

QPoint KitLabelAccessible::imagePosition() const
{
    if (label()->pixmap(Qt::ReturnByValue).isNull())
        return QPoint();
    return label()->mapToGlobal(QPoint(0, 0));
}
