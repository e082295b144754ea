# Tests of how Kinlume holds up: memory over many rounds, random input,
# faults in its surroundings; and, with KINLUME_FUZZ, the libFuzzer targets.

if(KINLUME_BUILD_TESTS)
  kinlume_add_test(cycle_test shell/cycle_test.cpp GUI)
  kinlume_add_test(soak_test shell/soak_test.cpp GUI)
  # Starts the real program; the links and the clipboard need a real X server.
  kinlume_add_test(faults_test shell/faults_test.cpp XVFB)
  target_compile_definitions(faults_test PRIVATE KINLUME_EXECUTABLE="$<TARGET_FILE:kinlume>")
  add_dependencies(faults_test kinlume)
endif()

# libFuzzer targets, built with clang in a build folder of their own:
#   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DKINLUME_FUZZ=ON -DKINLUME_BUILD_TESTS=OFF
#   cmake --build build-fuzz --target startup_fuzz person_entry_fuzz
# scripts/test.sh does this and runs each for a bounded time.
if(KINLUME_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KINLUME_FUZZ needs clang++ (configure with -DCMAKE_CXX_COMPILER=clang++)")
  endif()
  # Everything the fuzzers reach is instrumented for coverage and checked by
  # AddressSanitizer and UndefinedBehaviorSanitizer.
  target_compile_options(kinlume_warnings INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                         -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(kinlume_warnings INTERFACE -fsanitize=address,undefined)

  # Only the code under test, so that the fuzzers build in a few seconds:
  # start-up's settings reader and the name box with its filter.
  add_library(kinlume_fuzz_support STATIC
    shell/startup.cpp
    shell/web_links.cpp
    shell/platform_services.cpp
    shell/widgets.cpp
    signs/person_entry.cpp
  )
  set_target_properties(kinlume_fuzz_support PROPERTIES AUTOMOC ON)
  target_include_directories(kinlume_fuzz_support PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(kinlume_fuzz_support PUBLIC kinlume_warnings Qt6::Widgets)

  foreach(fuzzer startup_fuzz:shell/startup_fuzz.cpp person_entry_fuzz:signs/person_entry_fuzz.cpp)
    string(REPLACE ":" ";" parts ${fuzzer})
    list(GET parts 0 name)
    list(GET parts 1 source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE kinlume_fuzz_support)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
