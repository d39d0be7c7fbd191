#include "livegame.h"

#include "flight/form1.h"
#include "shell/background.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

LiveGame::LiveGame()
    : screens(std::make_unique<Screens>(ui, clock))
{}

LiveGame::~LiveGame()
{
    // Windows that the end of the program left on the screen go with the screens.
    screens.reset();
}

void LiveGame::then(const std::function<void()> &step)
{
    m_steps.append(step);
}

int LiveGame::run()
{
    QTimer::singleShot(10000, &m_context, [] { QCoreApplication::exit(3); });
    screens->Form5->show(); // its activation posts the hub's opening, which comes before the first step
    QTimer::singleShot(0, &m_context, [this] { runNext(); });
    return QApplication::exec();
}

void LiveGame::runNext()
{
    if (m_next >= m_steps.size()) {
        QCoreApplication::exit(2);
        return;
    }
    const std::function<void()> step = m_steps[m_next++];
    // Posted first: if the step opens a window, its loop delivers the next step.
    QTimer::singleShot(0, &m_context, [this] { runNext(); });
    step();
}

QWidget *LiveGame::innermost()
{
    return QApplication::activeModalWidget();
}

QString LiveGame::closeBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
        return QStringLiteral("<no box>");
    const QString text = box->text();
    click(box->button(QMessageBox::Ok));
    return text;
}

void LiveGame::click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void LiveGame::tick()
{
    clock.advanceSeconds(1);
    TForm1 *f = screens->Form1;
    f->guard([f] { f->Timer1Timer(); });
}

int *LiveGame::countCloses(QDialog *screen)
{
    auto counter = std::make_shared<int>(0);
    m_counters.append(counter);
    QObject::connect(screen, &QDialog::finished, &m_context, [counter] { ++*counter; });
    return counter.get();
}
