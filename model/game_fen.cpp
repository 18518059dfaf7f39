#include "model/game_fen.h"

#include <array>

#include "model/fen_reader.h"

namespace model {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

struct CastlingLetter {
    char letter;
    CastlingRight right;
};

// In the order the field lists them.
constexpr std::array<CastlingLetter, 4> kCastlingLetters = {{
    {'K', kWhiteShort},
    {'Q', kWhiteLong},
    {'k', kBlackShort},
    {'q', kBlackLong},
}};

std::optional<ReadFault> ReadFields(const FenFields& fen, GamePosition& position) {
    if (std::optional<ReadFault> fault = ReadFenForm(fen, Side::White, position)) return fault;
    if (std::optional<ReadFault> fault = ReadFenRights(fen, position)) return fault;
    if (std::optional<ReadFault> fault = ReadFenCounts(fen, position)) return fault;
    const std::size_t start = fen.rest.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) return std::nullopt;
    ReadFault fault;
    fault.code = fen.counts ? ReadFaultCode::TextAfterSix : ReadFaultCode::TextAfterFour;
    const std::string_view rest = fen.rest.substr(start);
    fault.field = std::string(rest.substr(0, rest.find_last_not_of(kBlanks) + 1));
    return fault;
}

}  // namespace

GameFenReading ReadGameFen(std::string_view text) {
    GameFenReading result;
    const FenFields fen = SplitFen(text);
    result.fields = static_cast<int>(fen.given);
    result.fault = ReadFields(fen, result.position);
    if (result.fault) result.position = GamePosition{};
    return result;
}

std::string WriteGameFen(const GamePosition& position) {
    std::string fen;
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const PieceCode code = position.pieces[MakeSquare(file, rank)];
            if (code == 0) {
                ++empty;
                continue;
            }
            if (empty > 0) fen += static_cast<char>('0' + empty);
            empty = 0;
            fen += kFenPieceLetters[static_cast<std::size_t>(code - 1)];
        }
        if (empty > 0) fen += static_cast<char>('0' + empty);
        if (rank > 0) fen += '/';
    }
    fen += position.toMove == Side::White ? " w " : " b ";
    const std::size_t castlingStart = fen.size();
    for (const CastlingLetter& letter : kCastlingLetters) {
        if ((position.castling & letter.right) != 0) fen += letter.letter;
    }
    if (fen.size() == castlingStart) fen += '-';
    // Appended piece by piece: GCC 12 at -O3 warns wrongly about the temporaries of one long sum.
    for (const std::string& field :
         {SquareName(position.enPassant), std::to_string(position.halfmoveClock), std::to_string(position.fullmoveNumber)}) {
        fen += ' ';
        fen += field;
    }
    return fen;
}

}  // namespace model
