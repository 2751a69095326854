#pragma once

#include "chatrowdelegate.h"

#include <QPixmap>

// Paints a chat session row of the LINE and WhatsApp lists from the session
// model's roles (ChatRowDelegate): the round picture (the person or group
// picture when it has none or it cannot be read), the name, the last
// message's time (with an asterisk for starred messages) and its summary,
// the keyword highlighted; deleted sessions in red. Names and summaries are
// device text: they reach the painted document only escaped (ChatText). A
// row shows the default picture until its own is back.
class ChatSessionDelegate : public ChatRowDelegate
{
    Q_OBJECT

public:
    explicit ChatSessionDelegate(QObject *parent = nullptr);
    ~ChatSessionDelegate() override;

protected:
    void paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void drawText(QPainter *painter, const QRect &rect, const QString &plain, const QString &keyword,
                  const QColor &colour, int pixelSize) const;

    QPixmap m_person;
    QPixmap m_group;
    QPixmap m_asterisk;
};
