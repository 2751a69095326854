#pragma once

#include <QObject>

#include <mutex>

class QDBusPendingCallWatcher;

// Keeps the computer awake while long work runs: the login manager's
// "sleep:idle" inhibitor on the system bus and, where the desktop offers
// one, the screen saver's on the session bus. Both are asked for when the
// first work starts and given back when the last one ends, fails or is
// stopped. Without either the work goes on; the log says so once.
class SystemAwake : public QObject
{
    Q_OBJECT

public:
    enum Work
    {
        DeviceBackup = 0x1,
        Decryption = 0x2,
        Scan = 0x4,
        Recover = 0x8
    };

    // Lives on the application's thread.
    static SystemAwake *instance();

    // From any thread; the buses are spoken to on the object's thread.
    void setRunning(Work work, bool running);

    // What is held now (the object's thread).
    bool holdsSleep() const { return m_sleepFd >= 0; }
    bool holdsScreen() const { return m_screenCookie != 0; }

signals:
    // An inhibitor was taken or given back.
    void changed();

private slots:
    // Invoked by name: the queued call is then made inside Qt, in the same
    // way from any thread.
    void update();

private:
    SystemAwake();
    void ask();
    void giveBack();
    void onSleepReply(QDBusPendingCallWatcher *watcher, int round);
    void onScreenReply(QDBusPendingCallWatcher *watcher, int round);
    void noteAnswer(bool held);

    // A standard mutex: its ordering is visible to ThreadSanitizer, Qt's is not.
    std::mutex m_mutex; // m_running
    int m_running = 0;

    // The object's thread only.
    bool m_asked = false;
    int m_round = 0;       // an answer to an earlier round is given back at once
    int m_pending = 0;     // answers still to come in this round
    bool m_anyHeld = false; // in this round
    int m_sleepFd = -1;
    uint m_screenCookie = 0;
    bool m_toldUnavailable = false;
};
