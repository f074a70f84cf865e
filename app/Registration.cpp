/*
 * Registers the standard classes, then the edit, button and label controls, for the form reader.
 */
#include "app/Registration.h"

#include "controls/edit/ZuvexFlatEdit.h"
#include "controls/flat/ZuvexFlatButton.h"
#include "controls/flat/ZuvexLabel.h"
#include "platform/core/stdctrls/StandardClasses.h"

void RegisterProgramClasses() {
    RegisterStandardClasses();
    Zuvexflatedit::Register();
    Zuvexflatbutton::Register();
    Zuvexlabel::Register();
}
