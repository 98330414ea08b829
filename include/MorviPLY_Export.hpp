// Export declarations of the PLY plug-in.
#pragma once

#if defined(_WIN32)
#  if defined(MORVIPLY_BUILDING)
#    define MORVIPLY_EXPORT __declspec(dllexport)
#  else
#    define MORVIPLY_EXPORT __declspec(dllimport)
#  endif
// Exception classes need no export on Windows: they are matched by name.
#  define MORVIPLY_EXCEPTION
#else
#  define MORVIPLY_EXPORT __attribute__((visibility("default")))
// The type information of an exception thrown out of the plug-in must be
// visible, or a caller cannot catch it by its class.
#  define MORVIPLY_EXCEPTION __attribute__((visibility("default")))
#endif
