# Copies an exported FMU and a small C importer into a fresh folder outside the build tree,
# unpacks the FMU there and runs a one-day co-simulation with an empty LD_LIBRARY_PATH: the FMU
# must need nothing of the build. Variables: FMU, RUNNER, MODEL, GUID.
string(RANDOM LENGTH 12 suffix)
set(dir "/tmp/wendora-fmu-${suffix}")
file(REMOVE_RECURSE "${dir}")
file(MAKE_DIRECTORY "${dir}/fmu")
file(COPY "${FMU}" "${RUNNER}" DESTINATION "${dir}")
get_filename_component(fmuName "${FMU}" NAME)
get_filename_component(runnerName "${RUNNER}" NAME)
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${dir}/${fmuName}" WORKING_DIRECTORY "${dir}/fmu"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE_RECURSE "${dir}")
  message(FATAL_ERROR "Unpacking '${fmuName}' failed.")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LD_LIBRARY_PATH= "${dir}/${runnerName}" "${dir}/fmu" "${MODEL}" "${GUID}"
                WORKING_DIRECTORY "${dir}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output
                TIMEOUT 60)
message(STATUS "${output}")
set(table "${dir}/fmu/results/fmu_outputs.tsv")
set(lines 0)
if(EXISTS "${table}")
  file(STRINGS "${table}" records)
  list(LENGTH records lines)
endif()
file(REMOVE_RECURSE "${dir}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The FMU did not run from a fresh folder (exit code ${result}).")
endif()
# the caption and the hours 0 to 24
if(NOT lines EQUAL 26)
  message(FATAL_ERROR "The FMU's table holds ${lines} lines instead of 26.")
endif()
