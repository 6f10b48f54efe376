# Fails when the dynamic symbol table of LIBRARY holds a symbol of the namespaces ZUL, MTR or
# Ornex: such a symbol would bind a program's calls to the library's copy (or the other way round).
execute_process(COMMAND nm -DC --defined-only ${LIBRARY}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR symbols STREQUAL "")
  message(FATAL_ERROR "nm could not read ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(exported "")
foreach(line ${lines})
  # "<address> <kind> <name>"; the name may start with "typeinfo for ", "vtable for " and the like
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" name "${line}")
  string(REGEX REPLACE "^((typeinfo name|typeinfo|vtable|VTT|construction vtable|guard variable|(non-)?virtual thunk|covariant return thunk) (for|to) )+" "" name "${name}")
  if(name MATCHES "^(ZUL|MTR|Ornex)::")
    string(APPEND exported "  ${line}\n")
  endif()
endforeach()
if(NOT exported STREQUAL "")
  message(FATAL_ERROR "${LIBRARY} exports symbols of its static libraries:\n${exported}")
endif()
message(STATUS "no ZUL, MTR or Ornex symbol exported")
