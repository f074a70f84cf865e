#pragma once
// Writes a component tree as form-file text: values equal to their stored default are
// left out, and properties without one are written when they are not 0 or false.
#include <string>

class TComponent;

std::string WriteComponentText(TComponent* root);
