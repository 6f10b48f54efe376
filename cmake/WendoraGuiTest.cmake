# wendora_add_gui_test(<name> SOURCES <files...> [LIBRARIES <targets...>])
# A Qt Test executable (main from GUITEST_MAIN of GuiTest_Main.h) linked with the GUI test harness
# and registered with CTest under its name. The test prepares its own offscreen environment, so it
# runs from ctest or directly; WENDORA_SCREENSHOT_DIR names the folder of its screenshots.
function(wendora_add_gui_test name)
  cmake_parse_arguments(GUITEST "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${GUITEST_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON)
  target_link_libraries(${name} PRIVATE ${GUITEST_LIBRARIES} GuiTestHarness Qt5::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 120 LABELS gui)
endfunction()
