#include "about/form2.h"

#include "texts/language_texts.h"
#include "model/board.h"
#include "widgets/filled_shape.h"
#include "widgets/piece_image.h"
#include "widgets/piece_pictures.h"
#include "widgets/text_label.h"
#include "widgets/twips.h"
#include "widgets/ui_text.h"
#include "widgets/window_font.h"

namespace {

constexpr int kClientWidth = 3855;
constexpr int kClientHeight = 3495;
constexpr int kOffsetLeft = 2000;
constexpr int kOffsetTop = 1500;

const QColor kBackground{0, 0, 64};
const QColor kYellow{255, 255, 0};
const QColor kCyan{0, 255, 255};
const QColor kVersionColour{192, 192, 255};

// A label whose text is centred across its whole box.
QLabel* SpanningLabel(QWidget* parent, const char* name, const QColor& colour, const QRect& box) {
    QLabel* label = MakeTextLabel(parent, QLatin1String(name), QString(), colour);
    label->setGeometry(box);
    return label;
}

}  // namespace

Form2::Form2(LangCode langCode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form2"));
    setModal(true);
    setWindowIcon(WindowIcon());
    setFont(MsSansSerif(8.25, true));
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    palette.setColor(QPalette::WindowText, kYellow);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* panel = new FilledShape(this, QStringLiteral("Shape1"), QColor(0, 0, 128), QColor(0, 0, 192), true);
    panel->setGeometry(TwipsRect(240, 240, 3375, 1215));

    QLabel* version = MakeTextLabel(this, QStringLiteral("Label7"), UiText(kVersionLabel), kVersionColour);
    version->move(TwipsToPixels(480), TwipsToPixels(120));
    version->adjustSize();

    Label1_ = MakeTextLabel(this, QStringLiteral("Label1"), QString(), kYellow);
    Label1_->setFont(MsSansSerif(13.5, true));
    Label2_ = MakeTextLabel(this, QStringLiteral("Label2"), QString(), kYellow);
    Label6_ = SpanningLabel(this, "Label6", kYellow, TwipsRect(0, 1080, kClientWidth, 255));

    auto* king = new PieceImage(this, QStringLiteral("Image1"));
    king->SetPicture(PiecePicture(MakePieceCode(White, King)));
    king->setGeometry(TwipsRect(2775, 90, 480, 480));
    auto* queen = new PieceImage(this, QStringLiteral("Image2"));
    queen->SetPicture(PiecePicture(MakePieceCode(White, Queen)));
    queen->setGeometry(TwipsRect(3255, 270, 480, 480));

    Label4_ = SpanningLabel(this, "Label4", kCyan, TwipsRect(0, 1680, kClientWidth, 195));
    Label3_ = SpanningLabel(this, "Label3", kCyan, TwipsRect(0, 1920, kClientWidth, 195));
    FormLoad(langCode);
}

void Form2::FormLoad(LangCode langCode) {
    const AboutTexts& texts = TextsFor(langCode.language()).about;
    setWindowTitle(UiText(texts.caption));
    Label1_->setText(UiText(texts.Label1));
    Label2_->setText(UiText(texts.Label2));
    Label6_->setText(UiText(texts.Label6));
    Label4_->setText(UiText(texts.Label4));
    Label3_->setText(UiText(texts.Label3));
    // The title and the first line stand on the window's centre line, within the panel.
    CentreOnBox(*Label1_, TwipsRect(240, 360, 3375, 435));
    CentreOnBox(*Label2_, TwipsRect(240, 840, 3375, 195));
    for (QLabel* line : {Label6_, Label4_, Label3_}) FitToWidth(*line, line->width());
}

void Form2::PlaceOver(const QWidget& mainWindow) {
    move(mainWindow.pos() + QPoint(TwipsToPixels(kOffsetLeft), TwipsToPixels(kOffsetTop)));
}
