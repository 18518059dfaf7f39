#include "solution_window/figurine_text.h"

#include <optional>

#include "diagram/diagram_painter.h"

namespace {

constexpr char16_t kFirstFigurine = u'\u2654';
constexpr char16_t kLastFigurine = u'\u265F';
// A piece's box against the font's ascent: the diagram's pieces fill 90 % of it.
constexpr qreal kBoxPerAscent = 1.05;
// Unicode's order of the figurines: king, queen, rook, bishop, knight, pawn.
constexpr PieceKindCode kUnicodeOrder[] = {King, Queen, Rook, Bishop, Knight, Pawn};

std::optional<PieceCode> FigurineCode(QChar c) {
    if (c.unicode() < kFirstFigurine || c.unicode() > kLastFigurine) return std::nullopt;
    const int offset = c.unicode() - kFirstFigurine;
    return MakePieceCode(offset / 6, kUnicodeOrder[offset % 6]);
}

qreal BoxSide(const QFontMetricsF& metrics) { return metrics.ascent() * kBoxPerAscent; }

// Calls `run` for each stretch of plain text and `piece` for each figurine.
template <typename Run, typename Piece>
void Split(const QString& text, Run run, Piece piece) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::optional<PieceCode> code = FigurineCode(text[i]);
        if (!code) continue;
        if (i > start) run(text.mid(start, i - start));
        piece(*code);
        start = i + 1;
    }
    if (start < text.size()) run(text.mid(start));
}

}  // namespace

qreal FigurineTextWidth(const QString& text, const QFontMetricsF& metrics) {
    qreal width = 0;
    Split(
        text, [&](const QString& run) { width += metrics.horizontalAdvance(run); },
        [&](PieceCode /*code*/) { width += BoxSide(metrics); });
    return width;
}

void PaintFigurineText(QPainter& painter, QPointF baseline, const QString& text) {
    const QFontMetricsF metrics(painter.font());
    const qreal side = BoxSide(metrics);
    qreal x = baseline.x();
    Split(
        text,
        [&](const QString& run) {
            painter.drawText(QPointF(x, baseline.y()), run);
            x += metrics.horizontalAdvance(run);
        },
        [&](PieceCode code) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            // The piece stands on the baseline, a little below it as letters with descenders do.
            PaintPieceOnSquare(painter, code, QRectF(x, baseline.y() - side * 0.9, side, side));
            painter.restore();
            x += side;
        });
}
