# kinlume_add_test(name source [GUI] [XVFB])
#   GUI:  links the windows library; runs on the offscreen platform.
#   XVFB: needs a real display server; runs under xvfb-run.
function(kinlume_add_test name source)
  cmake_parse_arguments(ARG "GUI;XVFB" "" "" ${ARGN})
  add_executable(${name} ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  if(ARG_GUI OR ARG_XVFB)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/shell/gui_test_support.h)
    target_link_libraries(${name} PRIVATE kinlume_ui Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE kinlume_readings Qt6::Test)
  endif()
  if(ARG_XVFB)
    add_test(NAME ${name}
             COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
               "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
               "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
               "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0")
endfunction()
