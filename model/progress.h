#pragma once

namespace model {

// The searches' only view of a window. The first version's search sets the
// widths of three progress bars, in the main window's scale units (0 empty,
// 8.07 full): one bar follows the white pieces tried, one the directions of
// the piece, one the steps along a slider's line.
enum class Bar { Pieces, Directions, Steps };

class Progress {
public:
    virtual ~Progress() = default;
    virtual void SetBarWidth(Bar bar, float width) = 0;
    // The other searches: how many of the first moves (helpmates: of the
    // lengths) are judged, before each and at the end.
    virtual void Judged(int /*judged*/, int /*total*/) {}
};

// For callers without a window.
class NoProgress final : public Progress {
public:
    void SetBarWidth(Bar, float) override {}
};

}  // namespace model
