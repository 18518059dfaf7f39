#pragma once

#include <cstdint>
#include <string>

namespace model {

// Why a text is not read as a problem. Each code names the arguments of
// ReadFault it fills.
enum class ReadFaultCode : std::uint8_t {
    NoPlacement,
    NotUtf8,
    RankTooLong,       // rank, character
    RankLength,        // rank, number (squares)
    TooManyRanks,      // character
    TooFewRanks,       // number (ranks)
    NotPieceLetter,    // rank, byte, character
    SideNotWOrB,       // field
    CastlingNotKQkq,   // field
    CastlingRepeated,  // field, byte (letter), character
    CastlingOrder,     // field, byte (letter), character, other (the letter before)
    CastlingPieces,    // field, byte (letter), character
    EnPassantField,    // field
    EnPassantRankSix,  // field (White to move)
    EnPassantRankThree,// field (Black to move)
    EnPassantNotEmpty, // field, other (the square)
    EnPassantFromTaken,// field, other (the square the pawn came from)
    EnPassantNoBlackPawn,// field, other (the pawn's square; White to move)
    EnPassantNoWhitePawn,// field, other (the pawn's square; Black to move)
    MoveNumberMissing, // other (the halfmove clock)
    MoveNumberNotCount,// field, other (the halfmove clock)
    MoveNumberZero,
    HalfmoveTooLarge,  // field
    MoveNumberTooLarge,// field
    TextAfterFour,     // field (the start of the text after the en-passant field)
    TextAfterSix,      // field (the start of the text after the move number)
    NoOpcode,          // field (the text's start)
    OpenString,        // field (the opcode)
    IdOperands,        // number (operands)
    OperationRepeated, // field (the opcode)
    DirectMateOperands,// number (operands)
    DirectMateMoves,   // field (the operand)
};
inline constexpr int kReadFaultCodeCount = 32;

// A fault with what it is about. The problem reader escapes its texts to
// stay on one line; the FEN reader gives them as the text has them.
struct ReadFault {
    ReadFaultCode code = ReadFaultCode::NoPlacement;
    std::string field;
    std::string other;
    int rank = 0;
    int character = 0;  // counted from 1
    int number = 0;
    unsigned char byte = 0;

    friend bool operator==(const ReadFault&, const ReadFault&) = default;
};

}  // namespace model
