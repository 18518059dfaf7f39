#include "editor/file_choice.h"

#include <QFileDialog>

#include "widgets/keep_on_screen.h"

QString AskFileName(QWidget& window, FileChoice choice, const QString& title, const QString& folder,
                    const QStringList& filters, QString* filter) {
    QFileDialog dialog(&window, title, folder);
    dialog.setObjectName(QStringLiteral("FileDialog"));
    // A platform's own dialog would be out of the program's reach when minimised.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAcceptMode(choice == FileChoice::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(choice == FileChoice::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (filter != nullptr && !filter->isEmpty()) dialog.selectNameFilter(*filter);
    KeepOnScreen(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    if (filter != nullptr) *filter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}
