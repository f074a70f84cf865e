#pragma once
// Makes every class the program's form files name known to the form reader.
void RegisterProgramClasses();
