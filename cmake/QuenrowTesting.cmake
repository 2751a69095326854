include(QuenrowDirectories)

# Every test runs in an environment of its own: offscreen Qt, UTC, UTF-8, a
# private HOME with its XDG folders, its own data root and a folder of its
# home standing for the volumes (nothing at a real volume's root is looked at
# or removed), every outside endpoint on loopback, and no compiled Python
# modules written beside the scripts. Its temporary and
# runtime folders, where sockets are made, lie in a private folder under
# /tmp that cmake/privatetmp.sh makes for the run and removes after it: below
# the build tree a socket's path could pass the 107 bytes a Unix socket
# takes. Widget tests save their screenshots under build/test-shots/<test>.
function(quenrow_test_environment test)
  set(home ${CMAKE_BINARY_DIR}/testhome/${test})
  file(MAKE_DIRECTORY ${home}/log ${home}/config ${home}/data ${home}/cache)
  set(env
    QT_QPA_PLATFORM=offscreen
    TZ=UTC
    LANG=C.UTF-8
    LC_ALL=C.UTF-8
    HOME=${home}
    XDG_CONFIG_HOME=${home}/config
    XDG_DATA_HOME=${home}/data
    XDG_CACHE_HOME=${home}/cache
    no_proxy=127.0.0.1,localhost
    QUENROW_LOG_DIR=${home}/log
    QUENROW_DATA_ROOT=${home}/data
    QUENROW_VOLUMES=${home}/volume
    QUENROW_ANALYTICS_URL=http://127.0.0.1:9/analytics
    QUENROW_REACHABILITY_URL=http://127.0.0.1:9/reachability
    QUENROW_UPDATE_URL=http://127.0.0.1:9/update
    QUENROW_CONFIG_URL=http://127.0.0.1:9/config
    QUENROW_ONLINE_CONFIG_URL=http://127.0.0.1:9/onlineconfig
    QUENROW_HOMEPAGE_URL=http://127.0.0.1:9/home
    QUENROW_LINE_PICTURE_URL=http://127.0.0.1:9
    QUENROW_FFMPEG=ffmpeg
    QUENROW_RUBBISH=${QUENROW_BIN_DIR}/rubbish
    QUENROW_BIN_DIR=${QUENROW_BIN_DIR}
    QUENROW_TEST_HOME=${home}
    QUENROW_SHOTS_DIR=${CMAKE_BINARY_DIR}/test-shots/${test}
    QUENROW_REALDATA=${CMAKE_SOURCE_DIR}/tests/data/real
    USBMUXD_SOCKET_ADDRESS=UNIX:${home}/no-usbmuxd
    PYTHONDONTWRITEBYTECODE=1
    ${QUENROW_SANITIZER_ENVIRONMENT})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
endfunction()

# quenrow_test_backup_helper(TEST...): the tests that run the stand-in backup
# program find it at one path named from their start (QUENROW_BACKUP_HELPER,
# in the test's home; useFakeBackupHelper() writes it). A variable added to
# the environment while other threads of the test run can crash them: glibc
# then moves the environment beneath a getenv() of theirs, as libdbus makes
# when the keep-awake call or the network check connects to the system bus.
function(quenrow_test_backup_helper)
  foreach(test IN LISTS ARGN)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
      QUENROW_BACKUP_HELPER=${CMAKE_BINARY_DIR}/testhome/${test}/backup-helper.sh)
  endforeach()
endfunction()

# quenrow_add_command_test(NAME COMMAND [ARGUMENT]...): a CTest entry that
# runs COMMAND (a program target's name stands for its file, as in
# add_test) in the tests' environment above. Every test is added through
# it; quenrow_add_test_program_check() fails the configuration on one that
# is not.
function(quenrow_add_command_test name command)
  if(TARGET ${command})
    set(command $<TARGET_FILE:${command}>)
  endif()
  add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/cmake/privatetmp.sh ${command} ${ARGN})
  quenrow_test_environment(${name})
  set_property(GLOBAL APPEND PROPERTY QUENROW_ENVIRONED_TESTS ${name})
endfunction()

