#pragma once
// Runs the event loop until done() holds, or ms have passed: for answers from the bus and
// the timers they start. Returns done() at the end.
#include <QCoreApplication>
#include <QElapsedTimer>

template <class Condition>
bool PumpUntil(Condition done, int ms = 5000) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}
