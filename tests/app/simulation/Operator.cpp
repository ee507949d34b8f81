/*
 * Builds circuit texts for the simulation tests and carries out the operator's actions on them. A
 * text lists the parts, then a star, then the wires as pairs of hole numbers; the helpers work out
 * these numbers from rows and columns. The operator's actions click like a user and then let a few
 * frames pass, so that the simulation has reacted before a test looks.
 */
#include "tests/app/simulation/Operator.h"

namespace voltara {
namespace {

constexpr int firstColumn = 3;
constexpr int lastColumn = 21;
constexpr int batteryRow = 3;
constexpr int loadRow = 12;

// Holes are numbered row by row from 1, with 22 to a row: hole(3, 3) is 2 * 22 + 3 = 47.
std::string wire(int fromRow, int fromColumn, int toRow, int toColumn)
{
    return "|hole" + std::to_string((fromRow - 1) * holeColumns + fromColumn) + ",hole" +
           std::to_string((toRow - 1) * holeColumns + toColumn);
}

/// Returns the column in which the last one ends.
int layEndToEnd(std::string& text, const Keys& keys, int row)
{
    int column = firstColumn;
    for (const std::string_view key : keys) {
        const QPoint at = hole(row, column).toPoint();
        text += '|' + std::string(key) + ',' + std::to_string(at.x()) + ',' + std::to_string(at.y()) + ",0";
        // The next part begins in the hole where this one ends: a last terminal 80 pixels along
        // moves it on by 2 columns. Each key must name a known type.
        column += int(findComponentType(key)->layout.terminals.back().offset.x) / holeSpacing;
    }
    return column;
}

} // namespace

std::string series(const Keys& batteries, const Keys& loads, std::string_view moreParts)
{
    std::string text;
    const int batteriesEnd = layEndToEnd(text, batteries, batteryRow);
    // Without loads this is the first column, and the wire along the row then shorts the
    // batteries.
    const int loadsEnd = layEndToEnd(text, loads, loadRow);
    return text + std::string(moreParts) + '*' + wire(batteryRow, firstColumn, loadRow, firstColumn) +
           wire(loadRow, loadsEnd, loadRow, lastColumn) + wire(batteryRow, lastColumn, loadRow, lastColumn) +
           wire(batteryRow, batteriesEnd, batteryRow, lastColumn);
}

std::string meterAcross(int pixels, std::string_view setting)
{
    return "|multimeter,224,464,0,300,140,0,0," + std::to_string(pixels) + ",0," + std::string(setting);
}

Operator::Operator(std::string_view circuit)
{
    startWith(circuit);
    toggleMode();
    wait();
    // Drops what the start has played.
    heard();
}

void Operator::work(const Sprite& control)
{
    click(gripOn(control));
    wait(4 * Clock::frameInterval);
}

void Operator::switchOn()
{
    for (const auto& supply : board().components())
        if (supply->isPowerSupply())
            click(gripOn(*supply));
    // Taken before the frames run, so that only what the current causes is left to hear. Clicking
    // a supply that is already connected would disconnect it.
    heard();
    wait(4 * Clock::frameInterval);
}

QString Operator::display() const
{
    const Picture& body = meter().body();
    // Trimming leaves a lone 1 when there is no unit, and nothing when the display is blank.
    return (body.field("valueTextField").text() + ' ' + body.field("unitTextField").text()).trimmed();
}

bool Operator::comesToRest()
{
    wait(10'000);
    return isIdle();
}

} // namespace voltara
