#pragma once

#include <QTest>

template <typename Tests> int runTestClass(int argc, char* argv[])
{
    Tests tests;
    return QTest::qExec(&tests, argc, argv);
}

// Runs the test classes of one program one after the other; non-zero when
// any of them failed.
template <typename... Tests> int runTestClasses(int argc, char* argv[])
{
    int status = 0;
    ((status |= runTestClass<Tests>(argc, argv)), ...);
    return status;
}
