#pragma once

#include <QString>
#include <QtTest>

namespace lf::test {

// Points HOME and the XDG folders at a fresh temporary folder before the
// application object exists, so a test never reads or writes the user's own
// settings, key file or portraits. Returns the folder (kept for the process).
QString isolateUserFolders();

// The isolated home folder of this test process.
QString testHome();

// Writes the application identity that places the settings store.
void setTestIdentity();

} // namespace lf::test

// Like QTEST_MAIN, but with the isolated folders and the program's identity.
#define LF_TEST_MAIN(TestObject)                                     \
    int main(int argc, char *argv[])                                 \
    {                                                                \
        lf::test::isolateUserFolders();                              \
        lf::test::setTestIdentity();                                 \
        QApplication app(argc, argv);                                \
        app.setAttribute(Qt::AA_Use96Dpi, true);                     \
        TestObject tc;                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                   \
        return QTest::qExec(&tc, argc, argv);                        \
    }
