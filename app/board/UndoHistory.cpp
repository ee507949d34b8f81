/*
 * Keeps the texts in a line with an index on the current one: undo and redo only move the index,
 * while recording cuts off what lies after it.
 */
#include "app/board/UndoHistory.h"

namespace voltara {

void UndoHistory::record(std::string text)
{
    if (text == current())
        return;
    // With five texts and index 2, three stay, the new one becomes the fourth, and the index ends
    // at 3.
    undoData_.resize(currentUndoIndex_ + 1);
    undoData_.push_back(std::move(text));
    if (undoData_.size() > undoLimit)
        undoData_.pop_front();
    currentUndoIndex_ = undoData_.size() - 1;
}

bool UndoHistory::undo()
{
    if (!canUndo())
        return false;
    --currentUndoIndex_;
    return true;
}

bool UndoHistory::redo()
{
    if (!canRedo())
        return false;
    ++currentUndoIndex_;
    return true;
}

} // namespace voltara
