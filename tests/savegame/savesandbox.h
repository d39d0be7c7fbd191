#pragma once
// What the saved-game tests share: the hub's career as a list of texts, files read and written whole, a sandbox
// with a temporary folder of its own, and the hub's save and load buttons pressed with a chosen file.
#include "shell/hub.h"
#include "support/gamefixture.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The hub's saved fields in the order of the file.
inline const char *const savedFieldNames[] = {"Edit1",  "Edit2", "Edit3", "Edit4", "Edit10", "Edit11",
                                              "Edit12", "Edit5", "Edit6", "Edit7", "Edit8",  "Edit9"};

inline QStringList careerOf(TForm6 *hub)
{
    QStringList values;
    for (const char *name : savedFieldNames)
        values << fieldText(hub, name);
    return values;
}

inline void setCareer(TForm6 *hub, const QStringList &values)
{
    for (int i = 0; i < 12; ++i)
        hub->findChild<QLineEdit *>(QString::fromLatin1(savedFieldNames[i]))->setText(values.value(i));
}

// A career unlike any other in these tests, for seeing which fields a load changed.
inline QStringList markerCareer()
{
    QStringList values;
    for (int i = 1; i <= 12; ++i)
        values << QStringLiteral("before %1").arg(i);
    return values;
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A folder for the saved games and a temporary folder of its own that the commands use while a test runs, so
// that a temporary file left behind shows up.
struct Sandbox
{
    QTemporaryDir root;
    QString games = root.filePath(QStringLiteral("games"));
    QString temp = root.filePath(QStringLiteral("tmp"));
    QByteArray oldTmpdir = qgetenv("TMPDIR");
    bool hadTmpdir = qEnvironmentVariableIsSet("TMPDIR");

    Sandbox()
    {
        QDir().mkpath(games);
        QDir().mkpath(temp);
        qputenv("TMPDIR", QFile::encodeName(temp));
    }
    ~Sandbox()
    {
        if (hadTmpdir)
            qputenv("TMPDIR", oldTmpdir);
        else
            qunsetenv("TMPDIR");
    }
    QString game(const QString &name) const { return QDir(games).filePath(name); }
    QStringList leftovers() const
    {
        return QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    QStringList gameFiles() const
    {
        return QDir(games).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
};

// Presses "Сохранить игру" / "Загрузить игру" with the player choosing path in the dialog (empty: cancel).
inline void pressSave(GameFixture &game, const QString &path)
{
    game.ui.fileAnswers = QStringList{path};
    game.s().Form6->Button8->click();
}

inline void pressLoad(GameFixture &game, const QString &path)
{
    game.ui.fileAnswers = QStringList{path};
    game.s().Form6->Button9->click();
}

inline void pressSaveOrLoad(GameFixture &game, bool saving, const QString &path)
{
    if (saving)
        pressSave(game, path);
    else
        pressLoad(game, path);
}

// A pixmap that none of the game's pictures can be mistaken for.
inline QPixmap markerPixmap()
{
    QPixmap pixmap(3, 2);
    pixmap.fill(Qt::magenta);
    return pixmap;
}

// An error box's expected text: %1 stands for the chosen path, %2 for the temporary folder and %3 for the
// fresh part of a temporary file's name, which is drawn anew by every command.
inline QRegularExpression messagePattern(const QString &message, const QString &path, const QString &tempFolder)
{
    const QString parts[] = {QRegularExpression::escape(path), QRegularExpression::escape(tempFolder),
                             QStringLiteral("[0-9a-z]{12}")};
    QString pattern = QStringLiteral("^");
    for (qsizetype i = 0; i < message.size(); ++i) {
        if (message[i] == QLatin1Char('%') && i + 1 < message.size() && message[i + 1] >= QLatin1Char('1') &&
            message[i + 1] <= QLatin1Char('3')) {
            pattern += parts[message[i + 1].unicode() - '1'];
            ++i;
        } else {
            pattern += QRegularExpression::escape(message.mid(i, 1));
        }
    }
    return QRegularExpression(pattern + QLatin1Char('$'));
}

// What is wrong with the boxes shown, when they are not exactly one error box matching the pattern; empty when
// they are.
inline QString oneErrorMismatch(const ScriptedUi &ui, const QRegularExpression &pattern)
{
    const QStringList errors = ui.errorTexts();
    if (ui.boxes.size() == 1 && errors.size() == 1 && pattern.match(errors.constFirst()).hasMatch())
        return {};
    return QStringLiteral("boxes shown: %1; wanted one error box matching %2")
        .arg(ui.boxTexts().join(QLatin1String(" | ")), pattern.pattern());
}
