#pragma once
// The Ui of the tests: records every box and every request, answers file dialogs from a queue and shows
// screens without blocking.
#include "ui.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class ScriptedUi : public Ui
{
public:
    struct Box
    {
        bool isError = false;
        QString text; // as the player reads it (the error box's full-stop rule applied)
    };

    QList<Box> boxes;
    QStringList mails;
    QList<FileDialogSettings> fileDialogs;
    QStringList fileAnswers; // next answers of the file dialogs; empty string = cancelled
    QList<QPointer<Form>> modalShown;
    int endRequests = 0;
    // Called whenever a box opens or a screen is shown modally, so a test can act at that moment.
    std::function<void(const Box &)> onBox;
    std::function<void(Form *)> onModal;

    void information(QWidget *parent, const QString &text) override;
    void error(QWidget *parent, const QString &message) override;
    QString saveFileName(QWidget *parent, const FileDialogSettings &settings) override;
    QString openFileName(QWidget *parent, const FileDialogSettings &settings) override;
    void openMail(const QString &url) override;
    void runModal(Form *form) override;
    void endProgram() override;

    QStringList boxTexts() const;
    QStringList errorTexts() const;
    void clear();
};
