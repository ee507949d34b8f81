/*
 * Joins the multimeters to the solver and to the pupil's clicks. Readings from the solver are
 * stored per meter and shown at once, and meterToBlow later looks through the stored ones. A new
 * setting or fuse goes to the model first, then to the view, and is then reported as a change of
 * the circuit.
 */
#include "app/simulation/Meters.h"

#include "app/board/Sounds.h"
#include "app/simulation/MeterDisplay.h"

#include <algorithm>

namespace voltara {
namespace {

/// By `MeterSetting`, which is also the order in which the dial goes round.
constexpr std::array<std::string_view, 3> settingButtons{"voltmeterButton", "ammeterButton", "ohmmeterButton"};

} // namespace

Meters::Meters(const Switchboard& switchboard, std::function<void()> saveUndoData)
    : switchboard_(switchboard), saveUndoData_(std::move(saveUndoData))
{
    // Gives each meter an empty reading, since meterToBlow uses at(), which throws for a meter
    // without an entry.
    for (const auto& meter : switchboard.board().multimeters())
        updateMultimeterDisplay(*meter, {});
    click_ = switchboard.view.multimeterHolder.on(MouseEvent::CLICK, [this](Event& event) {
        controlClicked(viewUnder<MultimeterView>(event)->meter(), event.target()->name());
    });
}

std::optional<SolverFailure> Meters::updateMultimeters(const Solver& solver)
{
    for (const auto& meter : switchboard_.board().multimeters()) {
        const MeterReading reading = solver.read(*meter);
        // Meters before the failing one already show their new readings; it and the later ones
        // keep their old ones.
        if (reading.failure)
            return reading.failure;
        updateMultimeterDisplay(*meter, reading);
    }
    return std::nullopt;
}

Multimeter* Meters::meterToBlow() const
{
    // Returns the first meter whose fuse should blow, even if several should.
    for (const auto& meter : switchboard_.board().multimeters())
        if (readings_.at(meter.get()).fuseShouldBlow)
            return meter.get();
    return nullptr;
}

void Meters::controlClicked(Multimeter& meter, std::string_view control)
{
    if (control == "fuse")
        insertMultimeterFuse(meter);
    else if (control == "dial")
        setMultimeterSetting(meter, MeterSetting((std::size_t(meter.setting()) + 1) % settingButtons.size()));
    else if (const auto* button = std::ranges::find(settingButtons, control); button != settingButtons.end())
        setMultimeterSetting(meter, MeterSetting(button - settingButtons.begin()));
}

void Meters::setMultimeterSetting(Multimeter& meter, MeterSetting setting)
{
    // Pressing the button of the current setting makes no sound and adds no undo step.
    if (setting == meter.setting())
        return;
    meter.setSetting(setting);
    switchboard_.view.refresh(meter);
    switchboard_.audio.play(sound::ToggleSwitchSound);
    switchboard_.circuitShapeChanged();
    saveUndoData_();
}

void Meters::insertMultimeterFuse(Multimeter& meter)
{
    meter.hasBlown = false;
    switchboard_.view.refresh(meter);
    switchboard_.circuitShapeChanged();
}

void Meters::updateMultimeterDisplay(const Multimeter& meter, const MeterReading& reading)
{
    readings_[&meter] = reading;
    showReading(switchboard_.view.viewOf(meter), reading);
}

} // namespace voltara
