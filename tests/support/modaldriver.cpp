#include "support/modaldriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace lf::test {

namespace {

// Polls for the next visible modal widget and answers it once. When none
// comes in time, the test function that armed it fails; a modal window that
// comes later in that same function is closed unanswered, so the code that
// opened it returns instead of waiting for a user until ctest's limit.
class ModalAnswer : public QObject
{
public:
    ModalAnswer(const std::function<void(QWidget *)> &answer, int timeoutMs)
        : QObject(qApp)
        , m_answer(answer)
        , m_timeoutMs(timeoutMs)
        , m_function(QTest::currentTestFunction())
        , m_dataTag(QTest::currentDataTag())
    {
        m_clock.start();
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswer::poll);
        m_timer.start();
    }

private:
    void finish()
    {
        m_timer.stop();
        deleteLater();
    }

    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (m_timedOut) {
            // Another test, or another row of the same one: not ours to close.
            if (m_function != QTest::currentTestFunction() || m_dataTag != QTest::currentDataTag()) {
                finish();
            } else if (modal && modal->isVisible()) {
                finish();
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
            return;
        }
        // The test that asked is over: its answer is nobody's now, and must
        // neither take the next test's window nor fail that test.
        if (!m_function.isNull()
            && (m_function != QTest::currentTestFunction() || m_dataTag != QTest::currentDataTag())) {
            finish();
            return;
        }
        if (modal && modal->isVisible()) {
            // The answer may spin the event loop (QTRY_*), which deletes
            // this object: it runs from a copy of its own.
            const std::function<void(QWidget *)> answer = std::move(m_answer);
            finish();
            answer(modal);
            return;
        }
        if (m_clock.elapsed() > m_timeoutMs) {
            m_timedOut = true;
            const QByteArray message = "no modal window appeared within " + QByteArray::number(m_timeoutMs / 1000.0)
                                       + " s of answerNextModal() in " + m_function;
            if (QTest::currentTestFunction())
                QTest::qFail(message.constData(), __FILE__, __LINE__);
            else
                qFatal("%s", message.constData());
        }
    }

    std::function<void(QWidget *)> m_answer;
    int m_timeoutMs;
    QByteArray m_function;
    QByteArray m_dataTag;
    QElapsedTimer m_clock;
    QTimer m_timer;
    bool m_timedOut = false;
};

} // namespace

void answerNextModal(const std::function<void(QWidget *)> &answer, int timeoutMs)
{
    new ModalAnswer(answer, timeoutMs);
}
void acceptNextModal()
{
    answerNextModal([](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->defaultButton())
            box->defaultButton()->click();
        else if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->accept();
    });
}

void rejectNextModal()
{
    answerNextModal([](QWidget *w) {
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
    });
}

void pressNextMessageBoxButton(int standardButton)
{
    answerNextModal([standardButton](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            if (QAbstractButton *b = box->button(QMessageBox::StandardButton(standardButton)))
                b->click();
        }
    });
}

} // namespace lf::test
