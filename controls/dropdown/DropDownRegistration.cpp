/*
 * Puts each of the five drop-down classes on the palette page by calling the Register() of its
 * unit in turn.
 */
#include "controls/dropdown/DropDownRegistration.h"

#include "controls/dropdown/ZuDatePicker.h"
#include "controls/dropdown/ZuFlatComboPanel.h"
#include "controls/dropdown/ZuvexFlatComboBox.h"
#include "controls/dropdown/ZuvexFlatComboCalendar.h"
#include "controls/dropdown/ZuvexFlatComboForm.h"

void RegisterDropDownControls() {
    Zuvexflatcomboform::Register();
    Zuflatcombopanel::Register();
    Zuvexflatcombobox::Register();
    Zuvexflatcombocalendar::Register();
    Zudatepicker::Register();
}
