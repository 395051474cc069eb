#pragma once

#include <QString>
#include <QtTest>

namespace lf::test {

// Points HOME and the XDG folders at a fresh temporary folder before the
// application object exists, so a test never reads or writes the user's own
// settings, key file or portraits. Returns the folder (kept until
// removeUserFolders()).
QString isolateUserFolders();

// Removes the temporary home with everything in it. Call once the test
// object and the application object are gone (their destructors may still
// write settings); LF_TEST_MAIN does.
void removeUserFolders();

// The isolated home folder of this test process.
QString testHome();

// Writes the application identity that places the settings store.
void setTestIdentity();

} // namespace lf::test

// Like QTEST_MAIN, but with the isolated folders and the program's identity;
// the temporary home is removed when the test ends.
#define LF_TEST_MAIN(TestObject)                                     \
    int main(int argc, char *argv[])                                 \
    {                                                                \
        lf::test::isolateUserFolders();                              \
        lf::test::setTestIdentity();                                 \
        int status = 0;                                              \
        {                                                            \
            QApplication app(argc, argv);                            \
            app.setAttribute(Qt::AA_Use96Dpi, true);                 \
            TestObject tc;                                           \
            QTEST_SET_MAIN_SOURCE_PATH                               \
            status = QTest::qExec(&tc, argc, argv);                  \
        }                                                            \
        lf::test::removeUserFolders();                               \
        return status;                                               \
    }
