#pragma once

#include "platform/InputEvents.h"
#include "platform/Scrollable.h"
#include "platform/TextField.h"

#include <QStringList>

#include <map>

namespace voltara {

/// A column of labelled rows, of which the user selects one with a click. Only the rows in view exist.
/// Whoever shows the list scrolls it.
class ListControl : public Scrollable {
public:
    /// Sent, without bubbling, after the user has selected another row.
    static constexpr EventType<Event> CHANGE{"change"};

    ListControl(QSize size, int rowHeight, const TextFormat& format);

    /// Clears the selection, and keeps the scroll position as far as it can.
    void setLabels(QStringList labels);
    std::optional<QString> selectedLabel() const;
    void clearSelection();
    /// Selects the row that many further down and scrolls to it, as an arrow key does.
    /// With nothing selected, it takes the first row that is wholly in view.
    void moveSelection(int rows);

    int verticalScrollPosition() const override { return int(-column_.y()); }
    int maxVerticalScrollPosition() const override;
    void setVerticalScrollPosition(int position);

private:
    /// A press that may still become a click on its row.
    struct Press {
        int row;
        int scrollPosition;
    };

    int rowCount() const { return int(labels_.size()); }
    int rowAt(const MouseEvent& event) const { return int(column_.fromStage(event.stagePosition).y()) / rowHeight_; }
    void clicked(const MouseEvent& click);
    void select(int row);
    void showRowsInView();
    Sprite& addRow(int row);

    QSize size_;
    int rowHeight_;
    TextFormat format_;
    SharedGraphic plainRow_;
    SharedGraphic selectedRow_;
    QStringList labels_;
    std::optional<int> selected_;
    std::optional<Press> press_;
    Sprite& column_;
    std::map<int, Sprite*> rows_;
};

} // namespace voltara
