# Exports the test FMU through the console solver and unpacks it where the drivers look for it.
# Variables: SOLVER, PROJECT, FMU, UNPACK_DIR, RESULT_ROOT, OUTPUT_DIR.
file(REMOVE "${FMU}")
file(REMOVE_RECURSE "${UNPACK_DIR}")
# the tables of earlier test runs: instances never replace a table that is there
file(REMOVE_RECURSE "${RESULT_ROOT}")
# the solver creates only the last level of its output directory
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
execute_process(COMMAND "${SOLVER}" "${PROJECT}" "--fmu-export=${FMU}" "--fmu-result-root=${RESULT_ROOT}"
                        "--output-dir=${OUTPUT_DIR}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS "${FMU}")
  message(FATAL_ERROR "FMU export failed (exit code ${result}), see ${OUTPUT_DIR}/log/screenlog.txt")
endif()
file(MAKE_DIRECTORY "${UNPACK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${FMU}" WORKING_DIRECTORY "${UNPACK_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Unpacking '${FMU}' failed.")
endif()
