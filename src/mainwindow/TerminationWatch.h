#pragma once

#include <QObject>

class QSocketNotifier;

namespace zelvorn {

// Turns SIGTERM, SIGHUP (the session closed) and SIGINT into a Qt signal on the
// thread that made the watch, where it is safe to write files: the handler
// only writes the signal's number into a pipe that the event loop reads.
class TerminationWatch : public QObject {
    Q_OBJECT
public:
    explicit TerminationWatch(QObject* parent = nullptr);
    // The signals get their former handlers back.
    ~TerminationWatch() override;

signals:
    void terminationRequested(int signalNumber);

private:
    void readPipe();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace zelvorn
