#pragma once
// Reading numbers out of text the user typed.
#include <string>

// The C run-time's atof, reimplemented so that it does not depend on the process locale
// (the widget toolkit sets the C locale from the environment, and "1.5" must still read as
// 1.5 where the decimal separator is ","):
//  - leading white space (space, \t, \n, \v, \f, \r) is skipped;
//  - then an optional sign and decimal digits with an optional "." fraction and an optional
//    "e"/"E" exponent with optional sign; an "e" not followed by digits is not part of it;
//  - like atof, "inf", "infinity" and "nan" in any case, and hexadecimal numbers such as
//    "0x1.8p3", are accepted (a delay typed as "inf" is then handled as non-finite);
//  - reading stops at the first character that does not fit; a text that does not begin
//    with a number gives 0. No error is ever reported: a magnitude too large gives
//    +-infinity, one too small 0 or a denormal.
double TextToFloat(const std::string& text);