# quenrow_add_test(NAME SOURCES a.cpp ... LIBS x y ... [THREADS]): one CTest
# entry. THREADS labels a test that exercises threads ("threads", as
# set_tests_properties(NAME PROPERTIES LABELS threads) does): `make
# test-tsan` runs those.
#
# A QtTest class (its source ends in QTEST_MAIN or its kin) is linked with
# the others of its folder into one program, tests_<folder>, which its CTest
# entry runs with the source's name (`tests_app_views calendarview_test`);
# linking the application's libraries once per folder instead of once per
# test saves most of the tests' link time. NAME is then the object library
# of its sources (target_compile_definitions, target_link_libraries and
# add_dependencies on it work as on a program, except that an object library
# added with target_link_libraries brings only its usage requirements: give
# those in LIBS), and its target property
# QUENROW_TEST_COMMAND holds the command that runs it. A test labelled
# threads keeps a program of its own: ThreadSanitizer builds only those; so
# does a test that links an object library (its start-up code would run in
# every class of the program).
# Other tests (GoogleTest, an own main()) are programs of their own.
function(quenrow_add_test name)
  cmake_parse_arguments(ARG "THREADS" "" "SOURCES;LIBS" ${ARGN})
  set(registered OFF)
  foreach(source IN LISTS ARG_SOURCES)
    if(source MATCHES "\\.cpp$")
      file(STRINGS ${source} mains REGEX "^QTEST_(GUILESS_|APPLESS_)?MAIN\\(")
      if(mains)
        set(registered ON)
        get_filename_component(stem ${source} NAME_WE)
      endif()
    endif()
  endforeach()

  # An object library's objects are linked whole, start-up functions and
  # all: they would run in every class of the folder's program.
  set(whole OFF)
  foreach(lib IN LISTS ARG_LIBS)
    if(TARGET ${lib})
      get_target_property(lib_type ${lib} TYPE)
      if(lib_type STREQUAL "OBJECT_LIBRARY")
        set(whole ON)
      endif()
    endif()
  endforeach()

  if(registered AND NOT ARG_THREADS AND NOT whole)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" program ${folder})
    if(NOT TARGET ${program})
      add_executable(${program})
      target_link_libraries(${program} PRIVATE testsupport_program)
      quenrow_warnings(${program})
    endif()
    add_library(${name} OBJECT ${ARG_SOURCES})
    # The libraries go to the program too: an object library's own links
    # would not bring the objects of the object libraries among them.
    target_link_libraries(${program} PRIVATE ${name} ${ARG_LIBS})
    set(command ${program} ${stem})
    set_property(GLOBAL APPEND PROPERTY QUENROW_TEST_PROGRAMS ${program})
    set_property(GLOBAL APPEND PROPERTY QUENROW_TEST_OBJECTS_${program} "$<TARGET_OBJECTS:${name}>")
  else()
    add_executable(${name} ${ARG_SOURCES})
    if(registered)
      target_link_libraries(${name} PRIVATE testsupport_program)
    endif()
    set(command ${name})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  quenrow_warnings(${name})
  set_target_properties(${name} PROPERTIES QUENROW_TEST_COMMAND "${command}"
    QUENROW_TEST_PROGRAM ${registered})
  quenrow_add_command_test(${name} ${command})
  if(ARG_THREADS)
    set_tests_properties(${name} PROPERTIES LABELS threads)
  endif()
endfunction()

# After every test: a test that fails when two sources of one test program
# define a name differently (cmake/testprogramnames.py); and the
# configuration fails on a test added without quenrow_add_command_test(),
# which would run outside the tests' environment.
function(quenrow_add_test_program_check)
  get_property(programs GLOBAL PROPERTY QUENROW_TEST_PROGRAMS)
  list(REMOVE_DUPLICATES programs)
  set(content)
  foreach(program IN LISTS programs)
    get_property(objects GLOBAL PROPERTY QUENROW_TEST_OBJECTS_${program})
    string(APPEND content "${program};${objects}\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/testprograms.txt CONTENT "${content}")
  quenrow_add_command_test(test_program_names
    python3 ${CMAKE_SOURCE_DIR}/cmake/testprogramnames.py ${CMAKE_BINARY_DIR}/testprograms.txt)

  quenrow_directory_property_below(${CMAKE_SOURCE_DIR} TESTS tests)
  get_property(environed GLOBAL PROPERTY QUENROW_ENVIRONED_TESTS)
  foreach(test IN LISTS tests)
    if(NOT test IN_LIST environed)
      message(FATAL_ERROR "The test ${test} was added with add_test(): add it with quenrow_add_test() or "
        "quenrow_add_command_test() (cmake/QuenrowTesting.cmake), which run it in the tests' environment.")
    endif()
  endforeach()
endfunction()
