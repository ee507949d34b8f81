/*
 * Puts a circuit text into the running application, lets a given number of frames pass and
 * describes the board as JSON. The workbench is built once and serves one request after another,
 * each of which replaces the document. Time moves only when the clock is stepped here, so an
 * answer does not depend on how fast the machine is.
 */
#include "tools/circuit-probe/Probe.h"

#include "app/shell/Document.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <map>
#include <stdexcept>

namespace voltara {

// The initialiser uses audio_, storage_ and stage_, so these must stay declared before workbench_,
// which is only a reference to what the stage holds.
Probe::Probe()
    : workbench_(stage_.add<Workbench>(audio_, storage_, Desktop{QCoreApplication::applicationFilePath(), {"en-GB"}}))
{
    clock_.step();
    if (!workbench_.hasStarted())
        throw std::runtime_error("the folder Languages is missing beside the program");
}

QJsonObject Probe::run(const Request& request)
{
    workbench_.document().startWith(request.circuit);
    workbench_.board().setBatteryType(request.batteryType);
    workbench_.modes().selectMode(Mode::Run);
    for (const auto& component : workbench_.board().components())
        if (component->isPowerSupply())
            workbench_.simulation().connectPowerSupply(*component);
    // With 0 frames the board is described just as it stands once the supplies are connected.
    for (int frame = 0; frame < request.frames; ++frame)
        clock_.step(request.frameTime);
    return describeBoard();
}

QJsonObject Probe::describeBoard()
{
    const Board& board = workbench_.board();
    // The board keeps multimeters apart from its other components. Sorting both by number merges
    // them again, so a meter written second in the text comes out as parts[1].
    std::map<int, const Component*> byNumber; // The order of the text.
    for (const auto& component : board.components())
        byNumber[component->number()] = component.get();
    for (const auto& meter : board.multimeters())
        byNumber[meter->number()] = meter.get();

    QJsonArray parts;
    for (const auto& [number, part] : byNumber)
        parts.append(describe(*part));
    QJsonArray wires;
    for (const auto& wire : board.wires())
        wires.append(wire->current);
    // Run mode was asked for in run(); if the workspace is not in it now, the circuit was refused.
    return {{"refused", workbench_.workspace().mode != Mode::Run}, {"parts", parts}, {"wires", wires}};
}

QJsonObject Probe::describe(const Component& part)
{
    QJsonObject result = part.hasTwoBranches() ? QJsonObject{{"current1", part.current1}, {"current2", part.current2}}
                                               : QJsonObject{{"current", part.current}};
    result["open"] = part.openCircuit;
    if (part.isPowerSupply())
        result["voltage"] = part.voltage;
    if (const Multimeter* meter = part.asMultimeter()) {
        const std::optional<double> reading = workbench_.simulation().lastReading(*meter);
        // A meter without a reading still gets the key, with null, which tells it from a part that
        // is no meter.
        result["reading"] = reading ? QJsonValue(*reading) : QJsonValue();
    }
    return result;
}

} // namespace voltara
