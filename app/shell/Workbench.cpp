/*
 * Builds the application around one board and carries news between its pieces. Being put on a
 * stage leads to setupApplication, which loads the strings; languageLoaded then creates Controls,
 * whose constructor builds the menus, tools, simulation, modes and document. Menu clicks arrive
 * through callbacks and go to one of these pieces, and their signals lead back to updateMenu,
 * which reads the state afresh from the workspace, the board and the history. The accessors at the
 * end need hasStarted() to be true, since they go through controls_.
 */
#include "app/shell/Workbench.h"

#include "Private/Classes/System/AppSystem.h"
#include "app/board/Eraser.h"
#include "app/board/MeterHandles.h"
#include "app/board/Placement.h"
#include "app/board/WireEditor.h"
#include "app/shell/AboutDialogue.h"
#include "app/shell/Alerts.h"
#include "app/shell/Document.h"
#include "app/shell/MainMenu.h"
#include "app/shell/SettingsMenu.h"
#include "manual/Manual.h"

namespace voltara {
namespace {

// A family of which the board takes a limited number, and the alert for a pupil who wants more.
struct Limit {
    Family family;
    int maximum;
    Alert alert;
};
constexpr std::array limits{Limit{Family::Battery, maximumBatteries, Alert::BatteryLimit},
                            Limit{Family::Capacitor, maximumCapacitors, Alert::CapacitorLimit},
                            Limit{Family::Multimeter, maximumMultimeters, Alert::MultimeterLimit}};

/// By `SolverFailure`.
constexpr std::array solverAlerts{Alert::CouldNotFindAllCircuits, Alert::CouldNotSimplifyAllCircuits,
                                  Alert::CouldNotFindCircuit, Alert::CouldNotSimplifyCircuit};

} // namespace

/// Everything that needs the string tables, and what each piece asks of the others.
class Workbench::Controls {
public:
    // The callbacks capture this while later members, such as document, do not exist yet. They may
    // be stored during construction, but must not be called before the members they use are built.
    explicit Controls(Workbench& owner)
        : owner_(owner), marzelUI_(owner.add<MarzelUI>(owner.stage()->clock())), menu_(marzelUI_, menuActions()),
          selection_(owner.view(), [this] { return marzelUI_.openMenuAreas(); }), placement_(editingTable()),
          wireEditor_(editingTable()), eraser_(editingTable()), meterHandles_(editingTable()),
          simulation(owner.view(), owner.audio_, simulationCallbacks()),
          modes(owner.workspace_, owner.view(), selection_, simulation),
          document(owner.view(), modes, marzelUI_, owner.storage_)
    {
        marzelUI_.addSettingsMenu(settingsMenu_);
        // The can stands beside the board, and should take nothing that a pupil sees lying on it.
        marzelUI_.spareFromTrash(owner.view().circuitBoard.part("board").stageBounds());
        // These three signals cover what updateMenu reads: the number of components, the tool,
        // mode and view, and the undo history and caption.
        for (Signal<>* news : {&placement_.pickedUp, &modes.changed, &document.changed})
            links_.push_back(news->connect([this] { updateMenu(); }));
        // Moving a probe changes what the meter is connected to, so the simulation has to look at
        // the circuit again.
        links_.push_back(meterHandles_.probeMoved.connect([this] { simulation.circuitShapeChanged(); }));
        // A menu keeps the news that a sub-menu opened to itself, but the root hears it on its way there.
        const auto keepClear = [this] { selection_.keepClear(); };
        for (const auto news : {TileMenuEvent::OPENED, TileMenuEvent::CLOSED})
            links_.push_back(marzelUI_.on(news, keepClear, Phase::Capture));
        // No signal has fired yet, so the menus are brought into line with the workspace and the
        // board by hand.
        updateMenu();
        updateSettingsMenu();
        // The starting mode is never switched to, so selectMode would return early and show no
        // toast for it.
        modes.announceMode();
    }

private:
    EditingTable editingTable()
    {
        return {owner_.board_, owner_.view(), selection_,
                marzelUI_,     owner_.audio_, [this] { document.saveUndoData(); }};
    }

    Simulation::Callbacks simulationCallbacks()
    {
        return {.tooComplicated =
                    [this](SolverFailure failure) {
                        // A circuit that cannot be solved ends the run. Going through modes, and
                        // not straight to the simulation, keeps the workspace, the board and the
                        // menu in step with the stop.
                        showAlertBox(marzelUI_, solverAlerts[std::size_t(failure)]);
                        modes.selectMode(Mode::Edit);
                    },
                .saveUndoData = [this] { document.saveUndoData(); }};
    }

    MenuActions menuActions()
    {
        return {
            .newFile = [this] { document.newFile(); },
            .openFile = [this] { document.openFile(); },
            .saveFile = [this] { document.saveFile(); },
            .saveFileAs = [this] { document.saveFileAs(); },
            .editingMenuClicked = [this] { editingMenuClicked(); },
            .viewMenuClicked = [this] { selection_.deselectCurrentlySelectedComponent(); },
            .libraryComponentPressed = [this](const ComponentType& type) { libraryComponentPressed(type); },
            .limitedTileDragged = [this](Family family) { limitedTileDragged(family); },
            .selectTool = [this](Tool tool) { modes.selectTool(tool); },
            .undo = [this] { document.undo(); },
            .redo = [this] { document.redo(); },
            .selectMode = [this](Mode mode) { modes.selectMode(mode); },
            .selectConstructView = [this](View view) { modes.selectConstructView(view); },
            .setCurrentFlowDisplay = [this](FlowDisplay display) { modes.setCurrentFlowDisplay(display); },
            .openManual = [this] { marzelUI_.addUserManual(std::make_shared<Manual>()); },
            .openSettings = [this] { settingsMenu_->openSettingsMenu(); },
            .openAbout = [this] { aboutClicked(); },
        };
    }

