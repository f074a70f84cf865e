#include "app/Registration.h"

#include <QtGlobal>

#include "controls/edit/ZuvexFlatEdit.h"
#include "controls/flat/ZuvexFlatButton.h"
#include "controls/flat/ZuvexLabel.h"
#include "platform/core/stdctrls/StandardClasses.h"

// The form files and pictures are compiled into this library, which nothing else would
// pull out of the archive.
static void InitProgramResources() { Q_INIT_RESOURCE(resources); }

void RegisterProgramClasses() {
    InitProgramResources();
    RegisterStandardClasses();
    Zuvexflatedit::Register();
    Zuvexflatbutton::Register();
    Zuvexlabel::Register();
}
