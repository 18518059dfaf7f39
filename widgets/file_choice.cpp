#include "widgets/file_choice.h"

#include <QFileDialog>
#include <QFileInfo>

#include "widgets/keep_on_screen.h"
#include "widgets/ui_text.h"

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

QString DialogTitle(std::string_view item) {
    return UiText(item).remove(QLatin1Char('&')).remove(QChar(0x2026)).trimmed();
}

QString WithSuffix(const QString& path, const QString& suffix) {
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}
