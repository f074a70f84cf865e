#include "platform/os/Beep.h"

#include <QApplication>
#include <unistd.h>

namespace {

TBeeper gSystemBeeper;
TBeeper* gBeeper = &gSystemBeeper;

}  // namespace

BOOL TBeeper::Beep(UINT /*type*/) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::beep();
        return TRUE;
    }
    // A bell in a redirected log would only be noise.
    if (!isatty(STDERR_FILENO)) return FALSE;
    return write(STDERR_FILENO, "\a", 1) == 1 ? TRUE : FALSE;
}

TBeeper& Beeper() { return *gBeeper; }
void SetBeeper(TBeeper* beeper) { gBeeper = beeper ? beeper : &gSystemBeeper; }

BOOL MessageBeep(UINT uType) { return gBeeper->Beep(uType); }
