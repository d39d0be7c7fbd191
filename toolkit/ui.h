#pragma once
// The Ui seam: everything the game asks of the desktop (message boxes, file dialogs, mail, modal windows and
// the end of the program). The game uses QtUi; tests replace it with ScriptedUi.
#include "modalchain.h"

#include <QString>

class QWidget;
class Form;

// Settings of the save and open dialogs.
struct FileDialogSettings
{
    QString title;
    QString filter;           // "Name|pattern|Name|pattern"
    QString defaultExtension; // without the dot
    QString initialFolder;
    bool mustExist = false;
};

class Ui
{
public:
    virtual ~Ui() = default;
    // The game's own message: title "Skyvorn 1.091", no icon, one "OK".
    virtual void information(QWidget *parent, const QString &text) = 0;
    // An error that ended an event: the text is shown as errorBoxText() makes it, with the stop icon.
    virtual void error(QWidget *parent, const QString &message) = 0;
    // File dialogs: the chosen path, or an empty string when the player cancelled.
    virtual QString saveFileName(QWidget *parent, const FileDialogSettings &settings) = 0;
    virtual QString openFileName(QWidget *parent, const FileDialogSettings &settings) = 0;
    // Hands a "mailto:" address to the system's mail client.
    virtual void openMail(const QString &url) = 0;
    // Shows a screen modally; the Qt implementation returns when it has closed.
    virtual void runModal(Form *form) = 0;
    // Ends the program once control is back in a message loop; every modal loop ends with it.
    virtual void endProgram() = 0;

    // The screens open modally on this desktop, one above the other.
    ModalChain &modalChain() { return m_modalChain; }

private:
    ModalChain m_modalChain;
};

// The application title, on the task bar and on every message box.
inline const QString applicationTitle = QStringLiteral("Skyvorn 1.091");

// The error box's text: the message with a full stop appended, unless it is empty or its last character sorts
// at or before ".".
QString errorBoxText(const QString &message);

// The Qt desktop.
class QtUi : public Ui
{
public:
    void information(QWidget *parent, const QString &text) override;
    void error(QWidget *parent, const QString &message) override;
    QString saveFileName(QWidget *parent, const FileDialogSettings &settings) override;
    QString openFileName(QWidget *parent, const FileDialogSettings &settings) override;
    void openMail(const QString &url) override;
    void runModal(Form *form) override;
    void endProgram() override;
};
