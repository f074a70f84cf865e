/*
 * Registers the flat edit, the flat masked edit and the hot-key box, in that order, with one call.
 */
#include "controls/edit/EditRegistration.h"

#include "controls/edit/ZuFlatMaskEdit.h"
#include "controls/edit/ZuHotKey.h"
#include "controls/edit/ZuvexFlatEdit.h"

void RegisterEditControls() {
    Zuvexflatedit::Register();
    Zuflatmaskedit::Register();
    Zuhotkey::Register();
}
