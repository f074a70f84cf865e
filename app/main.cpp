// The program's entry: the application object, its title, the main window from its form
// resource, and the message loop.
#include "app/SonvaraForm.h"
#include "app/Registration.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/qt/QtWidgetSet.h"

int main(int argc, char** argv) {
    TQtPlatform platform(argc, argv);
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
