#pragma once

#include "clickcard.h"

#include <QScopedPointer>
#include <QSize>

class XDiyBtnPrivate;

// A card-like check button: a picture over a caption on a rounded card that
// grows while hovered and turns green once checked. Clicking checks it; only
// setChecked() unchecks it.
class XDiyBtn : public ClickCard
{
    Q_OBJECT
    Q_PROPERTY(bool checkable READ isCheckable CONSTANT)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY checkChanged)

public:
    explicit XDiyBtn(QWidget *parent = nullptr);
    ~XDiyBtn() override;

    // With a valid size the picture's box is fixed to it.
    void setImage(const QString &path, const QSize &size = QSize());
    // The caption, which is also the button's accessible name.
    void setText(const QString &text);
    QString text() const;
    using QWidget::setFont;
    void setFont(int pointSize, bool bold);

    void setChecked(bool checked);
    bool isChecked() const;
    bool isCheckable() const;

    // What a left click does: checks it and emits clicked(), when enabled.
    void click() override;

signals:
    void checkChanged();

protected:
    void applyLook() override;

private:

    QScopedPointer<XDiyBtnPrivate> d;
};
