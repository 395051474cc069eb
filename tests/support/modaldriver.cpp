#include "support/modaldriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace lf::test {

void answerNextModal(const std::function<void(QWidget *)> &answer, int timeoutMs)
{
    auto *timer = new QTimer(qApp);
    auto *clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, answer, timeoutMs] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            answer(modal);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
        }
    });
    timer->start();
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
