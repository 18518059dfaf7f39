#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "diagram/diagram_files.h"
#include "editor/form1.h"
#include "widgets/title_width.h"
#include "widgets/ui_text.h"

namespace {

// A dialog's title from the menu item that opens it: no mnemonic, no ellipsis.
QString DialogTitle(std::string_view item) {
    return UiText(item).remove(QLatin1Char('&')).remove(QChar(0x2026)).trimmed();
}

// The file's name with the suffix of the chosen filter when it has none.
QString WithSuffix(const QString& path, const QString& suffix) {
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

}  // namespace

QString Form1::StartFolder() const {
    const QString folder = settings_.LastFolder();
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

void Form1::RememberFolderOf(const QString& path) const { settings_.SetLastFolder(QFileInfo(path).absolutePath()); }

void Form1::Complain(std::string_view text, const QString& argument) {
    QMessageBox box(QMessageBox::Warning, UiText(messages().TxtTitle), UiText(text).arg(argument), QMessageBox::Ok,
                    this);
    box.setObjectName(QStringLiteral("ComplaintBox"));
    box.setTextFormat(Qt::PlainText);
    KeepTitleUncut(box);
    box.exec();
    TakeBackKeyboard();
}

void Form1::SaveDiagram() {
    const FileTexts& files = editorTexts_.files;
    const QString png = UiText(files.pngFiles);
    const QString svg = UiText(files.svgFiles);
    QString filter = png;
    QString path = QFileDialog::getSaveFileName(this, DialogTitle(editorTexts_.menu.saveDiagram), StartFolder(),
                                                png + QStringLiteral(";;") + svg, &filter);
    TakeBackKeyboard();
    if (path.isEmpty()) return;
    path = WithSuffix(path, filter == svg ? QStringLiteral("svg") : QStringLiteral("png"));
    const bool asSvg = QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
    if (!AskDiagramChoice(*this, editorTexts_.diagramDialog, !asSvg, diagramChoice_)) {
        TakeBackKeyboard();
        return;
    }
    TakeBackKeyboard();
    const Board& board = position_.board();
    const bool written = asSvg ? WriteDiagramSvg(path, board, diagramChoice_.style, windowTitle())
                               : WriteDiagramPng(path, board, diagramChoice_.width, diagramChoice_.style);
    if (!written) {
        Complain(files.cannotWrite, QDir::toNativeSeparators(path));
        return;
    }
    RememberFolderOf(path);
}
