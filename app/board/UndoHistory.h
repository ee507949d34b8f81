#pragma once

#include <deque>
#include <string>

namespace voltara {

/// The circuit texts that the board has had, and which of them it has now.
class UndoHistory {
public:
    static constexpr std::size_t undoLimit = 100;

    explicit UndoHistory(std::string text) : undoData_{std::move(text)} {}

    const std::string& current() const { return undoData_[currentUndoIndex_]; }
    bool canUndo() const { return currentUndoIndex_ > 0; }
    bool canRedo() const { return currentUndoIndex_ + 1 < undoData_.size(); }

    /// A text other than the current one takes the place of all that could be redone.
    void record(std::string text);
    /// Each says whether there was a step to take.
    bool undo();
    bool redo();

private:
    std::deque<std::string> undoData_;
    std::size_t currentUndoIndex_ = 0;
};

} // namespace voltara
