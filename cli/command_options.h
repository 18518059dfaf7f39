#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/notation.h"
#include "model/rules.h"
#include "texts/language_texts.h"

enum class OutputFormat { Text, Tsv, Jsonl };

// A position given with --fen, or a file to read ("-" for standard input),
// in the order of the command line.
struct InputSource {
    bool isFen = false;
    std::string text;
};

struct CommandOptions {
    Language language = Language::Slovak;
    OutputFormat format = OutputFormat::Text;
    Rules rules = Rules::Full;
    bool allKeys = false;
    bool stats = false;
    bool tree = false;                 // the whole solution of every position
    std::optional<Notation> notation;  // of the tree; the --lang letters when not given
    int refutations = 1;               // at most this many make a first move a try
    bool quiet = false;     // no progress line and no summary
    bool progress = false;  // the progress line wherever standard error goes
    int jobs = 0;  // 0: one per hardware thread
    bool help = false;
    bool version = false;
    // Standard input alone when no file and no --fen is named.
    std::vector<InputSource> sources;
};

struct ParsedOptions {
    CommandOptions options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions ParseCommandOptions(std::span<const std::string_view> arguments);

extern const std::string_view kUsageText;
extern const std::string_view kHelpText;
