#pragma once
// Makes the platform's own component classes known to the form reader.
void RegisterStandardClasses();
