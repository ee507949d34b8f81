#pragma once

#include "Private/Classes/CustomComponents/ScrollIndicator.h"
#include "platform/InputEvents.h"

namespace voltara {

/// A viewport that shows one content, and scrolls it when the user drags it up or down.
class VerticalScrollBox : public Scrollable {
public:
    static constexpr QSize viewportSize{612, 561};

    VerticalScrollBox();

    /// Shows the content from its top. It is cached as a bitmap, and takes no mouse input.
    void setSource(std::shared_ptr<Sprite> content);
    /// Null before the first source.
    Sprite* content() const { return content_.get(); }
    /// To be called after the content has changed its height.
    void updateSourceHeight();
    void setScrollThumbOffsets(ScrollThumbOffsets offsets) { scrollIndicator_.setAdditionalOffsets(offsets); }

    int verticalScrollPosition() const override { return content_ ? int(-content_->y()) : 0; }
    int maxVerticalScrollPosition() const override { return range_; }

private:
    struct Drag {
        Subscription move, release;
    };

    void startDrag(const MouseEvent& press);
    void scrollTo(int position);
    int mouseY(const MouseEvent& event) const { return int(fromStage(event.stagePosition).y()); }

    std::shared_ptr<Sprite> content_;
    int range_ = 0;
    ScrollIndicator scrollIndicator_;
    std::optional<Drag> drag_;
};

} // namespace voltara
