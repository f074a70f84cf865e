// The program's entry: the application object, its title, the main window from its form
// resource, and the message loop. A second start in the same session shows the first
// instance's window instead; SIGTERM and SIGINT end the program as Exit does.
#include <QGuiApplication>
#include <cstdio>

#include "app/SonvaraForm.h"
#include "app/Registration.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/os/SingleInstance.h"
#include "platform/os/TerminationSignals.h"
#include "platform/qt/QtWidgetSet.h"

int main(int argc, char** argv) {
    // How the desktop tells this program's windows apart and matches them to its entry: the
    // X11 window class and the Wayland application id. The display name stays unset, since
    // Qt would append it to every window's caption.
    QCoreApplication::setApplicationName(SONVARA_PROGRAM);
    QCoreApplication::setApplicationVersion(SONVARA_VERSION);
    QGuiApplication::setDesktopFileName(SONVARA_DESKTOP_ID);
    TQtPlatform platform(argc, argv);
    // One per session, under the name the desktop knows the program by.
    TSingleInstance instance(SONVARA_DESKTOP_ID);
    if (instance.Running()) {
        const TOsResult shown = instance.ActivateRunning();
        if (!shown.ok) std::fprintf(stderr, "sonvara: already running; %s\n", shown.reason.c_str());
        return 0;
    }
    TTerminationSignals endOnSignal([] { Application->Terminate(); });
    instance.OnActivate = [] { Application->Guard([] { Application->Restore(); }); };
    RegisterProgramClasses();
    try {
        Application->Initialize();
        Application->SetTitle("Sonvara 1.21");
        Application->CreateForm(SonvaraMainForm);
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
