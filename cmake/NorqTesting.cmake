# norq_add_test(NAME SOURCES file... LIBS lib... [ENV VAR=value...] [WRAPPER cmd...] [TIMEOUT s])
# One GoogleTest program run as one CTest test.
# For the tests that read norq-camctl's own lines: the tool speaks English in the C locale,
# whatever locale the suite itself runs in.
set(NORQ_TOOL_LOCALE "LANG=C.UTF-8" "LC_ALL=" "LC_MESSAGES=" "LANGUAGE=")

function(norq_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENV;WRAPPER" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(NORQ_SANITIZE)
    # For the few measurements the sanitizers' own memory and descriptors would falsify.
    target_compile_definitions(${name} PRIVATE NORQ_SANITIZED=1)
  endif()
  norq_add_test_run(${name} PROGRAM ${name} ENV ${T_ENV} WRAPPER ${T_WRAPPER} TIMEOUT ${T_TIMEOUT})
endfunction()

# norq_add_test_run(NAME PROGRAM program [ENV VAR=value...] [WRAPPER cmd...] [TIMEOUT s])
# One more CTest test of a test program, in an environment of its own.
function(norq_add_test_run name)
  cmake_parse_arguments(T "" "PROGRAM;TIMEOUT" "ENV;WRAPPER" ${ARGN})
  add_test(NAME ${name} COMMAND ${T_WRAPPER} $<TARGET_FILE:${T_PROGRAM}>)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  # A runtime folder of its own, so that no test reaches another's window (or a real one)
  # through the control socket.
  set(runtime ${CMAKE_CURRENT_BINARY_DIR}/runtime/${name})
  file(MAKE_DIRECTORY ${runtime})
  file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  # The window's ownership of the camera in that folder too: no test's window owns another's.
  set(env "TMPDIR=${CMAKE_CURRENT_BINARY_DIR}" "XDG_RUNTIME_DIR=${runtime}"
      "NORQ_OWNER_LOCK_FOLDER=${runtime}" ${T_ENV})
  if(NORQ_SANITIZE)
    # umockdev's preload library comes before the sanitizer runtime in the link order.
    list(APPEND env "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=1"
         "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${env}")
endfunction()
