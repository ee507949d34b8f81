/*
 * Lays out a circuit on a board of its own and returns it as text. The cells stand in series along
 * row 1, and wires down the two outer columns make a pair of rails. Each odd row from 3 on then
 * joins the rails through its own chain of loads, so the rows are in parallel. A builder serves
 * for one build, since nothing clears its board.
 */
#include "bench/FullBoard.h"

#include "app/board/model/CircuitText.h"
#include "app/board/model/Placing.h"

namespace voltara {
namespace {

constexpr std::array loads{"lampClear5W",    "resistor10Ohm", "lampRed10W",   "pushToBreakSwitch",
                           "resistor100Ohm", "lampBlue10W",   "resistor1kOhm"};
constexpr int loadsInARow = 6;

class Builder {
public:
    std::string build()
    {
        for (int column = 1; column < 21; column += 5)
            place("battery1_5V", 1, column);
        wire(1, 21, 1, holeColumns);
        for (int row = 3; row <= holeRows; row += 2)
            addRow(row);
        for (int row = 1; row < holeRows; ++row)
            for (const int rail : {1, holeColumns})
                wire(row, rail, row + 1, rail);
        wire(3, 10, 5, 10);
        addMeter(MeterSetting::Voltmeter, 7, 4, 8);
        addMeter(MeterSetting::Ammeter, 13, 10, 14);
        addMeter(MeterSetting::Voltmeter, 7, 16, 22);
        return createCircuitData(board_);
    }

private:
    Component& place(std::string_view key, int row, int column)
    {
        Component& component = board_.createNewComponent(*findComponentType(key));
        component.moveTo(board_.hole(row, column).position());
        return component;
    }

    void wire(int row, int column, int toRow, int toColumn)
    {
        board_.createNewLine(board_.hole(row, column), board_.hole(toRow, toColumn));
    }

    void addRow(int row)
    {
        int column = 1;
        for (int index = 0; index < loadsInARow; ++index) {
            const bool last = row == holeRows && index == loadsInARow - 1;
            wire(row, column, row, column + 1);
            // Six of the seven loads go into a row, starting at a different one each time: row 3
            // takes the indices 3, 4, 5, 6, 0, 1, and row 5 starts at 5.
            Component& load = place(last ? "capacitor1Farad" : loads[(row + index) % loads.size()], row, column + 1);
            // Has to come before the next line, which reads the hole under the load's far end to
            // know where the next wire starts.
            findHolesUnderPoints(board_, load);
            column = load.point2().hole->column();
        }
        wire(row, column, row, holeColumns);
    }

    void addMeter(MeterSetting setting, int row, int redColumn, int blackColumn)
    {
        Multimeter& meter = *place("multimeter", row, redColumn).asMultimeter();
        meter.moveProbeTo(meter.point2(), board_.hole(row, blackColumn).position());
        meter.setSetting(setting);
    }

    Board board_;
};

} // namespace

std::string fullBoard()
{
    return Builder().build();
}

} // namespace voltara
