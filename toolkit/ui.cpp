#include "ui.h"

#include "form.h"
#include "windowsystem.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QUrl>

QString errorBoxText(const QString &message)
{
    if (message.isEmpty() || message.back() <= QLatin1Char('.'))
        return message;
    return message + QLatin1Char('.');
}

namespace {
void messageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, applicationTitle, text, QMessageBox::Ok, parent);
    tieToOpener(&box, parent);
    // The game's own "OK", whatever language Qt's standard buttons speak.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

// "Name|pattern|Name|pattern" as Qt's "Name (pattern);;Name (pattern)". "*.*" stands for every file, names
// without a dot included, as it does in the game's filters; to Qt's dialog it would mean names with a dot.
QString qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern = parts[i + 1] == QLatin1String("*.*") ? QStringLiteral("*") : parts[i + 1];
        entries << QStringLiteral("%1 (%2)").arg(parts[i], pattern);
    }
    return entries.join(QStringLiteral(";;"));
}

// The detail view shows every column whole: the size, type and date as wide as what they hold, the names
// taking the rest. As the folder is read, the dialog widens to the longest name listed, up to the screen's width.
void fitDetailColumns(QFileDialog *dialog, QTreeView *details)
{
    QHeaderView *header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    const auto widen = [dialog, details, header] {
        const QAbstractItemView *view = details; // where sizeHintForColumn is public
        int needed = view->sizeHintForColumn(0);
        for (int column = 1; column < header->count(); ++column)
            needed += header->sectionSize(column);
        int width = dialog->width() + needed - details->viewport()->width();
        if (const QScreen *screen = dialog->screen())
            width = qMin(width, screen->availableGeometry().width());
        if (width > dialog->width())
            dialog->resize(width, dialog->height());
    };
    // Queued, so that the columns have taken the new rows' widths first.
    QObject::connect(details->model(), &QAbstractItemModel::rowsInserted, dialog, widen, Qt::QueuedConnection);
    QObject::connect(header, &QHeaderView::sectionResized, dialog, widen, Qt::QueuedConnection);
}

QString runFileDialog(QWidget *parent, const FileDialogSettings &settings, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, settings.title, settings.initialFolder, qtFilter(settings.filter));
    dialog.setAcceptMode(mode);
    // Qt's own dialog on every desktop, so that it behaves the same everywhere: a desktop's native dialog may
    // refuse a name that does not exist or ask before replacing a file. Its filter entries read as the names
    // alone, "Skyvorn" and "All Files".
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setDefaultSuffix(settings.defaultExtension);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // A name that does not exist may be typed in the open dialog too; the load then reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    tieToOpener(&dialog, parent);
    if (auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView")))
        fitDetailColumns(&dialog, details);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

void QtUi::information(QWidget *parent, const QString &text)
{
    messageBox(parent, QMessageBox::NoIcon, text);
}

void QtUi::error(QWidget *parent, const QString &message)
{
    messageBox(parent, QMessageBox::Critical, errorBoxText(message));
}

QString QtUi::saveFileName(QWidget *parent, const FileDialogSettings &settings)
{
    return runFileDialog(parent, settings, QFileDialog::AcceptSave);
}

QString QtUi::openFileName(QWidget *parent, const FileDialogSettings &settings)
{
    return runFileDialog(parent, settings, QFileDialog::AcceptOpen);
}

void QtUi::openMail(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url));
}

void QtUi::runModal(Form *form)
{
    form->exec();
}

void QtUi::endProgram()
{
    QCoreApplication::exit(0);
}
