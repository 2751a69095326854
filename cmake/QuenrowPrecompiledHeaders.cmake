# Precompiled headers: the standard library's, Qt's and GoogleTest's headers
# are parsed once per kind of target, not once per source file. At the end
# of the configure step, when all links are known, every target of ours is
# sorted by what it compiles against (the Qt modules and GoogleTest its links
# bring, and -fPIC for libraries or -fPIE for programs: GCC takes a header
# only where those match) and reuses the header of a small target made for
# that kind. Qt's headers go only to targets that use Qt (its keyword macros
# would reach plain C++ code). QUENROW_PCH=OFF turns them off.
include(QuenrowDirectories)

option(QUENROW_PCH "Reuse precompiled standard, Qt and GoogleTest headers across targets" ON)

# Only what most sources include anyway: GCC instantiates the templates a
# header's inline code uses in every source that loads the header, used or
# not, so each further header costs every source (the item views' and
# QSet's most), and a longer list made the build slower.
set(QUENROW_PCH_STD
  <algorithm> <atomic> <functional> <map> <memory> <mutex> <string> <vector>)
set(QUENROW_PCH_Core
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QVector>
  <QtCore/QVariant> <QtCore/QHash> <QtCore/QMap> <QtCore/QDir> <QtCore/QFile>
  <QtCore/QFileInfo> <QtCore/QDateTime> <QtCore/QTimer> <QtCore/QPointer>
  <QtCore/QScopedPointer> <QtCore/QCoreApplication>)
set(QUENROW_PCH_Gui <QtGui/QPixmap> <QtGui/QPainter> <QtGui/QColor> <QtGui/QIcon>)
set(QUENROW_PCH_Widgets
  <QtWidgets/QWidget> <QtWidgets/QBoxLayout> <QtWidgets/QLabel> <QtWidgets/QPushButton>)
set(QUENROW_PCH_Test <QtTest/QtTest> <QtTest/QSignalSpy>)
set(QUENROW_PCH_TestProgram ${CMAKE_SOURCE_DIR}/tests/support/testprogram.h)
set(QUENROW_PCH_GTest <gtest/gtest.h>)
set(QUENROW_PCH_GMock <gmock/gmock.h>)

# Targets whose sanitizer flags are not everyone's (the image renderer has
# none, the copy proxy's race test ThreadSanitizer's): GCC would refuse the
# header, and -Winvalid-pch makes that an error.
set(QUENROW_PCH_SKIP quenrow-render-image export_copyproxy_tsan)

# The Qt modules and GoogleTest whose compile definitions and include
# folders reach TARGET (what its links pass on, $<LINK_ONLY:> excepted),
# appended to the list named by OUT. _quenrow_pch_seen guards against
# cycles.
function(_quenrow_pch_kinds target property out)
  set(kinds ${${out}})
  get_target_property(links ${target} ${property})
  if(NOT links)
    set(links)
  endif()
  foreach(link IN LISTS links)
    if(link MATCHES "^\\$<LINK_ONLY:" OR link IN_LIST _quenrow_pch_seen)
      continue()
    endif()
    list(APPEND _quenrow_pch_seen ${link})
    if(link MATCHES "^Qt5::([A-Za-z]+)$")
      list(APPEND kinds Qt${CMAKE_MATCH_1})
      # A module found only in a subfolder: its target (whose links name the
      # modules it brings) is made here too.
      if(NOT TARGET ${link})
        find_package(Qt5${CMAKE_MATCH_1} QUIET)
      endif()
    elseif(link MATCHES "^GTest::(gtest|gtest_main|GTest|Main)$")
      list(APPEND kinds GTest)
    elseif(link MATCHES "^GTest::(gmock|gmock_main)$")
      list(APPEND kinds GTest GMock)
    endif()
    if(TARGET ${link})
      _quenrow_pch_kinds(${link} INTERFACE_LINK_LIBRARIES kinds)
    endif()
  endforeach()
  set(_quenrow_pch_seen ${_quenrow_pch_seen} PARENT_SCOPE)
  list(REMOVE_DUPLICATES kinds)
  list(SORT kinds)
  set(${out} ${kinds} PARENT_SCOPE)
endfunction()

