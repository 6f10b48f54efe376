// MTRGUI_EXPORT: marks the types and functions that the shared library MTRGUI exports.
#ifndef MTRGUI_ExportH
#define MTRGUI_ExportH

// The library is built with hidden visibility, so that its own copies of the foundation, climate
// and Qt extension libraries stay inside it (own message router, own unit table). Only what
// carries this mark is visible to the programs that load it.
#if defined(_WIN32)
#  if defined(MTRGUI_BUILD_LIBRARY)
#    define MTRGUI_EXPORT __declspec(dllexport)
#  else
#    define MTRGUI_EXPORT __declspec(dllimport)
#  endif
#else
#  define MTRGUI_EXPORT __attribute__((visibility("default")))
#endif

#endif // MTRGUI_ExportH
