#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

// The progress the main window shows for a long task, on the program's
// button in the dock or task manager: it is sent over the session bus as a
// launcher entry ("com.canonical.Unity.LauncherEntry"), which KDE Plasma,
// Ubuntu's dock, Dash to Dock and Plank show for the desktop entry
// "quenrow.desktop". Without a session bus it is only kept and told.
class TaskbarProgress : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.Unity.LauncherEntry")

public:
    static const QString AppUri;
    static const QString ObjectPath;

    // On the session bus, connected to when the progress first changes.
    explicit TaskbarProgress(QObject *parent = nullptr);
    // On the given bus (a disconnected one sends nothing).
    TaskbarProgress(const QDBusConnection &bus, QObject *parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const;
    int maximum() const;
    void setValue(int value);
    int value() const;
    void setVisible(bool visible);
    bool isVisible() const;

    // Waits a moment for the bus to take what was sent, for a process that
    // ends without returning to its event loop.
    void flush();

    // The launcher entry's properties: "progress" (0.0 to 1.0) and
    // "progress-visible".
    QVariantMap properties() const;

public slots:
    // The launcher entry's method: the desktop entry and the properties.
    Q_SCRIPTABLE QString Query(QVariantMap &properties);

signals:
    void valueChanged(int value);
    void visibilityChanged(bool visible);

private:
    bool connectBus();
    void sendUpdate();

    QDBusConnection m_bus;
    bool m_sessionBus = false;
    bool m_busTried = false;
    bool m_sent = false;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    bool m_visible = false;
};
