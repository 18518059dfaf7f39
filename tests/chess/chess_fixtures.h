#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "analysis/move_writer.h"
#include "chess/game_state.h"
#include "chess/move_generation.h"
#include "model/game_fen.h"

inline chess::GameState StateOf(std::string_view fen) {
    const model::GameFenReading reading = model::ReadGameFen(fen);
    EXPECT_EQ(reading.fault, std::nullopt) << fen;
    return chess::GameState(reading.position);
}

inline std::string FenOf(const chess::GameState& state) { return model::WriteGameFen(state.ToGamePosition()); }

inline std::vector<std::string> MoveNames(const chess::MoveList& moves) {
    std::vector<std::string> names;
    for (const chess::Move& move : moves) names.push_back(analysis::CoordinateText(move));
    return names;
}

inline chess::MoveList LegalMoves(const chess::GameState& state, model::Rules rules) {
    chess::MoveList moves;
    chess::GenerateLegalMoves(state, rules, moves);
    return moves;
}
