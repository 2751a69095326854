#pragma once

#include <QScopedPointer>
#include <QWidget>

class AcquireiTunesBackupFrmPrivate;

// The see-through overlay over the backup list while the page works: a
// busy picture and what it does ("Getting iTunes backup list...." while
// the backups are listed). The picture turns only while the overlay
// shows. Hidden at construction.
class AcquireiTunesBackupFrm : public QWidget
{
    Q_OBJECT

public:
    enum Activity
    {
        Listing,
        RemovingCopy // a decrypted copy made earlier is being removed
    };

    explicit AcquireiTunesBackupFrm(QWidget *parent = nullptr);
    ~AcquireiTunesBackupFrm() override;

    bool isAnimating() const;
    void setActivity(Activity activity);
    QString text() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QScopedPointer<AcquireiTunesBackupFrmPrivate> d;
};
