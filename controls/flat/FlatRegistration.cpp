/*
 * Registers the flat panel, the speed button, the flat button, the label and the caption bar, in
 * that order, with one call.
 */
#include "controls/flat/FlatRegistration.h"

#include "controls/flat/ZuFlatPanel.h"
#include "controls/flat/ZuvexCaption.h"
#include "controls/flat/ZuvexFlatButton.h"
#include "controls/flat/ZuvexLabel.h"
#include "controls/flat/ZuvexSimpleSpeedButton.h"

void RegisterFlatControls() {
    Zuflatpanel::Register();
    Zuvexsimplespeedbutton::Register();
    Zuvexflatbutton::Register();
    Zuvexlabel::Register();
    Zuvexcaption::Register();
}
