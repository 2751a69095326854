#pragma once

#include <functional>
#include <initializer_list>

class QObject;

// SIGINT and SIGTERM of a command-line tool (and SIGHUP of the program),
// taken into its event loop: the handler only writes a byte to a socket
// pair, and the loop does the work.
namespace StopSignals
{
    // Catches both signals from now on (call it first in main: a signal
    // before the loop runs waits there for it). False when it could not;
    // the signals then end the tool as they would.
    bool catchSignals();
    // The same for the signals given (the program takes SIGHUP as well).
    bool catchSignals(std::initializer_list<int> signalNumbers);
    // What each caught signal does, in the event loop of context's thread,
    // as long as context lives. Nothing without catchSignals().
    void onSignal(QObject *context, std::function<void()> work);
    // The same, told which signal it was.
    void onSignalNumber(QObject *context, std::function<void(int signalNumber)> work);
    // Whether a signal was caught, for work that runs outside the event loop
    // (printing a long list) and ends at a whole line when it was.
    bool caught();
}
