# kinlume_add_test(<name> <source> [XVFB|DESKTOP|SCREEN_READER|WAYLAND] [PROGRAM] [LINKS <library>...] [ENVIRONMENT <VAR=value>...])
#   Builds <source> with Qt Test and registers it with CTest. It links the
#   given libraries, or kinlume_test_support (the whole program and the shared
#   test helpers) when none are given.
#   XVFB:    needs a real X display server; runs under xvfb-run.
#   DESKTOP: needs what a user's desktop gives: an X display with a window
#            manager, so that windows are activated and take the keyboard
#            focus (test_support/desktop-session.sh). For focus, default buttons
#            and the clipboard.
#   SCREEN_READER: the desktop with the accessibility bus (AT-SPI) started,
#            and Qt's accessibility on: for what screen readers are told.
#   WAYLAND: runs on Qt's Wayland platform, as the client of a headless
#            weston of its own (test_support/run_under_weston.sh).
#   Otherwise the test runs on Qt's offscreen platform.
#   PROGRAM: starts the real program, whose path it gets as KINLUME_EXECUTABLE.
function(kinlume_add_test name source)
  cmake_parse_arguments(ARG "XVFB;DESKTOP;SCREEN_READER;WAYLAND;PROGRAM" "" "LINKS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_LINKS)
    set(ARG_LINKS kinlume_test_support)
  endif()
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} Qt6::Test)
  if(ARG_PROGRAM)
    target_compile_definitions(${name} PRIVATE KINLUME_EXECUTABLE="$<TARGET_FILE:kinlume>")
    add_dependencies(${name} kinlume)
  endif()
  kinlume_register_test(${name} ${name} ${ARGN})
endfunction()

# kinlume_add_test_run(<name> <test> [ENVIRONMENT <VAR=value>...])
#   Runs an existing test's program once more, in other surroundings.
function(kinlume_add_test_run name test)
  kinlume_register_test(${name} ${test} ${ARGN})
endfunction()

function(kinlume_register_test name target)
  cmake_parse_arguments(ARG "XVFB;DESKTOP;SCREEN_READER;WAYLAND;PROGRAM" "" "LINKS;ENVIRONMENT" ${ARGN})
  if(ARG_SCREEN_READER)
    # On a desktop with the accessibility bus, which Qt reaches as it starts.
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/test_support/desktop-session.sh ${PROJECT_SOURCE_DIR}/test_support/accessibility-bus.sh
                     $<TARGET_FILE:${target}>)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=xcb" "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")
  elseif(ARG_DESKTOP)
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/test_support/desktop-session.sh $<TARGET_FILE:${target}>)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=xcb")
  elseif(ARG_XVFB)
    add_test(NAME ${name}
             COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${target}>)
  elseif(ARG_WAYLAND)
    add_test(NAME ${name} COMMAND bash ${PROJECT_SOURCE_DIR}/test_support/run_under_weston.sh $<TARGET_FILE:${target}>)
  else()
    add_test(NAME ${name} COMMAND ${target})
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  if(ARG_DESKTOP OR ARG_SCREEN_READER OR ARG_XVFB OR ARG_WAYLAND)
    kinlume_sanitizer_environment(${name} WHOLE_STACKS)
  else()
    kinlume_sanitizer_environment(${name})
  endif()
  if(ARG_ENVIRONMENT)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${ARG_ENVIRONMENT})
  endif()
endfunction()

# kinlume_sanitizer_environment(<test> [WHOLE_STACKS])
#   How the sanitizer build's checks run in <test> and the programs it
#   starts: leaks are looked for at exit, and those of the system's libraries
#   (cmake/lsan.supp) are set aside. WHOLE_STACKS is for tests on a real
#   display server, where Qt brings up the machine's graphics stack: the
#   stack of every allocation is recorded whole, since the usual quick walk
#   stops at the first library built without frame pointers (Mesa's among
#   them) and leaves nothing to match the leaks of a driver that was
#   unloaded before the report. It costs those tests several times their
#   time in the sanitizer build; tests on the offscreen platform never load
#   a graphics driver and keep the quick walk.
function(kinlume_sanitizer_environment name)
  cmake_parse_arguments(ARG "WHOLE_STACKS" "" "" ${ARGN})
  set(asan_options "detect_leaks=1:abort_on_error=1")
  if(ARG_WHOLE_STACKS)
    string(APPEND asan_options ":fast_unwind_on_malloc=0")
  endif()
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
               "ASAN_OPTIONS=${asan_options}"
               "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
               "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0")
endfunction()
