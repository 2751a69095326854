#pragma once

#include <QAccessibleWidget>
#include <QVector>

class QLabel;

// What assistive tools see of a label (the kit's factory gives every QLabel
// this interface): Qt's own reading (its text, plain, as its name; a picture
// as a graphic; its buddy as what it labels) and, where its rich text holds
// links a person can click, each link as a child: a link named by its text,
// where it is drawn, whose Press does what a click on it does (the label's
// linkActivated, or the browser when the label opens links itself), queued
// as the kit's Press is. While the keyboard is on one of the links (a label
// with Qt::LinksAccessibleByKeyboard), that link is the focused object.
class KitLabelAccessible : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit KitLabelAccessible(QLabel *label);
    ~KitLabelAccessible() override;

    struct Link
    {
        QString address;
        QString text;  // as read: plain, its spaces and line breaks simplified
        int start = 0; // where its shown text begins and ends in the laid out text
        int end = 0;
    };
    // The links of a rich text, in order.
    static QVector<Link> linksOf(const QString &richText);
    // The links of the label that a person can act on: none when it shows
    // plain text or its links cannot be clicked.
    static QVector<Link> linksOf(const QLabel *label);
    // Where the label draws the link, on the screen; empty while it is hidden.
    static QRect linkRect(const QLabel *label, const Link &link);
    // What a click on the link does.
    static void activate(QLabel *label, const QString &address);
    // The link the keyboard is on, or -1.
    static int focusedLink(const QLabel *label);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

private:
    QLabel *label() const;
    // The label's links, read again when its text changed; their
    // interfaces go with the text they were made for.
    const QVector<Link> &links() const;
    void dropLinks() const;

    mutable QString m_readText;
    mutable bool m_read = false;
    mutable QVector<Link> m_links;
    mutable QVector<QAccessible::Id> m_ids;
};
