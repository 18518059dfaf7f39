#pragma once

#include <map>
#include <string>
#include <vector>

// The shared corpus of the series, reflex, help-self and stalemate genres
// (genres.jsonl), with an established solver's answers. Moves are
// coordinate text; lists of lines and of moves are sorted, whatever the
// file's order. A field the record's genre does not have stays empty.
namespace genre_corpus {

using Line = std::vector<std::string>;

struct Record {
    std::string id;
    std::string fen;
    std::string stipulation;  // as written: "ser-h#7", "r#2", "hs#2.5", "h=3"
    // Series and help genres: the full-length lines and the shorter ones.
    std::vector<Line> solutions;
    std::vector<Line> shortSolutions;
    // r#n, =n, s=n: the keys, and per try its refutations.
    std::vector<std::string> keys;
    std::map<std::string, std::vector<std::string>> tries;
    bool hasSolution = false;
    double solverMs = 0;  // the established solver's time, rough
};

// The records in the file's order; a line that is no record is left out, and
// an unreadable file gives none.
std::vector<Record> ReadGenreCorpus();
std::string GenreCorpusPath();

}  // namespace genre_corpus
