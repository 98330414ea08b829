// Export declarations of the host library.
#pragma once

#if defined(_WIN32)
#  if defined(MORVICORE_BUILDING)
#    define MORVICORE_EXPORT __declspec(dllexport)
#  else
#    define MORVICORE_EXPORT __declspec(dllimport)
#  endif
#else
#  define MORVICORE_EXPORT __attribute__((visibility("default")))
#endif
