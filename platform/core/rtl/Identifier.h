#pragma once
// Identifiers as form files and component names spell them: a letter or "_", then letters,
// digits and "_", ASCII only (whatever the process locale).
#include <string>

bool IsIdentStart(char c);
bool IsIdentChar(char c);
bool IsValidIdent(const std::string& text);
