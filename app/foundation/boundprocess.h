#pragma once

#include <QProcess>

// A QProcess whose program is sent SIGTERM when this program ends, however
// it ends (a SIGKILL, a crash): a helper never outlives the program that
// started it. The signal follows the thread that starts the program, so
// start it from one that lives as long as the process (the GUI thread).
class BoundProcess : public QProcess
{
    Q_OBJECT

public:
    explicit BoundProcess(QObject *parent = nullptr);

protected:
    void setupChildProcess() override;

private:
    qint64 m_parentId;
};
