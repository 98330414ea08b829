// The calling convention of the functions that C# calls through platform
// invoke, and of the callbacks that it hands in. The C# run time calls with
// the platform's default convention, which on Windows is __stdcall (64-bit
// compilers accept the keyword and use their single convention); elsewhere
// there is only one convention to name.
#pragma once

#if defined(_WIN32)
#  define MORVI_STDCALL __stdcall
#else
#  define MORVI_STDCALL
#endif
