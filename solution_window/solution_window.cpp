#include "solution_window/solution_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "analysis/column_text.h"
#include "analysis/notation.h"
#include "widgets/ui_text.h"

namespace {

// How often the window looks at the job: its progress, and whether it is done.
constexpr int kJobMilliseconds = 20;

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

}  // namespace

SolutionWindow::SolutionWindow(Language language, QWidget* parent)
    : QWidget(parent, Qt::Window), texts_(SolutionTextsFor(language)) {
    setObjectName(QStringLiteral("SolutionWindow"));
    setWindowTitle(UiText(texts_.title));
    verdict_ = Named(new QLabel(this), "verdict");
    QFont bold = verdict_->font();
    bold.setBold(true);
    verdict_->setFont(bold);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    older_ = Named(new QLabel(UiText(texts_.olderPosition), this), "older");
    older_->setStyleSheet(QStringLiteral("color: #a00000"));
    older_->hide();
    solution_ = Named(new QPlainTextEdit(this), "solution");
    solution_->setReadOnly(true);
    solution_->setLineWrapMode(QPlainTextEdit::NoWrap);
    progress_ = Named(new QProgressBar(this), "progress");
    progress_->setTextVisible(false);
    copyAll_ = Named(new QPushButton(UiText(texts_.copyAll), this), "copyAll");
    cancel_ = Named(new QPushButton(UiText(texts_.cancel), this), "cancel");
    recomputeButton_ = Named(new QPushButton(UiText(texts_.recompute), this), "recompute");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(progress_, 1);
    buttons->addWidget(cancel_);
    buttons->addWidget(recomputeButton_);
    buttons->addWidget(copyAll_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(verdict_);
    layout->addWidget(older_);
    layout->addWidget(solution_, 1);
    layout->addLayout(buttons);
    resize(520, 560);

    connect(copyAll_, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(AllText()); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
    connect(recomputeButton_, &QPushButton::clicked, this, [this] {
        if (recompute_) recompute_();
    });
    jobTimer_.setInterval(kJobMilliseconds);
    connect(&jobTimer_, &QTimer::timeout, this, [this] { FollowJob(); });
    SetBusy(false);
}

SolutionWindow::~SolutionWindow() = default;

void SolutionWindow::Analyse(const GamePosition& position, Rules rules) {
    job_.reset();
    older_->hide();
    solution_->clear();
    verdict_->setText(UiText(texts_.working));
    progress_->setRange(0, 0);
    SetBusy(true);
    job_ = std::make_unique<AnalysisJob>(position, rules);
}

void SolutionWindow::MarkOlder() { older_->show(); }

void SolutionWindow::SetRecomputeEnabled(bool enabled) {
    recomputeEnabled_ = enabled;
    recomputeButton_->setEnabled(enabled && !running_);
}

QString SolutionWindow::AllText() const { return verdict_->text() + QLatin1Char('\n') + solution_->toPlainText(); }

void SolutionWindow::ShowSolution(const WholeSolution& solution) {
    SetBusy(false);
    verdict_->setText(QString::fromStdString(VerdictLine(solution, texts_)));
    solution_->setPlainText(QString::fromStdString(ColumnText(solution, Notation::Figurine, texts_)));
}

void SolutionWindow::FollowJob() {
    if (!job_) return;
    // Cancel stops the timer, so a job followed to its end was not cancelled.
    if (job_->Done()) {
        ShowSolution(*job_->Solution());
        return;
    }
    if (job_->Total() == 0) return;
    progress_->setRange(0, job_->Total());
    progress_->setValue(job_->Judged());
}

void SolutionWindow::Cancel() {
    if (job_) job_->Cancel();
    SetBusy(false);
    verdict_->setText(UiText(texts_.cancelled));
}

void SolutionWindow::SetBusy(bool busy) {
    running_ = busy;
    cancel_->setEnabled(busy);
    recomputeButton_->setEnabled(!busy && recomputeEnabled_);
    copyAll_->setEnabled(!busy);
    progress_->setVisible(busy);
    if (busy) {
        jobTimer_.start();
    } else {
        jobTimer_.stop();
    }
}
