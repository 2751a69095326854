#pragma once

// A folder's QtTest classes are linked into one program, and each CTest entry
// runs one of them in a process of its own: here QTEST_MAIN and its kin give
// the class's main a name (its source file's) instead of defining main().
// Every test target that compiles QtTest sees this header before its own
// code (through its precompiled header, or by -include where it has none).

#include <QtTest/qtest.h>

namespace quenrowtest {
using MainFunction = int (*)(int argc, char *argv[]);
// Records MAIN under the base name of SOURCE without its extension; the
// program's main() runs the one its first argument names.
bool addMain(const char *source, MainFunction main);
} // namespace quenrowtest

#define QUENROW_TEST_ADD_MAIN                                                                  \
    [[maybe_unused]] static const bool quenrowTestMainAdded =                                  \
        quenrowtest::addMain(__FILE__, quenrowTestMain);

#undef QTEST_MAIN
#define QTEST_MAIN(TestObject)                                                                 \
    static int quenrowTestMain(int argc, char *argv[]) { QTEST_MAIN_IMPL(TestObject) }         \
    QUENROW_TEST_ADD_MAIN

#undef QTEST_GUILESS_MAIN
#define QTEST_GUILESS_MAIN(TestObject)                                                         \
    static int quenrowTestMain(int argc, char *argv[])                                         \
    {                                                                                          \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                                \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                     \
        QCoreApplication app(argc, argv);                                                      \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                               \
        TestObject tc;                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                             \
        return QTest::qExec(&tc, argc, argv);                                                  \
    }                                                                                          \
    QUENROW_TEST_ADD_MAIN

#undef QTEST_APPLESS_MAIN
#define QTEST_APPLESS_MAIN(TestObject)                                                         \
    static int quenrowTestMain(int argc, char *argv[])                                         \
    {                                                                                          \
        TESTLIB_SELFCOVERAGE_START(TestObject)                                                 \
        TestObject tc;                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                             \
        return QTest::qExec(&tc, argc, argv);                                                  \
    }                                                                                          \
    QUENROW_TEST_ADD_MAIN
