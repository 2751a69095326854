#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <functional>

class QWidget;

// Qt drops the window manager's close (WM_DELETE_WINDOW: its close button,
// Alt+F4, the window list) of a window that a modal dialog blocks. This
// hears it on the X connection and calls back from the event loop, so that
// such a close is heard at all. Elsewhere than on X11 it does nothing.
class ModalCloseFilter : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Installed on the application; window is also the parent.
    ModalCloseFilter(QWidget *window, std::function<void()> closeRequested);

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

    // Whether a modal dialog other than one of window's own ancestors shows.
    static bool isBlocked(const QWidget *window);

private:
    QWidget *m_window;
    std::function<void()> m_closeRequested;
    quint32 m_protocols = 0;
    quint32 m_deleteWindow = 0;
};
