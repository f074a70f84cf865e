#pragma once
// The Win32 type names the OS requests are written with, so that calling code reads
// like the Win32 it stands in for.
#include <cstdint>

using BOOL = int;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using INT_PTR = std::intptr_t;
using HWND = void*;
// An integer rather than a pointer, so that "ShellExecuteA(...) > 32" compiles as written.
using HINSTANCE = std::intptr_t;
using LPCSTR = const char*;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
