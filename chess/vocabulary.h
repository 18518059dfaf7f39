#pragma once

#include "model/board.h"
#include "model/game_position.h"
#include "model/refusal.h"
#include "model/rules.h"
#include "model/square.h"

// The model's words that the core speaks on nearly every line.
namespace chess {

using model::Bishop;
using model::CastlingRight;
using model::ColourOf;
using model::GamePosition;
using model::King;
using model::KindOf;
using model::kBlackLong;
using model::kBlackShort;
using model::kNoSquare;
using model::kWhiteLong;
using model::kWhiteShort;
using model::Knight;
using model::MakePieceCode;
using model::MakeSquare;
using model::Opponent;
using model::Pawn;
using model::PieceCode;
using model::PieceKindCode;
using model::Queen;
using model::RefusalReason;
using model::Rook;
using model::Rules;
using model::Side;
using model::Square;
using model::SquareFile;
using model::SquareNumber;
using model::SquareNumbered;
using model::SquareRank;
using model::SquareTable;
using model::kAllSquares;

}  // namespace chess
