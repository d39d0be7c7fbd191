// The help screen: its five pages word for word, the page and caret kept between openings, and boxes that
// cannot be edited.
#include "help/about.h"
#include "help/helpscreen.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/controls.h"

#include <QTabBar>
#include <QTest>
#include <QTextBlock>

namespace {
// One expected line of a help page. Page and line together address an entry of that page's box as
// memoLines splits it, and text is its exact content, compared with trailing blanks included.
struct ExpectedLine
{
    int page; // 1 to 5, in tab order
    int line; // 1-based
    const char *text;
};

// The fixed lines of every page as the player must read them, trailing blanks included. The contact block
// (lines 9 to 11 of "Вопросы") and the closing line of the last page are the team's own and checked apart.
// clang-format off
const ExpectedLine expectedLines[] = {
    {1, 1, "Игра начинается с того, что вы пилот и у вас есть самолет, какое-то количество денег и топливо."},
    {1, 2, "Вы можете устроится на работу в авиакомпанию (кнопка \"Работа\"). При этом все топливо оплачивает "},
    {1, 3, "авиакомпания. "},
    {1, 4, "Вам дается рейс, который Вам надо выполнить. При этом у Вас стабильный зароботок."},
    {1, 5, "Но есть и недостатки. Независимо от сложности маршрута Вы зарабатываете одинаковое количество денег."},
    {1, 6, "Вы можете работать самостаятельно (кнопка \"Выбор маршрута\"), при этом Вы сами, на свои дениьги покупаете "},
    {1, 7, "необходимое количество топлива."},
    {1, 8, "Итак, Вы выбрали маршрут. Теперь нужно топливо. Значение \"Топливо (л)\" показывает сколько у Вас топлива. "},
    {1, 9, "Скажу сразу чтобы выполнить рейс до Перми нужно примерно 3000 литров. Теперь можно прикинуть сколько "},
    {1, 10, "нужно "},
    {1, 11, "топлива чтобы без проблем долететь до нужного пункта назначения."},
    {1, 12, "Нажмите кнопку \"Закупка топлива\" и купите нужное количество топлива."},
    {1, 13, "Теперь все готово и можете нажимать кнопку \"Полет\"."},
    {1, 14, ""},
    {2, 1, "1. Подготовка к полету"},
    {2, 2, "Нажмите кнопку \"Play\" для начала игры. Кнопка \"Pause\" используется для паузы."},
    {2, 3, "Сначала необходимо заправиться. Нажмите для этого кнопку \"Заправка\"."},
    {2, 4, "Затем укажите высоту и скорость полета. Чтобы взлететь высота должна быть 300 метров, а скорость 300 км/час."},
    {2, 5, "Если сообщение диспетчера будет \"Взлет разрешен\" нажимаете кнопку \"Включить\"."},
    {2, 6, "2. Взлет "},
    {2, 7, "Мощность двигателя (поле \"Мощность\") будет увеличиваться, а также будет увеличиваться высота и скорость "},
    {2, 8, "полета."},
    {2, 9, "3. Продолжение полета."},
    {2, 10, "Когда Вы достигните высоты 300 метров (поле \"Высота\"), увеличьте скорость до 900 км/час. По своему "},
    {2, 11, "усмотрению "},
    {2, 12, "Вы можете увеличить высоту. Но будьте осторожны, когда расстояние до аэропорта будет например 1000 км, а "},
    {2, 13, "высота 2000 метров при включенном двигателе Вы можете пропустить аэропорт. "},
    {2, 14, "Для надежности можете включить автопилот. Но обязательно следите за состоянием приборов."},
    {2, 15, "4. Промежуточная посадка"},
    {2, 16, "Когда вы совершаете полеты на большие расстояния, то возможно Вам не хватит топлива. Чтобы сделать "},
    {2, 17, "дозаправку, можно сделать промежуточную посадку. Проделывайте все обычние действия, что и при обычной "},
    {2, 18, "посадке. "},
    {2, 19, "5. Сообщения диспетчера"},
    {2, 20, "Диспетчер постоянно информирует пилота о ближайших самолетах и дает рекомендации как избежать"},
    {2, 21, "столкновений."},
    {2, 22, "6. Заход на посадку."},
    {2, 23, "Когда Вы находитесь от аэропорта например в 2000 км, можно заходить на посадку."},
    {2, 24, "Отключите автопилот. Укажите высоту 10 м, а скорость 200 км/ч. Если Вы удачно посадили самолет, будет"},
    {2, 25, "сообщение \"Вы благополучно достигли аэропорта!\". Если будет сообщение \"Вы пропустили аэропорт\", это значит"},
    {2, 26, "что Вы на слишком большой высоте."},
    {2, 27, "Необходимо сделать повторную посадку."},
    {2, 28, "7. Повторная посадка."},
    {2, 29, "Нажмите кнопку \"Повтор\". Самолет окажется в 500 км от аэропорта. Постарайтесь снизится до 10 метров. Следите"},
    {2, 30, "за топливом!"},
    {2, 31, "Нажмите кнопку \"Выход\"."},
    {3, 1, "После полета Вам будет выплаченны деньги за выполненный рейс. Теперь Вы можете купить другой самолет или "},
    {3, 2, "изменить маршрут."},
    {3, 3, "Не забудьте закупить топливо. "},
    {3, 4, ""},
    {4, 1, "1) Вопрос: У меня высота полета 3000 метров, а до аэропорта осталось 300 километров. У меня мало топлива,"},
    {4, 2, "поэтому на повторную посадку не хватит. Что мне делать?"},
    {4, 3, "     Ответ: Нажмите кнопку \"Выключить\". Будет заглушен двигатель. Высота будет падать, а расстояние не будет"},
    {4, 4, "уменьшаться. Опуститесь до нужной высоты и включите двигатель. Во времы этого маневра топливо"},
    {4, 5, "расходоваться не будет."},
    {4, 6, "2) Вопрос: Слишком далеко до аэропорта, а топлива вообще нет."},
    {4, 7, "     Ответ: Тут уже ничего не сделать!"},
    {4, 8, ""},
    {4, 12, "Разработчики Skyvorn"},
    {4, 13, ""},
    {5, 1, "1. Добавлены международные маршруты."},
    {5, 2, "2. Добавлены промежуточные посадки."},
    {5, 3, "3. Возможность сохранять и загружать игру."},
    {5, 4, "4. Добавлена карта, которая показывает выполнение маршрута"},
    {5, 5, "!5. Исправлены ошибки прошлых версий."},
    {5, 6, ""},
};
// clang-format on

const char *const expectedCaptions[] = {"Начало игры", "Полет", "После полета", "Вопросы", "Новое в версии 1.091"};
const int expectedLineCounts[] = {14, 31, 4, 13, 7};

// Maps a page number to its box by indexing a local array with page - 1, so only pages 1 to 5 are
// valid.
QPlainTextEdit *memoOfPage(TForm12 *help, int page)
{
    QPlainTextEdit *const memos[] = {help->Memo1, help->Memo2, help->Memo3, help->Memo4, help->Memo5};
    return memos[page - 1];
}

// Opens the help screen the way the player does: "О программе" on the hub, then "Help".
bool openHelp(GameFixture &game)
{
    TForm2 *about = game.s().Form2;
    // The about screen is shown only when it is not already on screen, so a second call, after the
    // help screen was closed, reuses the about screen that is still open.
    if (!about->isVisible())
        about->showModal();
    QTest::mouseClick(about->Button2, Qt::LeftButton);
    // Returns whether the Help click brought up the help screen, so callers wrap the call in
    // QVERIFY.
    return game.s().Form12->isVisible();
}

void clickTab(QTabWidget *pages, int index)
{
    QTabBar *bar = pages->tabBar();
    // Clicks the middle of the tab's own rectangle, so the page changes through the tab bar's
    // mouse handling as a player's click would, not by setting the index.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}
} // namespace

class TestHelpScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixedLines_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        // One data row per table entry, named by page and line, so a failure points straight at
        // the wrong line.
        for (const ExpectedLine &e : expectedLines)
            QTest::addRow("page %d line %d", e.page, e.line) << e.page << e.line << QString::fromUtf8(e.text);
    }
    void fixedLines()
    {
        QFETCH(int, page);
        QFETCH(int, line);
        QFETCH(QString, text);
        // The help screen is never opened here: the boxes already hold their text once the fixture
        // has built the screens.
        GameFixture game;
        const QStringList lines = memoLines(memoOfPage(game.s().Form12, page));
        // Checked before at(), so a short page fails with its line count instead of an
        // out-of-range access.
        QVERIFY2(line <= lines.size(), qPrintable(QStringLiteral("the page has %1 lines").arg(lines.size())));
        QCOMPARE(lines.at(line - 1), text);
    }

    // The tabs come in their order with their captions, each page has exactly its lines, the first page is
    // selected at start, and the team's own lines say where to write and where the site is.
    void pagesAndOwnLines()
    {
        GameFixture game;
        TForm12 *help = game.s().Form12;
        QCOMPARE(help->PageControl1->count(), 5);
        for (int page = 1; page <= 5; ++page) {
            QCOMPARE(help->PageControl1->tabText(page - 1), QString::fromUtf8(expectedCaptions[page - 1]));
            // Each tab's page must be the widget that directly holds that page's box.
            QCOMPARE(help->PageControl1->widget(page - 1), memoOfPage(help, page)->parentWidget());
            QCOMPARE(memoLines(memoOfPage(help, page)).size(), expectedLineCounts[page - 1]);
        }
        // Index 0, the first page, is selected before the screen is ever opened.
        QCOMPARE(help->PageControl1->currentIndex(), 0);

        const QStringList questions = memoLines(help->Memo4);
        for (int line = 9; line <= 11; ++line) {
            QVERIFY2(questions.at(line - 1).contains(QStringLiteral("skyvorn.example.org")),
                     qPrintable(questions.at(line - 1)));
        }
        QVERIFY(questions.at(8).contains(QStringLiteral("@skyvorn.example.org")));
        QVERIFY(memoLines(help->Memo5).at(6).contains(QStringLiteral("https://skyvorn.example.org")));
    }

    // The boxes have no scroll bars: the player reaches the end of the page "Полет" by moving the caret down,
    // and the box keeps the caret's line in view.
    void endOfPageReachedWithTheCaret()
    {
        GameFixture game;
        QVERIFY(openHelp(game));
        TForm12 *help = game.s().Form12;
        clickTab(help->PageControl1, 1);
        QCOMPARE(help->PageControl1->currentIndex(), 1);
        QPlainTextEdit *memo = help->Memo2;
        // With the scroll bar always off, moving the caret is the only way down the page.
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->textCursor().blockNumber(), 0);

        // 120 presses are more than the page's 31 lines need, so the caret stays pinned at the
        // last block, number 30 counting from 0.
        for (int i = 0; i < 120; ++i)
            QTest::keyClick(memo, Qt::Key_Down);
        QCOMPARE(memo->textCursor().blockNumber(), 30);
        QCOMPARE(memo->textCursor().block().text(), QStringLiteral("Нажмите кнопку \"Выход\"."));
        // The caret's rectangle lying inside the viewport shows that the box scrolled itself to
        // follow the caret.
        QVERIFY(memo->viewport()->rect().contains(memo->cursorRect()));
    }

    // Reopening shows the help screen as it was left: the page last viewed and each box's caret.
    void reopeningKeepsPageAndCaret()
    {
        GameFixture game;
        QVERIFY(openHelp(game));
        TForm12 *help = game.s().Form12;
        clickTab(help->PageControl1, 1);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(help->Memo2, Qt::Key_Down);
        const int caret = help->Memo2->textCursor().position();
        // A caret past 0 gives the later comparison meaning, since a box that was reset would also
        // sit at 0.
        QVERIFY(caret > 0);
        // The test leaves on the fourth page, index 3, so reopening can show whether the last page
        // viewed is kept.
        clickTab(help->PageControl1, 3);
        QCOMPARE(help->PageControl1->tabText(help->PageControl1->currentIndex()),
                 QString::fromUtf8(expectedCaptions[3]));

        // Button1 hides the help screen while the about screen stays visible, so openHelp only has
        // to click Help again.
        QTest::mouseClick(help->Button1, Qt::LeftButton);
        QVERIFY(!help->isVisible());
        QVERIFY(openHelp(game));
        // Both the page and the second box's caret must come back unchanged, although the second
        // page is not the current one.
        QCOMPARE(help->PageControl1->currentIndex(), 3);
        QCOMPARE(help->Memo2->textCursor().position(), caret);
    }

    // Typing, deleting, pasting and cutting change no box.
    void boxesAreReadOnly()
    {
        GameFixture game;
        QVERIFY(openHelp(game));
        TForm12 *help = game.s().Form12;
        for (int page = 1; page <= 5; ++page) {
            clickTab(help->PageControl1, page - 1);
            QPlainTextEdit *memo = memoOfPage(help, page);
            const QStringList before = memoLines(memo);
            memo->setFocus();
            // The caret is moved off the start first, so typed text would land inside a line.
            QTest::keyClick(memo, Qt::Key_Right);
            QTest::keyClicks(memo, "Play 42");
            // A key with no key code but a Cyrillic letter as its text, so input that arrives only
            // as text is refused too.
            QTest::sendKeyEvent(QTest::Click, memo, Qt::Key_unknown, QStringLiteral("Ж"), Qt::NoModifier);
            QTest::keyClick(memo, Qt::Key_Backspace);
            QTest::keyClick(memo, Qt::Key_Delete);
            QTest::keyClick(memo, Qt::Key_Return);
            // Select-all then cut would empty the box, paste would bring text in, and the last
            // Delete would remove the selection; none of them may change the box.
            QTest::keySequence(memo, QKeySequence::SelectAll);
            QTest::keySequence(memo, QKeySequence::Cut);
            QTest::keySequence(memo, QKeySequence::Paste);
            QTest::keyClick(memo, Qt::Key_Delete);
            // Compared line by line with the text taken before any key, for every page in turn.
            QCOMPARE(memoLines(memo), before);
        }
    }
};

SKYVORN_TEST(TestHelpScreen)
#include "tst_helpscreen.moc"
