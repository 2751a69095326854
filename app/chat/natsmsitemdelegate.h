#pragma once

#include "chatrowdelegate.h"

#include <QPixmap>

// Paints a conversation row (ChatRowDelegate): the round avatar, the name,
// the date of the previewed message and its preview, the keyword
// highlighted; deleted conversations in red. Names and previews are device
// text: they reach the painted document only escaped (ChatText).
class NatSmsItemDelegate : public ChatRowDelegate
{
    Q_OBJECT

public:
    static constexpr int AvatarSize = PictureSide;

    explicit NatSmsItemDelegate(QObject *parent = nullptr);
    ~NatSmsItemDelegate() override;

    QString keyword() const;
    void setKeyword(const QString &keyword);

protected:
    void paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPixmap avatarFor(const QString &path) const;
    void drawText(QPainter *painter, const QRect &rect, const QString &plain, const QColor &colour,
                  int pixelSize) const;

    QPixmap m_defaultAvatar;
    QString m_keyword;
};
