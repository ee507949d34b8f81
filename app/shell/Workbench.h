#pragma once

#include "app/board/BoardView.h"
#include "platform/Audio.h"
#include "platform/Desktop.h"

namespace voltara {

class Document;
class Modes;
class Simulation;
class Storage;
struct LanguageLoadResult;

/// The main object: it owns the pieces of the application and joins them. It starts when it is put on a stage, and
/// has its menus and tools once the string tables have loaded; if they cannot be, it only shows the board.
class Workbench : public Sprite {
public:
    /// The audio and the storage must outlive it.
    Workbench(Audio& audio, Storage& storage, Desktop desktop);
    ~Workbench() override;

    const Workspace& workspace() const { return workspace_; }
    Board& board() { return board_; }
    BoardView& view() { return *view_; }

    /// Whether the string tables have loaded. Only then are there the three pieces below.
    bool hasStarted() const { return controls_ != nullptr; }
    Modes& modes();
    Document& document();
    Simulation& simulation();

private:
    class Controls;

    void addedToStage() override { setupApplication(); }
    void setupApplication();
    void languageLoaded(const LanguageLoadResult& result);

    Audio& audio_;
    Storage& storage_;
    Desktop desktop_;
    Workspace workspace_;
    Board board_;
    BoardView* view_;
    std::unique_ptr<Controls> controls_;
};

} // namespace voltara
