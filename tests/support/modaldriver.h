#pragma once

#include <QWidget>

#include <functional>

namespace lf::test {

// Answers the next modal window the way a user would: once a modal widget
// becomes active (a message box, a file dialog, a dialog under test), calls
// answer with it. Lets the real slots that open modal windows run end to end.
// When none comes within timeoutMs, the test function that called this fails
// (a modal window that still comes later in it is closed unanswered, so the
// test goes on instead of hanging).
void answerNextModal(const std::function<void(QWidget *)> &answer, int timeoutMs = 30000);

// Convenience answers.
void acceptNextModal();   // QDialog::accept / the default button
void rejectNextModal();   // QDialog::reject / Escape
// Presses the message-box button of that standard role (QMessageBox::Yes, ...).
void pressNextMessageBoxButton(int standardButton);

} // namespace lf::test
