#include "cli/tree_json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <cstdlib>
#include <new>
#include <string_view>
#include <vector>

#include "cli/tree_format.h"
#include "problem/escaped_text.h"

using model::Genre;
using model::StipulationText;

namespace {

// RapidJSON's own allocator hands a failed allocation on as a null pointer,
// which its buffers then write through; short of memory the run must end
// with its reason instead, as every other allocation of the program does.
class ThrowingAllocator {
public:
    void* Malloc(std::size_t size) {
        if (size == 0) return nullptr;
        return Checked(std::malloc(size));
    }
    void* Realloc(void* original, std::size_t /*originalSize*/, std::size_t newSize) {
        if (newSize == 0) {
            std::free(original);
            return nullptr;
        }
        return Checked(std::realloc(original, newSize));
    }
    static void Free(void* pointer) { std::free(pointer); }

private:
    static void* Checked(void* pointer) {
        if (pointer == nullptr) throw std::bad_alloc();
        return pointer;
    }
};

using Buffer = rapidjson::GenericStringBuffer<rapidjson::UTF8<>, ThrowingAllocator>;
using Writer = rapidjson::Writer<Buffer, rapidjson::UTF8<>, rapidjson::UTF8<>, ThrowingAllocator>;

// The text as a JSON string, the quotes included: '"' and '\' and the
// control characters escaped, \u00XX in lower case where JSON has no short
// form, DEL and the C1 controls too (as JsonLine does); everything else,
// UTF-8 too, as it is.
void Escaped(std::string& out, std::string_view text) {
    constexpr std::string_view kHex = "0123456789abcdef";
    out += '"';
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        // UTF-8 text: 0xC2 before 0x80..0x9F is a C1 control.
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        if (byte == 0x7F || (byte == 0xC2 && next >= 0x80 && next <= 0x9F)) {
            const unsigned code = byte == 0x7F ? byte : next;
            if (byte == 0xC2) ++at;
            out += "\\u00";
            out += kHex[code >> 4];
            out += kHex[code & 15];
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 15];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

class JsonLine {
public:
    JsonLine() : writer_(buffer_) {}

    void Key(std::string_view key) { writer_.Key(key.data(), static_cast<rapidjson::SizeType>(key.size())); }
    void String(std::string_view text) {
        scratch_.clear();
        Escaped(scratch_, text);
        writer_.RawValue(scratch_.data(), scratch_.size(), rapidjson::kStringType);
    }
    void Bool(bool value) { writer_.Bool(value); }
    void Null() { writer_.Null(); }
    void Int(int value) { writer_.Int(value); }
    void StartObject() { writer_.StartObject(); }
    void EndObject() { writer_.EndObject(); }
    void StartArray() { writer_.StartArray(); }
    void EndArray() { writer_.EndArray(); }

    std::string Line() const { return std::string(buffer_.GetString(), buffer_.GetSize()) + '\n'; }

private:
    Buffer buffer_;
    Writer writer_;
    std::string scratch_;
};

// An empty key: an array inside an array.
void Coordinates(JsonLine& json, std::string_view key, const std::vector<SolutionMove>& moves) {
    if (!key.empty()) json.Key(key);
    json.StartArray();
    for (const SolutionMove& move : moves) json.String(CoordinateText(move));
    json.EndArray();
}

void Texts(JsonLine& json, std::string_view key, const std::vector<SolutionMove>& moves, Notation notation) {
    if (!key.empty()) json.Key(key);
    json.StartArray();
    for (const SolutionMove& move : moves) json.String(MoveText(move, notation));
    json.EndArray();
}

// A reply with its mates; whether it defends is known only against a threat.
void ReplyObject(JsonLine& json, const Reply& reply, bool againstThreat, Notation notation) {
    json.StartObject();
    json.Key("check");
    json.Bool(reply.defence.check);
    json.Key("defence");
    json.String(CoordinateText(reply.defence));
    json.Key("defence_text");
    json.String(MoveText(reply.defence, notation));
    json.Key("defends");
    if (againstThreat) {
        json.Bool(reply.defends);
    } else {
        json.Null();
    }
    json.Key("dual");
    json.Bool(reply.Dual());
    Coordinates(json, "mates", reply.mates);
    Texts(json, "mates_text", reply.mates, notation);
    json.EndObject();
}

void PlayArray(JsonLine& json, std::string_view key, const std::vector<FirstMovePlay>& plays, bool tries,
               Notation notation) {
    json.Key(key);
    json.StartArray();
    for (const FirstMovePlay& play : plays) {
        json.StartObject();
        json.Key("check");
        json.Bool(play.move.check);
        json.Key("move");
        json.String(CoordinateText(play.move));
        json.Key("move_text");
        json.String(MoveText(play.move, notation));
        if (tries) {
            Coordinates(json, "refutations", play.refutations);
            Texts(json, "refutations_text", play.refutations, notation);
        }
        Coordinates(json, "threat", play.threat);
        Texts(json, "threat_text", play.threat, notation);
        json.Key("variations");
        json.StartArray();
        for (const Reply& reply : play.variations) ReplyObject(json, reply, !play.threat.empty(), notation);
        json.EndArray();
        json.Key("zugzwang");
        json.Bool(play.zugzwang);
        json.EndObject();
    }
    json.EndArray();
}

void Counts(JsonLine& json, const WholeSolution& solution) {
    json.Key("counts");
    json.StartObject();
    json.Key("duals");
    json.Int(solution.counts.duals);
    json.Key("tries");
    json.Int(solution.counts.tries);
    json.Key("variations");
    json.Int(solution.counts.variations);
    json.EndObject();
}

void MoveFields(JsonLine& json, const SolutionMove& move, std::string_view key, Notation notation) {
    json.Key(key);
    json.String(CoordinateText(move));
    json.Key(std::string(key) + "_text");
    json.String(MoveText(move, notation));
}

void ForcingVariations(JsonLine& json, const std::vector<PlayVariation>& variations, bool self, Notation notation);

void Continuations(JsonLine& json, const std::vector<PlayContinuation>& continuations, bool self,
                   Notation notation) {
    json.Key("continuations");
    json.StartArray();
    for (const PlayContinuation& continuation : continuations) {
        json.StartObject();
        json.Key("mate");
        json.Bool(continuation.move.mate);
        MoveFields(json, continuation.move, "move", notation);
        ForcingVariations(json, continuation.variations, self, notation);
        json.EndObject();
    }
    json.EndArray();
}

void ForcingVariations(JsonLine& json, const std::vector<PlayVariation>& variations, bool self, Notation notation) {
    json.Key("variations");
    json.StartArray();
    for (const PlayVariation& variation : variations) {
        json.StartObject();
        json.Key("check");
        json.Bool(variation.defence.check);
        Continuations(json, variation.continuations, self, notation);
        MoveFields(json, variation.defence, "defence", notation);
        json.Key("dual");
        json.Bool(variation.Dual());
        if (self) {
            json.Key("mate");
            json.Bool(variation.mate);
        }
        json.EndObject();
    }
    json.EndArray();
}

void ForcingPlays(JsonLine& json, std::string_view key, const std::vector<ForcingPlay>& plays, bool tries, bool self,
                  Notation notation) {
    json.Key(key);
    json.StartArray();
    for (const ForcingPlay& play : plays) {
        json.StartObject();
        json.Key("check");
        json.Bool(play.move.check);
        if (!tries) {
            json.Key("mate_in");
            json.Int(play.mateIn);
        }
        MoveFields(json, play.move, "move", notation);
        if (tries) {
            Coordinates(json, "refutations", play.refutations);
            Texts(json, "refutations_text", play.refutations, notation);
        }
        Coordinates(json, "threat", play.threat);
        Texts(json, "threat_text", play.threat, notation);
        ForcingVariations(json, play.variations, self, notation);
        json.Key("zugzwang");
        json.Bool(play.zugzwang);
        json.EndObject();
    }
    json.EndArray();
}

void ForcingFields(JsonLine& json, const ForcingSolution& solution, const PositionRecord& record, Notation notation) {
    // A reflexmate, like a selfmate, has short keys rather than short mates.
    const bool self = solution.stipulation.genre == Genre::Self || solution.stipulation.genre == Genre::Reflex;
    std::vector<SolutionMove> keys;
    keys.reserve(solution.keys.size());
    for (const ForcingPlay& key : solution.keys) keys.push_back(key.move);
    json.Key("counts");
    json.StartObject();
    json.Key("duals");
    json.Int(solution.counts.duals);
    json.Key("tries");
    json.Int(solution.counts.tries);
    json.Key("variations");
    json.Int(solution.counts.variations);
    json.EndObject();
    json.Key("fen");
    json.String(record.fen);
    ForcingPlays(json, "key_play", solution.keys, false, self, notation);
    Coordinates(json, "keys", keys);
    Texts(json, "keys_text", keys, notation);
    json.Key("position");
    json.String(JsonSafeText(record.name));
    if (self) {
        Coordinates(json, "short_keys", solution.shortKeys);
        Texts(json, "short_keys_text", solution.shortKeys, notation);
    } else {
        Coordinates(json, "short_mates", solution.shortMates);
        Texts(json, "short_mates_text", solution.shortMates, notation);
    }
    json.Key("shortest");
    if (solution.shortest) {
        json.Int(*solution.shortest);
    } else {
        json.Null();
    }
    json.Key("status");
    json.String(StatusName(record.status));
    json.Key("stipulation");
    json.String(StipulationText(solution.stipulation));
    ForcingPlays(json, "tries", solution.tries, true, self, notation);
    json.Key("verdict");
    json.String(VerdictName(solution.verdict));
}

void HelpLines(JsonLine& json, std::string_view key, const std::vector<HelpLine>& lines, Notation notation) {
    json.Key(key);
    json.StartArray();
    for (const HelpLine& line : lines) Coordinates(json, {}, line);
    json.EndArray();
    json.Key(std::string(key) + "_text");
    json.StartArray();
    for (const HelpLine& line : lines) Texts(json, {}, line, notation);
    json.EndArray();
}

void HelpFields(JsonLine& json, const HelpSolution& solution, const PositionRecord& record, Notation notation) {
    json.Key("fen");
    json.String(record.fen);
    json.Key("position");
    json.String(JsonSafeText(record.name));
    HelpLines(json, "short_solutions", solution.shortSolutions, notation);
    HelpLines(json, "solutions", solution.solutions, notation);
    json.Key("status");
    json.String(StatusName(record.status));
    json.Key("stipulation");
    json.String(StipulationText(solution.stipulation));
    json.Key("verdict");
    json.String(VerdictName(solution.verdict));
}

}  // namespace

std::string TreeJsonRecord(const PositionRecord& record, const TreeChoice& choice) {
    JsonLine json;
    json.StartObject();
    if (record.forcing || record.help) {
        if (record.forcing) {
            ForcingFields(json, *record.forcing, record, choice.notation);
        } else {
            HelpFields(json, *record.help, record, choice.notation);
        }
        json.EndObject();
        return json.Line();
    }
    if (!record.solution) {
        json.Key("fen");
        json.String(record.fen);
        json.Key("position");
        json.String(JsonSafeText(record.name));
        json.Key("reason");
        json.String(record.reason);
        json.Key("status");
        json.String(StatusName(record.status));
        json.Key("stipulation");
        json.String(StipulationText(record.stipulation));
        json.EndObject();
        return json.Line();
    }
    const WholeSolution& solution = *record.solution;
    const Notation notation = choice.notation;
    std::vector<SolutionMove> keys;
    keys.reserve(solution.keys.size());
    for (const FirstMovePlay& key : solution.keys) keys.push_back(key.move);
    Counts(json, solution);
    json.Key("fen");
    json.String(record.fen);
    PlayArray(json, "key_play", solution.keys, false, notation);
    Coordinates(json, "keys", keys);
    Texts(json, "keys_text", keys, notation);
    json.Key("position");
    json.String(JsonSafeText(record.name));
    json.Key("set_play");
    json.StartArray();
    for (const Reply& reply : solution.setPlay) ReplyObject(json, reply, false, notation);
    json.EndArray();
    json.Key("set_play_legal");
    json.Bool(solution.setPlayLegal);
    Coordinates(json, "short_mates", solution.shortMates);
    Texts(json, "short_mates_text", solution.shortMates, notation);
    json.Key("status");
    json.String(StatusName(record.status));
    json.Key("stipulation");
    json.String(StipulationText(record.stipulation));
    PlayArray(json, "tries", solution.tries, true, notation);
    json.Key("verdict");
    json.String(VerdictName(solution.verdict));
    json.EndObject();
    return json.Line();
}
