/*
 * Aborts a network reply still running when a single-shot timer runs out, then emits timeout; the
 * object is the reply's child and goes with it.
 */
#include "qreplytimeout.h"

#include <QNetworkReply>

QReplyTimeout::QReplyTimeout(QNetworkReply *reply, int milliseconds)
    : QObject(reply)
{
    // A null or already finished reply never starts the timer, so isActive stays false.
    if (reply && reply->isRunning()) {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &QReplyTimeout::onTimeout);
        // Once the reply is over there is nothing left to abort.
        connect(reply, &QNetworkReply::finished, &m_timer, &QTimer::stop);
        m_timer.start(milliseconds);
    }
}

bool QReplyTimeout::isActive() const
{
    return m_timer.isActive();
}

void QReplyTimeout::stop()
{
    m_timer.stop();
}

void QReplyTimeout::onTimeout()
{
    auto *reply = qobject_cast<QNetworkReply *>(parent());
    if (reply && reply->isRunning()) {
        reply->abort();
        emit timeout();
    }
}
