#pragma once

#include "app/board/model/Component.h"

#include <memory>

namespace voltara {

inline constexpr int maximumBatteries = 4;
inline constexpr int maximumCapacitors = 1;
inline constexpr int maximumMultimeters = 3;

/// Whether batteries have no internal resistance, or that of real ones.
enum class BatteryType { Ideal, Normal };

/// Is told of each wire and component when it has been made, and just before it is destroyed.
class BoardObserver {
public:
    virtual ~BoardObserver() = default;

    virtual void itemAdded(BoardItem& item) = 0;
    virtual void itemRemoved(BoardItem& item) = 0;
};

/// The holes, and every wire and component that exists, on the board or being dragged, in order of creation.
/// It applies no rule and holds no limit.
class Board {
public:
    template <class T>
    using List = std::vector<std::unique_ptr<T>>;

    Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    void setObserver(BoardObserver* observer) { observer_ = observer; }

    std::span<BoardHole> boardHoles() { return holes_; }
    std::span<const BoardHole> boardHoles() const { return holes_; }
    /// All counted from 1.
    BoardHole& hole(int number) { return holes_[number - 1]; }
    BoardHole& hole(int row, int column) { return hole((row - 1) * holeColumns + column); }
    /// Null when the position is off the grid by more than half a spacing.
    BoardHole* getNearestHole(Vec2 position);
    /// The same for a wire's end, but on the row or the column of its other end, whichever is nearer.
    BoardHole* getNearestHoleInLine(Vec2 position, const AnchorPoint& otherEnd);

    const List<Wire>& wires() const { return wires_; }
    /// All but the multimeters.
    const List<Component>& components() const { return components_; }
    const List<Multimeter>& multimeters() const { return multimeters_; }
    int countOf(Family family) const;

    /// Its points have no holes yet.
    Component& createNewComponent(const ComponentType& type);
    /// Its ends lie over the holes, but are in no slot yet.
    Wire& createNewLine(BoardHole& from, BoardHole& to);
    /// Takes the item's points out of their slots, and destroys it.
    void deleteFromBoard(BoardItem& item);
    void clearExistingCircuit();

    BatteryType batteryType() const { return batteryType_; }
    void setBatteryType(BatteryType type);

private:
    template <class T>
    T& adopt(List<T>& list, std::unique_ptr<T> item);
    int getNextAvailableMultimeterNumber() const;
    void updateBatteryResistances();

    std::vector<BoardHole> holes_;
    List<Wire> wires_;
    List<Component> components_;
    List<Multimeter> multimeters_;
    int lineCount_ = 0;
    int componentCount_ = 0;
    BatteryType batteryType_ = BatteryType::Ideal;
    BoardObserver* observer_ = nullptr;
};

} // namespace voltara
