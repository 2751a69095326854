#pragma once

#include <QLabel>

// A label whose rich text holds one link that a person acts on: the mouse
// clicks the link, Tab reaches the label and Return, Enter or Space press
// it, and assistive tools see a link named after the link's text with
// Press (the kit's interface, see initFlows()). Every way ends in
// linkActivated with the link's address.
class FlowLinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FlowLinkLabel(QWidget *parent = nullptr);

    // Sets the rich text and names the label after its link (assistive
    // tools read the whole text as its description). A text set otherwise
    // (the window's records after a change of language) names it again
    // when the change reaches the label.
    void setLinkText(const QString &richText);
    // The address and the plain text of the first link.
    QString linkAddress() const;
    QString linkText() const;

    // Press: what a click on the link does, while the label is enabled.
    Q_INVOKABLE void click();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void nameAfterLink();

    // The text the name was taken from: a name set in code after it stays.
    QString m_namedText;
};
