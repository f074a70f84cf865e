#pragma once
// Form files keep their English; the reader asks here for the user's language as it sets
// each text the user reads (captions, hints, texts, accessible names, the strings of item
// lists). A text is looked up in the forms' catalog domain under the context
// "<form class>.<component>.<property path>" ("<form class>.<property path>" for the form
// itself), e.g. "TSonvaraMainForm.RadioGroup1.Items.Strings", so that two equal English
// words in two places may differ in a language. scripts/update_po.py extracts by the same
// rule.
#include <string>

#include "platform/core/classes/FormText.h"

class TComponent;

// The catalog domain of form texts; nullptr (the default) keeps every form's English.
void SetFormTextDomain(const char* domain);
const char* FormTextDomain();

// Whether the property at path holds text for the user to read (item lists included).
bool IsFormTextProperty(const std::string& path);
// Whether text is one to translate: it has a letter (ASCII, or any character beyond) and is
// not the component's name (the caption a control gets by default).
bool IsTranslatableFormText(const std::string& text, const std::string& componentName);
std::string FormTextContext(const TComponent& root, const TComponent& component, const std::string& path);

// The property as the reader should set it: its text in the user's language, or itself.
TFormProperty TranslatedFormProperty(const TComponent& root, const TComponent& component, const TFormProperty& p);