# The target that makes the header for KINDS in FORM (lib or exe, with
# "_test" for the code under tests/, which compiles with its own options),
# made on first use; its name in OUT.
function(_quenrow_pch_producer form kinds out)
  string(REPLACE ";" "_" key "${form};${kinds}")
  set(producer quenrow_pch_${key})
  if(NOT TARGET ${producer})
    set(dir ${CMAKE_BINARY_DIR}/pch)
    if(form MATCHES "^exe")
      file(CONFIGURE OUTPUT ${dir}/${key}.cpp CONTENT "int main() { return 0; }\n")
      add_executable(${producer} ${dir}/${key}.cpp)
    else()
      file(CONFIGURE OUTPUT ${dir}/${key}.cpp CONTENT "int quenrow_pch_${key}() { return 0; }\n")
      add_library(${producer} OBJECT ${dir}/${key}.cpp)
    endif()
    set_target_properties(${producer} PROPERTIES EXCLUDE_FROM_ALL ON)
    if(form MATCHES "_test$")
      get_property(options GLOBAL PROPERTY QUENROW_TEST_COMPILE_OPTIONS)
      target_compile_options(${producer} PRIVATE ${options})
    endif()
    set(headers ${QUENROW_PCH_STD})
    foreach(kind IN LISTS kinds)
      if(kind MATCHES "^Qt(.*)$")
        target_link_libraries(${producer} PRIVATE Qt5::${CMAKE_MATCH_1})
        list(APPEND headers ${QUENROW_PCH_${CMAKE_MATCH_1}})
      elseif(kind STREQUAL "GTest")
        target_link_libraries(${producer} PRIVATE GTest::gtest)
        list(APPEND headers ${QUENROW_PCH_GTest})
      elseif(kind STREQUAL "GMock")
        target_link_libraries(${producer} PRIVATE GTest::gmock)
        list(APPEND headers ${QUENROW_PCH_GMock})
      endif()
    endforeach()
    # The test programs' QTEST_MAIN (tests/support/testprogram.h).
    if(form MATCHES "_test$" AND "QtTest" IN_LIST kinds)
      list(APPEND headers ${QUENROW_PCH_TestProgram})
    endif()
    target_precompile_headers(${producer} PRIVATE ${headers})
  endif()
  set(${out} ${producer} PARENT_SCOPE)
endfunction()

# Whether a header among TARGET's SOURCES declares a class for moc; in OUT.
function(_quenrow_pch_moc_headers target sources out)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.(h|hpp)$")
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      if(EXISTS ${source})
        file(STRINGS ${source} found REGEX "Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
        if(found)
          set(${out} ON PARENT_SCOPE)
          return()
        endif()
      endif()
    endif()
  endforeach()
  set(${out} OFF PARENT_SCOPE)
endfunction()

# Called once, after every add_subdirectory().
function(quenrow_precompile_headers)
  quenrow_directory_property_below(${CMAKE_SOURCE_DIR} BUILDSYSTEM_TARGETS targets)
  foreach(target IN LISTS targets)
    if(NOT QUENROW_PCH OR target IN_LIST QUENROW_PCH_SKIP)
      # What a test program's precompiled header would have brought.
      get_target_property(program ${target} QUENROW_TEST_PROGRAM)
      if(program)
        target_compile_options(${target} PRIVATE -include ${QUENROW_PCH_TestProgram})
      endif()
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    if(NOT sources MATCHES "\\.cpp")
      continue()
    endif()
    set(_quenrow_pch_seen)
    set(kinds)
    _quenrow_pch_kinds(${target} LINK_LIBRARIES kinds)
    # A header is made with the definitions of the Qt modules whose headers
    # it holds (and QtNetwork's, which QtTest's read): a target may define
    # more, never fewer.
    set(kept)
    foreach(kind IN LISTS kinds)
      if(kind MATCHES "^(QtCore|QtGui|QtWidgets|QtTest|GTest|GMock)$"
         OR (kind STREQUAL "QtNetwork" AND "QtTest" IN_LIST kinds))
        list(APPEND kept ${kind})
      endif()
    endforeach()
    set(kinds ${kept})
    # Qt's own -fPIC reaches whatever uses it, programs too: one header
    # serves both forms there.
    if(type STREQUAL "EXECUTABLE" AND NOT "QtCore" IN_LIST kinds)
      set(form exe)
    else()
      set(form lib)
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(source_dir MATCHES "^${CMAKE_SOURCE_DIR}/tests(/|$)")
      string(APPEND form _test)
    endif()
    _quenrow_pch_producer(${form} "${kinds}" producer)
    target_precompile_headers(${target} REUSE_FROM ${producer})
    # Qt's generated tables (qmlcachegen's compiled documents, rcc's data)
    # include one small header each: the precompiled one would cost them
    # many times their own compile.
    foreach(source IN LISTS sources)
      get_source_file_property(generated ${source} TARGET_DIRECTORY ${target} GENERATED)
      if(generated AND source MATCHES "\\.cpp$")
        set_source_files_properties(${source} TARGET_DIRECTORY ${target}
          PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
    # The moc file of a program or a test is empty where none of its listed
    # headers declares a Qt class (its sources include their own moc
    # output): loading the header would cost far more than compiling it.
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc AND (type STREQUAL "EXECUTABLE" OR form MATCHES "_test$"))
      _quenrow_pch_moc_headers(${target} "${sources}" mocked)
      if(NOT mocked)
        get_target_property(binary_dir ${target} BINARY_DIR)
        set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
          TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endif()
  endforeach()
endfunction()
