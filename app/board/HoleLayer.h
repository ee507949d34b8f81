#pragma once

#include "app/board/ItemView.h"
#include "app/board/model/Board.h"
#include "platform/Picture.h"

namespace voltara {

/// The pictures of the holes. It takes a press anywhere within half a spacing of one.
class HoleLayer : public Sprite, public ItemView {
public:
    HoleLayer(const Board& board, const Workspace& workspace);

    void refresh() override;

    /// Highlights the holes of these points, and dims all others.
    void highlightRelevantHoles(std::span<const AnchorPoint> points);
    void dimAllHoles() { highlightRelevantHoles({}); }
    /// Hides the holes in these areas unless they are highlighted, and shows all others.
    void keepClear(std::span<const QRectF> areas);

private:
    struct Hole {
        Picture& picture;
        bool covered = false;
    };

    void show(const Hole& hole, bool highlighted) const;

    const Workspace& workspace_;
    std::vector<Hole> holes_;
    std::vector<const Hole*> highlighted_;
    bool schematic_ = false;
};

} // namespace voltara
