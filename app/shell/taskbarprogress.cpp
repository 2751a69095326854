/*
 * Holds a clamped progress value and a visibility flag and publishes them as the launcher entry's
 * Update signal on D-Bus. The setters change state and call sendUpdate, which connects lazily and
 * exports this object so that Query answers with the same properties; flush is a blocking round
 * trip.
 */
#include "taskbarprogress.h"

#include <QDBusMessage>
#include <QtGlobal>

const QString TaskbarProgress::AppUri = QStringLiteral("application://quenrow.desktop");
const QString TaskbarProgress::ObjectPath = QStringLiteral("/com/canonical/unity/launcherentry/quenrow");

namespace
{
    const QString Interface = QStringLiteral("com.canonical.Unity.LauncherEntry");
}

TaskbarProgress::TaskbarProgress(QObject *parent)
    : QObject(parent)
    , m_bus(QString())
    , m_sessionBus(true)
{
}

TaskbarProgress::TaskbarProgress(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
}

void TaskbarProgress::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    // A maximum below the minimum collapses the range: setRange(10, 5) gives 10..10, and the old
    // value is reclamped into it.
    m_maximum = qMax(minimum, maximum);
    setValue(m_value);
}

int TaskbarProgress::minimum() const
{
    return m_minimum;
}

int TaskbarProgress::maximum() const
{
    return m_maximum;
}

void TaskbarProgress::setValue(int value)
{
    const int clamped = qBound(m_minimum, value, m_maximum);
    if (clamped == m_value)
        return;
    m_value = clamped;
    // While hidden, a change is only kept; a later setVisible(true) sends the current fraction.
    if (m_visible)
        sendUpdate();
    emit valueChanged(clamped);
}

int TaskbarProgress::value() const
{
    return m_value;
}

void TaskbarProgress::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    sendUpdate();
    emit visibilityChanged(visible);
}

bool TaskbarProgress::isVisible() const
{
    return m_visible;
}

QVariantMap TaskbarProgress::properties() const
{
    const int span = m_maximum - m_minimum;
    // A range of 0..200 with value 50 gives 0.25; a span of 0 gives 0.0 instead of dividing by
    // zero.
    const double progress = span > 0 ? double(m_value - m_minimum) / span : 0.0;
    return {{QStringLiteral("progress"), progress}, {QStringLiteral("progress-visible"), m_visible}};
}

QString TaskbarProgress::Query(QVariantMap &properties)
{
    properties = this->properties();
    return AppUri;
}

void TaskbarProgress::flush()
{
    // With nothing sent there is nothing to wait for; the reply or 250 ms ends the wait.
    if (!m_sent || !m_bus.isConnected())
        return;
    // The bus answers in order: once this reply is in, the updates before
    // it have left the process.
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    m_bus.call(ping, QDBus::Block, 250);
}

// The session bus is asked for once; a program started without one (or
// with one that refuses it) keeps its progress to itself.
bool TaskbarProgress::connectBus()
{
    if (!m_busTried) {
        m_busTried = true;
        // Only the parameterless constructor sets m_sessionBus; a bus given to the other
        // constructor is used as it is.
        if (m_sessionBus)
            m_bus = QDBusConnection::sessionBus();
        if (m_bus.isConnected())
            m_bus.registerObject(ObjectPath, this, QDBusConnection::ExportScriptableSlots);
    }
    return m_bus.isConnected();
}

void TaskbarProgress::sendUpdate()
{
    if (!connectBus())
        return;
    QDBusMessage update = QDBusMessage::createSignal(ObjectPath, Interface, QStringLiteral("Update"));
    update << AppUri << properties();
    // Once any send succeeds, m_sent stays true, so a later failure does not stop flush from
    // waiting.
    m_sent = m_bus.send(update) || m_sent;
}
