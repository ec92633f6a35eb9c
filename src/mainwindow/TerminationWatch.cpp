/*
 * Turns SIGTERM, SIGHUP and SIGINT into a Qt signal, so that the response runs in the event loop
 * rather than inside a signal handler. The handler writes the signal number to one end of a socket
 * pair; a notifier on the other end wakes readPipe(), which emits it.
 */
#include "TerminationWatch.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zelvorn {

namespace {
// formerActions uses the same indexes, so both arrays and the loops over three entries must change
// together.
constexpr int Watched[] = {SIGTERM, SIGHUP, SIGINT};
int pipeEnds[2] = {-1, -1};
struct sigaction formerActions[3];

void onSignal(int signalNumber) {
    // The handler can interrupt code about to read errno, and write() may change it.
    const int savedErrno = errno;
    const char number = char(signalNumber);
    // A full pipe already holds a request to end: losing this one is harmless.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &number, 1);
    errno = savedErrno;
}
} // namespace

TerminationWatch::TerminationWatch(QObject* parent) : QObject(parent) {
    // One watch at a time: a second gets no notifier, and its destructor then leaves the first
    // one's state alone.
    if (pipeEnds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0)
        return;
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationWatch::readPipe);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) {
        sigaction(Watched[i], &action, &formerActions[i]);
        // Started to ignore it (nohup, a background job): it stays ignored.
        if (formerActions[i].sa_handler == SIG_IGN)
            sigaction(Watched[i], &formerActions[i], nullptr);
    }
}

TerminationWatch::~TerminationWatch() {
    if (!m_notifier)
        return;
    // The handlers go back before the sockets close, so onSignal() cannot write to a closed
    // descriptor.
    for (int i = 0; i < 3; ++i)
        sigaction(Watched[i], &formerActions[i], nullptr);
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void TerminationWatch::readPipe() {
    char number = 0;
    // Takes one byte per wake-up; bytes left over wake the notifier again.
    if (::read(pipeEnds[1], &number, 1) == 1)
        emit terminationRequested(number);
}

} // namespace zelvorn
