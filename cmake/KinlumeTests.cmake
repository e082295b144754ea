# kinlume_add_test(<name> <source> [XVFB|WAYLAND] [PROGRAM] [LINKS <library>...] [ENVIRONMENT <VAR=value>...])
#   Builds <source> with Qt Test and registers it with CTest. It links the
#   given libraries, or kinlume_testing (the whole program and the shared
#   test helpers) when none are given.
#   XVFB:    needs a real X display server; runs under xvfb-run.
#   WAYLAND: runs on Qt's Wayland platform, as the client of a headless
#            weston of its own (testing/run_under_weston.sh).
#   Otherwise the test runs on Qt's offscreen platform.
#   PROGRAM: starts the real program, whose path it gets as KINLUME_EXECUTABLE.
function(kinlume_add_test name source)
  cmake_parse_arguments(ARG "XVFB;WAYLAND;PROGRAM" "" "LINKS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_LINKS)
    set(ARG_LINKS kinlume_testing)
  endif()
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} Qt6::Test)
  if(ARG_PROGRAM)
    target_compile_definitions(${name} PRIVATE KINLUME_EXECUTABLE="$<TARGET_FILE:kinlume>")
    add_dependencies(${name} kinlume)
  endif()
  if(ARG_XVFB)
    add_test(NAME ${name}
             COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>)
  elseif(ARG_WAYLAND)
    add_test(NAME ${name} COMMAND bash ${PROJECT_SOURCE_DIR}/testing/run_under_weston.sh $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
               "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
               "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
               "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
               ${ARG_ENVIRONMENT})
endfunction()
