/*
 * Splits a line of input into two numbers, a battery type and the circuit text, and throws at the
 * first thing that does not fit. Words are cut from the front one after another, and what is left
 * over is the circuit, which is checked last.
 */
#include "tools/circuit-probe/Request.h"

#include "app/board/model/CircuitText.h"

#include <charconv>
#include <stdexcept>

namespace voltara {
namespace {

constexpr std::string_view blanks = " \t\r";
constexpr int mostFrames = 1'000'000;
constexpr int longestFrame = 3'600'000;

std::string_view trimmed(std::string_view text)
{
    // For text of blanks alone, the first search finds nothing and everything is removed; the
    // second then gives npos, and npos + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string_view takeWord(std::string_view& line)
{
    // Without a blank the whole line is the word, and an empty rest is left for the next call.
    const std::string_view word = line.substr(0, line.find_first_of(blanks));
    line = trimmed(line.substr(word.size()));
    return word;
}

BatteryType batteryTypeIn(std::string_view word)
{
    if (word != "ideal" && word != "normal")
        throw std::invalid_argument("a line begins with ideal or normal");
    return word == "ideal" ? BatteryType::Ideal : BatteryType::Normal;
}

int numberIn(std::string_view word, const std::string& name, int most)
{
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // "1.5" stops at the point, before the end of the word; "99999999999" overflows int; "-1" is
    // read but lies below the range; an empty word is an error as well.
    if (error != std::errc() || end != word.data() + word.size() || number < 0 || number > most)
        throw std::invalid_argument(name + " must be a whole number from 0 to " + std::to_string(most));
    return number;
}

} // namespace

Request Request::parse(std::string_view line)
{
    line = trimmed(line);
    // Initialisers in braces are evaluated from left to right, so each takeWord sees what the one
    // before it left. The fields must keep the order of the words.
    const Request request{.batteryType = batteryTypeIn(takeWord(line)),
                          .frames = numberIn(takeWord(line), "FRAMES", mostFrames),
                          .frameTime = numberIn(takeWord(line), "MILLISECONDS", longestFrame),
                          .circuit = line};
    if (request.circuit.empty())
        throw std::invalid_argument("CIRCUIT_TEXT is missing");
    if (const auto fault = findFaultInCircuitData(request.circuit))
        throw std::invalid_argument(*fault);
    return request;
}

} // namespace voltara
