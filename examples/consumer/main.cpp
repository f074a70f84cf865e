// The greeter: a window made of the flat controls, read from a form file compiled into the
// program.
//   greeter           shows the window
//   greeter --check   reads the window, types a name into it, prints its controls, and ends
#include <QtGlobal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "GreeterForm.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/stdctrls/StandardClasses.h"
#include "platform/qt/QtWidgetSet.h"

static void InitGreeterResources() { Q_INIT_RESOURCE(greeter); }

static void PrintControls(TGreeterForm* form) {
    for (int i = 0; i < form->ComponentCount(); ++i) {
        TComponent* component = form->Components(i);
        std::cout << component->Name() << ": " << component->ClassType().Name() << "\n";
    }
    std::cout << "NameEdit.Text = " << form->NameEdit->GetText() << "\n"
              << "Greeting.Caption = " << form->Greeting->Caption() << "\n"
              << "Mood button picture = " << form->Mood->GetPicture()->Width() << " x "
              << form->Mood->GetPicture()->Height() << "\n";
}

int main(int argc, char** argv) {
    TQtPlatform platform(argc, argv);
    InitGreeterResources();
    RegisterStandardClasses();
    Zuvexflatedit::Register();
    Zuvexflatbutton::Register();
    Zuvexlabel::Register();
    Zuvexflatcomboform::Register();
    if (argc > 1 && std::string(argv[1]) == "--check") {
        // No message box here: nobody may be there to close it.
        try {
            TGreeterForm* form = nullptr;
            Application->CreateForm(form);
            form->NameEdit->SetText("reader");
            PrintControls(form);
            return EXIT_SUCCESS;
        } catch (const std::exception& e) {
            std::cerr << "greeter: " << e.what() << "\n";
            return EXIT_FAILURE;
        }
    }
    Application->Guard([] {
        TGreeterForm* form = nullptr;
        Application->CreateForm(form);
        Application->Run();
    });
    return EXIT_SUCCESS;
}
