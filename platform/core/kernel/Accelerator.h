#pragma once
// Accelerators: in a caption, '&' marks the next character ("&&" is a plain '&').
#include <string>

// Whether the caption's accelerator is this character, letters of either case alike.
bool IsAccel(unsigned charCode, const std::string& caption);
// The caption as it reads, without the marks.
std::string StripAccelChars(const std::string& caption);
// "Alt+S" for a caption whose accelerator is S; empty without one.
std::string AcceleratorText(const std::string& caption);
// A caption as a screen reader reads it: without the marks (when they show), each run of
// white space (the padding that breaks a wrapped caption) one space, none at the ends.
std::string ReadCaption(const std::string& caption, bool showAccelChar);
