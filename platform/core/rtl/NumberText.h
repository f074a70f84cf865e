#pragma once
// Reading numbers out of text the user typed.
#include <string>

// The C run-time's atof, reimplemented so that it does not depend on the process locale
// (the widget toolkit sets the C locale from the environment, and "1.5" must still read as
// 1.5 where the decimal separator is ","):
//  - leading white space (space, \t, \n, \v, \f, \r) is skipped;
//  - then an optional sign and decimal digits with an optional "." fraction and an optional
//    "e"/"E" exponent with optional sign; an "e" not followed by digits is not part of it;
//  - decimal numbers only, as the original platform's run-time reads them: "0x10" reads 0
//    (the "0" before the "x"), and "inf" or "nan" read 0 (no number);
//  - reading stops at the first character that does not fit; a text that does not begin
//    with a number gives 0. No error is ever reported: a magnitude too large gives
//    +-infinity, one too small 0 or a denormal.
double TextToFloat(const std::string& text);
