#pragma once
// Builds a component tree from form-file text: components owned by the root, properties
// set in file order, events bound to the root's published methods, fields filled.
#include <string>

class TComponent;

// Reads the text into root (which the text's outer object describes). Throws EReadError
// naming the line and what is wrong; what was built so far stays owned by root.
void ReadComponentText(TComponent* root, const std::string& text);