    SettingsMenu::Actions settingsActions()
    {
        return {.toggleSchematicLabels = [this] { toggleSchematicLabels(); },
                .selectBatteryType = [this](BatteryType type) { selectBatteryType(type); },
                .deleteCircuits = [this] { document.openDeleteBrowser(); }};
    }

    void editingMenuClicked()
    {
        // In edit mode already, selectMode returns at once and leaves the selection alone, so it
        // is dropped separately below.
        modes.selectMode(Mode::Edit);
        selection_.deselectCurrentlySelectedComponent();
    }

    void libraryComponentPressed(const ComponentType& type)
    {
        // Changing the tool drops the selection, so it is done before the pickup and not in the
        // middle of it.
        modes.selectTool(Tool::Move);
        placement_.pickupComponentFromLibrary(type);
    }

    bool isHiddenByView(Family family) const { return family == Family::Multimeter && owner_.workspace_.isSchematic(); }

    // The family must have a row in limits, which holds for the ones that updateMenu can disable.
    // A multimeter in the schematic view gets the alert about the view, even if the limit is
    // reached as well.
    void limitedTileDragged(Family family)
    {
        showAlertBox(marzelUI_, isHiddenByView(family) ? Alert::DisabledMultimetersClicked
                                                       : std::ranges::find(limits, family, &Limit::family)->alert);
    }

    void aboutClicked() { marzelUI_.addAboutDialogue(std::make_shared<AboutDialogue>(owner_.desktop_.openWebPage)); }

    void toggleSchematicLabels()
    {
        owner_.workspace_.schematicLabelsOn = !owner_.workspace_.schematicLabelsOn;
        owner_.view().refresh();
        updateSettingsMenu();
    }

    void selectBatteryType(BatteryType type)
    {
        // Clicking the type already in use must not disturb a running simulation.
        if (type == owner_.board_.batteryType())
            return;
        owner_.board_.setBatteryType(type);
        // The type belongs to the board, so the simulation does not learn of the change unless it
        // is told.
        simulation.circuitShapeChanged();
        updateSettingsMenu();
    }

    void updateSettingsMenu()
    {
        settingsMenu_->showSettings(owner_.workspace_.schematicLabelsOn, owner_.board_.batteryType());
    }

    void updateMenu()
    {
        menu_.showTool(owner_.workspace_.tool);
        menu_.showMode(owner_.workspace_.mode);
        menu_.showView(owner_.workspace_.view());
        // With a maximum of 5, a family stays enabled at a count of 4 and is disabled at 5.
        // Multimeters are also disabled throughout the schematic view, however few there are.
        for (const auto& [family, maximum, alert] : limits)
            menu_.enableFamily(family, owner_.board_.countOf(family) < maximum && !isHiddenByView(family));
        menu_.enableUndo(document.history().canUndo());
        menu_.enableRedo(document.history().canRedo());
        menu_.setCaption(document.caption());
    }

    Workbench& owner_;
    MarzelUI& marzelUI_;
    MainMenu menu_;
    // The constructor's list does not mention this member, so it is built here, between menu_ and
    // selection_, and is ready when the constructor's body adds it to the interface.
    std::shared_ptr<SettingsMenu> settingsMenu_ = std::make_shared<SettingsMenu>(settingsActions());
    Selection selection_;
    Placement placement_;
    WireEditor wireEditor_;
    Eraser eraser_;
    MeterHandles meterHandles_;
    std::vector<Subscription> links_;

public:
    // Members are built in the order of their declaration: modes takes selection_ and simulation,
    // and document takes modes. Each must stay below what it is given, which also means that it is
    // destroyed first.
    Simulation simulation;
    Modes modes;
    Document document;
};

Workbench::Workbench(Audio& audio, Storage& storage, Desktop desktop)
    : audio_(audio), storage_(storage), desktop_(std::move(desktop)), view_(&add<BoardView>(board_, workspace_))
{
    registerFonts();
}

Workbench::~Workbench()
{
    // The controls use the views, and the views use the model.
    controls_.reset();
    // Left to the base class, the children would go only after board_ and workspace_, which the
    // board view was built on.
    removeChildren();
}

void Workbench::setupApplication()
{
    view_->holeHolder.setVisible(false);
    stage()->setSurround(BoardView::bench());
    // The stage is handed over before the loading starts, because languageLoaded builds the
    // controls, and those may show a toast through AppSystem.
    AppSystem::setStage(*stage(), desktop_);
    AppSystem::loadLanguage([this](const LanguageLoadResult& result) { languageLoaded(result); });
}

void Workbench::languageLoaded(const LanguageLoadResult& result)
{
    // The holes come back whether or not the strings loaded.
    view_->holeHolder.setVisible(true);
    // controls_ stays null until the constructor of Controls has returned, so nothing called from
    // there may use modes(), document() or simulation().
    if (result.success)
        controls_ = std::make_unique<Controls>(*this);
}

Modes& Workbench::modes()
{
    return controls_->modes;
}

Document& Workbench::document()
{
    return controls_->document;
}

Simulation& Workbench::simulation()
{
    return controls_->simulation;
}

} // namespace voltara
