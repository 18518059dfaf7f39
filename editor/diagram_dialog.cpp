#include "editor/diagram_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

#include "widgets/keep_on_screen.h"
#include "widgets/title_width.h"
#include "widgets/ui_text.h"

namespace {

constexpr int kNarrowest = 160;
constexpr int kWidest = 4000;

}  // namespace

bool AskDiagramChoice(QWidget& parent, const DiagramDialogTexts& texts, bool png, DiagramChoice& choice) {
    QDialog dialog(&parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setObjectName(QStringLiteral("DiagramDialog"));
    KeepOnScreen(dialog);
    dialog.setWindowTitle(UiText(texts.caption));
    auto* form = new QFormLayout(&dialog);

    auto* width = new QSpinBox(&dialog);
    width->setObjectName(QStringLiteral("DiagramWidth"));
    width->setRange(kNarrowest, kWidest);
    width->setSingleStep(40);
    width->setValue(choice.width);
    if (png) form->addRow(UiText(texts.width), width);
    width->setVisible(png);

    auto* coordinates = new QCheckBox(UiText(texts.coordinates), &dialog);
    coordinates->setObjectName(QStringLiteral("DiagramCoordinates"));
    coordinates->setChecked(choice.style.coordinates);
    form->addRow(coordinates);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(UiText(texts.ok));
    buttons->button(QDialogButtonBox::Cancel)->setText(UiText(texts.cancel));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    dialog.setFixedSize(dialog.sizeHint().expandedTo(QSize(TitleBarWidth(dialog.windowTitle()), 0)));

    if (dialog.exec() != QDialog::Accepted) return false;
    choice.width = width->value();
    choice.style.coordinates = coordinates->isChecked();
    return true;
}
