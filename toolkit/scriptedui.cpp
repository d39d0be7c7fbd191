/*
 * Stands in for the desktop in tests: each box, file dialog, mail, modal screen and end request is
 * appended to a public list or counter, a modal screen is shown without waiting, and onBox and
 * onModal let a test act at the moment of the call.
 */
#include "scriptedui.h"

#include "form.h"

void ScriptedUi::information(QWidget *, const QString &text)
{
    boxes.append({false, text});
    if (onBox)
        onBox(boxes.constLast());
}

void ScriptedUi::error(QWidget *, const QString &message)
{
    boxes.append({true, errorBoxText(message)});
    if (onBox)
        onBox(boxes.constLast());
}

QString ScriptedUi::saveFileName(QWidget *, const FileDialogSettings &settings)
{
    fileDialogs.append(settings);
    // Both dialog kinds draw from the one answer queue in order; once it is empty, every further
    // dialog reads as cancelled.
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString ScriptedUi::openFileName(QWidget *, const FileDialogSettings &settings)
{
    fileDialogs.append(settings);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

void ScriptedUi::openMail(const QString &url)
{
    mails.append(url);
}

void ScriptedUi::runModal(Form *form)
{
    modalShown.append(form);
    form->show();
    if (onModal)
        onModal(form);
}

void ScriptedUi::endProgram()
{
    ++endRequests;
}

QStringList ScriptedUi::boxTexts() const
{
    QStringList texts;
    for (const Box &box : boxes)
        if (!box.isError)
            texts << box.text;
    return texts;
}

QStringList ScriptedUi::errorTexts() const
{
    QStringList texts;
    for (const Box &box : boxes)
        if (box.isError)
            texts << box.text;
    return texts;
}

// Leaves fileAnswers and both callbacks in place.
void ScriptedUi::clear()
{
    boxes.clear();
    mails.clear();
    fileDialogs.clear();
    modalShown.clear();
    endRequests = 0;
}
