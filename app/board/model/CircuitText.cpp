/*
 * Writes a board as text and strictly reads such a text back. Reading cuts the text at the star,
 * the bars and the commas, then creates each item, places it and pushes its points into their
 * holes before the next one. Faults are thrown as std::invalid_argument and turned into a message
 * at the outer edge. A text is first built on a spare board, and only when that succeeds is the
 * real board cleared and the text read again.
 */
#include "app/board/model/CircuitText.h"

#include "app/board/model/Placing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace voltara {
namespace {

using Fields = std::vector<std::string_view>;

// In the order of MeterSetting, because the index is converted to and from that enum: "ammeter" is
// 1 both ways.
constexpr std::array<std::string_view, 3> settingNames{"voltmeter", "ammeter", "ohmmeter"};

/// No mouse can leave a meter further away than this, and nothing so far off could be seen or drawn.
constexpr double farthestCoordinate = 1400;
/// The slots of the holes bound the number of everything else, but surplus meters take none, and each takes memory.
constexpr std::size_t mostMultimeters = 64;

std::string field(double number)
{
    std::array<char, 400> digits{}; // Enough for any double without an exponent.
    // Adding 0.0 turns -0.0 into 0.0, so the text says 0 and not -0, and equal places give equal
    // texts.
    const double withoutNegativeZero = number + 0.0;
    // Without a precision this gives the fewest digits that read back as the same double, so 80
    // becomes ",80".
    char* end = std::to_chars(digits.begin(), digits.end(), withoutNegativeZero, std::chars_format::fixed).ptr;
    return ',' + std::string(digits.begin(), end);
}

std::string fields(Vec2 position)
{
    return field(position.x) + field(position.y);
}

std::string recordOf(const Component& component)
{
    return '|' + std::string(component.type().key) + fields(component.position()) + field(component.rotation());
}

void require(bool condition, std::string_view fault, std::string_view where = {})
{
    if (!condition)
        throw std::invalid_argument(std::string(fault) + (where.empty() ? "" : ": ") + std::string(where));
}

// There is at least one piece, even for an empty text, so callers may use the first unchecked;
// "a," gives "a" and "". The pieces are views and must not outlive the text.
Fields split(std::string_view text, char separator)
{
    Fields pieces;
    // At the last piece end is npos, so end + 1 wraps to 0, nothing is removed and the loop stops.
    for (std::size_t end = 0; end != std::string_view::npos; text.remove_prefix(std::min(end + 1, text.size()))) {
        end = text.find(separator);
        pieces.push_back(text.substr(0, end));
    }
    return pieces;
}

std::vector<Fields> recordsIn(std::string_view list)
{
    std::vector<Fields> records;
    if (list.empty())
        return records;
    // An empty list has no records, but a lone bar gives one record with an empty field, which the
    // readers refuse.
    require(list.front() == '|', "a list must begin with a bar");
    for (const std::string_view record : split(list.substr(1), '|'))
        records.push_back(split(record, ','));
    return records;
}

template <class Number>
std::optional<Number> parse(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12px" and "" both give no number.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

double numberIn(std::string_view text)
{
    const auto number = parse<double>(text);
    // The finite test is needed because from_chars also accepts "inf" and "nan".
    require(number && std::isfinite(*number), "not a finite number", text);
    return *number;
}

void requireNear(Vec2 vector, const Fields& record)
{
    require(std::max(std::abs(vector.x), std::abs(vector.y)) <= farthestCoordinate, "far off the stage", record[0]);
}

// Reads two fields without a bounds check, so the record's length must have been checked before.
Vec2 vectorIn(const Fields& record, std::size_t first)
{
    const Vec2 vector{numberIn(record[first]), numberIn(record[first + 1])};
    requireNear(vector, record);
    return vector;
}

int angleIn(std::string_view text)
{
    // Reduced before the conversion, so a huge angle cannot overflow the int: 450 becomes 90, and
    // 45 is refused.
    const double angle = std::fmod(numberIn(text), 360);
    require(std::fmod(angle, 90) == 0, "not a quarter turn", text);
    return int(angle);
}

BoardHole& holeNamed(Board& board, std::string_view name)
{
    // The number follows four characters, as in "hole5". The min keeps substr from throwing
    // std::out_of_range on a shorter name, which the handler for std::invalid_argument would not
    // catch.
    const int number = parse<int>(name.substr(std::min<std::size_t>(name.size(), 4))).value_or(0);
    // The range is tested before the hole is fetched. Comparing the full name then refuses other
    // spellings of the same number, such as "hole05".
    require(number >= 1 && number <= holeCount && board.hole(number).name() == name, "unknown hole", name);
    return board.hole(number);
}

// Call it after pushPoints(), as it goes by onBoard. Points without a slot pass, such as the
// probes of a meter numbered 0.
void requireOwnSlots(const BoardItem& item)
{
    for (const AnchorPoint& point : item.points())
        require(point.onBoard || point.branchIndex == slot::none, "two points in one slot", point.hole->name());
}

void readMultimeter(Multimeter& meter, const Fields& record)
{
    meter.bodyOffset = vectorIn(record, 4);
    // Position and offset may each be within the limit and still add up to twice as much, so the
    // sum is tested too.
    requireNear(meter.position() + meter.bodyOffset, record);
    // The text holds probe places relative to the meter, so the meter must have been moved before
    // this.
    meter.moveProbeTo(meter.point1(), meter.position() + vectorIn(record, 6));
    meter.moveProbeTo(meter.point2(), meter.position() + vectorIn(record, 8));
    const auto* setting = std::ranges::find(settingNames, record[10]);
    require(setting != settingNames.end(), "unknown setting", record[10]);
    meter.setSetting(MeterSetting(setting - settingNames.begin()));
}

void readComponent(Board& board, const Fields& record)
{
    const ComponentType* type = findComponentType(record[0]);
    require(type, "unknown type", record[0]);
    // Must come before any field after the first is read. A meter has seven more than other parts:
    // three pairs and a setting.
    require(record.size() == (type->family == Family::Multimeter ? 11 : 4), "wrong number of fields", record[0]);

    Component& component = board.createNewComponent(*type);
    require(board.multimeters().size() <= mostMultimeters, "far too many multimeters");
    component.moveTo(vectorIn(record, 1));
    // A meter's angle is checked as well, but then not applied.
    if (const int angle = angleIn(record[3]); !component.isMultimeter())
        component.setRotation(angle);
    else
        readMultimeter(*component.asMultimeter(), record);

    // Needs the final position and rotation, so it follows both.
    findHolesUnderPoints(board, component);
    for (const AnchorPoint& point : component.points()) {
        // A point with no hole counts as a miss of (1, 1), far above the tolerance, and so is
        // refused.
        const Vec2 miss = point.hole ? point.position - point.hole->position() : Vec2{1, 1};
        require(std::hypot(miss.x, miss.y) < 1e-6, "off the holes", record[0]);
    }
    component.pushPoints();
    requireOwnSlots(component);
}

void readWire(Board& board, const Fields& record)
{
    require(record.size() == 2, "wrong number of fields", record[0]);
    BoardHole& from = holeNamed(board, record[0]);
    BoardHole& to = holeNamed(board, record[1]);
    // Exactly one of row and column must agree: a slanted wire shares neither, and a wire from a
    // hole to itself shares both.
    require((from.row() == to.row()) != (from.column() == to.column()), "slanted or without length", record[0]);
    Wire& wire = board.createNewLine(from, to);
    wire.pushPoints();
    requireOwnSlots(wire);
}

/// Throws at the first fault, so it is tried on a spare board first.
void read(Board& board, std::string_view text)
{
    // "*" alone gives two empty lists, and so a valid empty circuit.
    const Fields lists = split(text, '*');
    require(lists.size() == 2, "there must be exactly one star");
    for (const Fields& record : recordsIn(lists[0]))
        readComponent(board, record);
    for (const Fields& record : recordsIn(lists[1]))
        readWire(board, record);
}

} // namespace

std::string createCircuitData(const Board& board)
{
    std::string text;
    for (const auto& component : board.components())
        text += recordOf(*component);
    for (const auto& meter : board.multimeters()) {
        // The order of body, red probe, black probe and setting must match the field numbers that
        // readMultimeter() uses.
        text += recordOf(*meter) + fields(meter->bodyOffset);
        text += fields(meter->probeOffset(meter->point1())) + fields(meter->probeOffset(meter->point2()));
        text += ',' + std::string(settingNames[std::size_t(meter->setting())]);
    }
    text += '*';
    for (const auto& wire : board.wires())
        text += '|' + wire->point1().hole->name() + ',' + wire->point2().hole->name();
    return text;
}

std::optional<std::string> findFaultInCircuitData(std::string_view text)
{
    try {
        Board spare;
        read(spare, text);
        return std::nullopt;
    } catch (const std::invalid_argument& fault) {
        return fault.what();
    }
}

bool buildCircuit(Board& board, std::string_view text)
{
    if (findFaultInCircuitData(text))
        return false;
    board.clearExistingCircuit();
    read(board, text);
    return true;
}

} // namespace voltara
