// Paints contact sheets of every picture into a folder, through the application's own views and painter.

#include "Private/Classes/MarzelUI/Tile.h"
#include "Private/Classes/System/AppSystem.h"
#include "app/board/ComponentInfoPopup.h"
#include "app/board/Conversions.h"
#include "app/shell/MenuTiles.h"
#include "platform/PictureLibrary.h"
#include "tools/gallery/Sheet.h"
#include "tools/gallery/Specimen.h"

#include <QGuiApplication>

#include <iostream>
#include <ranges>

namespace voltara {
namespace {

// A default Workspace is the construction view; the other two each change a single field of it.
constexpr Workspace constructing;
constexpr Workspace operating{.mode = Mode::Run};
constexpr Workspace schematic{.constructView = View::Schematic};

/// A look that the simulation gives to a family, by the alphas of its parts.
struct Working {
    // A family may have several looks, as lamps have "dim" and "lit", and each becomes a cell of
    // its own. A family without an entry gets no such cell.
    Family family;
    const char* caption;
    // The paths are written as Specimen::part takes them, with dots between the names.
    std::vector<std::pair<const char*, double>> alphas;
};

// clang-format off
const Working workingLooks[]{
    {Family::Lamp,   "dim",     {{"graphic.element", 0.22}, {"graphic.elementShine", 0.2}, {"graphic.lightCast", 0.12}}},
    {Family::Lamp,   "lit",     {{"graphic.element", 0.9},  {"graphic.elementShine", 0.8}, {"graphic.lightCast", 0.5}}},
    {Family::Heater, "12 V",    {{"graphic.heaterOn", 0.25}}},
    {Family::Heater, "24 V",    {{"graphic.heaterOn", 1}}},
    {Family::Motor,  "turning", {{"graphic.blur2", 0.7}, {"graphic.blades.bladeBlurs", 1}, {"graphic.blades.blades", 0.3}}},
    {Family::VariableResistor, "scale", {{"scaleGraphic", 1}}},
};
// clang-format on

constexpr std::pair<MeterSetting, const char*> meterUnits[]{
    {MeterSetting::Voltmeter, "V"}, {MeterSetting::Ammeter, "mA"}, {MeterSetting::Ohmmeter, "kΩ"}};

/// A picture that plays, and the part of it that does.
constexpr std::pair<const char*, const char*> animations[]{
    {"Spark", nullptr},
    {"LampAndGlassFuseExplosion", nullptr},
    {"CeramicCarFuseAndResistorExplosion", nullptr},
    {"BuzzerRelayAndSmallCapacitorExplosion", nullptr},
    {"MotorAndLargeCapacitorExplosion", nullptr},
    {"HeaterExplosion", nullptr},
    {"SoundWavesHolder", nullptr},
    {"TrashIcon", nullptr},
    {"relay", "weldBlob"},
};
// Each animation fills one row of this many stills, provided they fit on the page.
constexpr int stillsPerAnimation = 8;

// Multimeters are left out wherever this is used: on the sheets of symbols, zones and popups.
auto typesWithSymbols()
{
    return catalogue() |
           std::views::filter([](const ComponentType& type) { return type.family != Family::Multimeter; });
}

// The area is measured before the sheet takes the specimen as a child and moves it, while its
// coordinates are still its own.
void show(Sheet& sheet, const QString& caption, const std::shared_ptr<Specimen>& specimen)
{
    sheet.add(toQt(specimen->component().type().key) + " " + caption, specimen, specimen->area());
}

/// A picture's frames are its component's states.
void showStates(Sheet& sheet, const ComponentType& type, Workspace workspace)
{
    // This picture is only read for its labels and never shown. Each label needs a specimen of its
    // own, because the sheet holds on to its sprites until the page is painted, and a shared one
    // would show the last state in every cell.
    const Picture picture(type.pictureName());
    for (const Timeline::Label& label : picture.timeline().labels()) {
        const auto specimen = std::make_shared<Specimen>(type, workspace);
        specimen->picture().gotoAndStop(label.name);
        show(sheet, toQt(label.name), specimen);
    }
    // A picture without a timeline still gets one cell, with nothing but the type's key as its
    // caption.
    if (picture.timeline().empty())
        show(sheet, "", std::make_shared<Specimen>(type, workspace));
}

// No simulation runs here, so the values from workingLooks are written straight into the parts of
// the picture. A refresh afterwards might undo them, so none follows.
void showAtWork(Sheet& sheet, const ComponentType& type)
{
    for (const Working& look : workingLooks) {
        if (look.family != type.family)
            continue;
        const auto specimen = std::make_shared<Specimen>(type, operating);
        for (const auto& [path, alpha] : look.alphas) {
            // A part may be hidden while the component is at rest, and alpha alone would not bring
            // it into sight.
            specimen->part(path).setVisible(true);
            specimen->part(path).setAlpha(alpha);
        }
        show(sheet, look.caption, specimen);
    }
}

void showBlown(Sheet& sheet, const ComponentType& type)
{
    const auto specimen = std::make_shared<Specimen>(type, operating);
    // Motors and multimeters are shown blown even if they have no part named "blown"; other
    // components without that part are skipped.
    if (!specimen->picture().findPart("blown") && type.family != Family::Motor && type.family != Family::Multimeter)
        return;
    specimen->component().hasBlown = true;
    // The flag changes only the model. The refresh is what carries it over to the picture.
    specimen->refresh();
    show(sheet, "blown", specimen);
}

void paintComponents(Sheet& sheet)
{
    for (const ComponentType& type : catalogue()) {
        showStates(sheet, type, constructing);
        showAtWork(sheet, type);
        showBlown(sheet, type);
    }
    // One more cell for each setting of the multimeter, besides those that the loop above has made
    // for its type.
    for (const auto& [setting, unit] : meterUnits) {
        const auto specimen = std::make_shared<Specimen>(*findComponentType("multimeter"), operating);
        specimen->component().asMultimeter()->setSetting(setting);
        specimen->refresh();
        // The cast relies on the specimen holding a multimeter. The text is set after the refresh,
        // so that the refresh cannot write over it.
        static_cast<MultimeterView&>(specimen->picture()).showDisplay("-18.8", unit);
        show(sheet, unit, specimen);
    }
}

void paintSymbols(Sheet& sheet)
{
    for (const ComponentType& type : typesWithSymbols()) {
        showStates(sheet, type, schematic);
        // showStates has already shown the symbol unturned, so these three complete the four
        // directions.
        for (const int rotation : {90, 180, -90})
            show(sheet, QString("%1°").arg(rotation), std::make_shared<Specimen>(type, schematic, rotation));
    }
}

void paintZones(Sheet& sheet)
{
    for (const ComponentType& type : typesWithSymbols())
        for (const Workspace& workspace : {constructing, schematic}) {
            const auto specimen = std::make_shared<Specimen>(type, workspace);
            specimen->showZones();
            show(sheet, "", specimen);
        }
}

void paintTiles(Sheet& sheet)
{
    for (const MenuTiles::SubMenu& menu : MenuTiles::subMenus) {
        // The text is looked up by an ID put together from a fixed beginning and the tile's own
        // suffix, so what a tile says depends on the language loaded before. This is why the tiles
        // are painted once in English and once in German.
        const auto showTile = [&](const char* icon, const char* textSuffix) {
            const auto tile = std::make_shared<Tile>();
            tile->setIcon(icon);
            tile->setTextID(QString("IDS:MARZEL:TILES:") + textSuffix);
            sheet.add(icon, tile, MarzelUtils::tileSquare);
        };
        showTile(menu.icon, menu.textSuffix);
        for (const MenuTiles::ComponentTile& tile : menu.tiles)
            showTile(tile.face.icon, tile.face.textSuffix);
        // Each submenu has a row to itself, which begins with the submenu's own tile.
        sheet.endRow();
    }
}

void paintPopups(Sheet& sheet)
{
    for (const ComponentType& type : typesWithSymbols()) {
        // The popup gets a component that stands on no board, since only its type matters for the
        // sheet.
        const auto popup = std::make_shared<ComponentInfoPopup>(Component(1, type), 0);
        sheet.add(toQt(type.key), popup, popup->bounds());
    }
}

void paintAnimations(Sheet& sheet)
{
    // The stills are made first and added in a second loop, because the area they share is known
    // only when the last one has been measured.
    for (const auto& [className, partName] : animations) {
        std::vector<std::shared_ptr<Picture>> stills;
        QRectF area;
        for (int i = 0; i < stillsPerAnimation; ++i) {
            Picture& still = *stills.emplace_back(std::make_shared<Picture>(className));
            // If a part is named, only that part is moved along, while the cell still shows the
            // whole picture around it.
            Picture& playing = partName ? still.part(partName) : still;
            const Timeline& timeline = playing.timeline();
            // An animation that does not loop is measured by the frame of its last label, so it
            // must have at least one label.
            const int length = timeline.loopLength() > 0 ? timeline.loopLength() : timeline.labels().back().frame;
            // Takes the middle of each of eight equal stretches, which leaves out both ends. A
            // length of 40 gives 2.5, 7.5 and so on up to 37.5.
            playing.gotoAndStop(length * (i + 0.5) / stillsPerAnimation);
            // With one area for the whole row, the picture keeps its place from still to still and
            // only the movement differs.
            area |= still.bounds();
        }
        for (const auto& still : stills)
            sheet.add(className, still, area);
        sheet.endRow();
    }
}

/// Every class that no other sheet has shown, on each of its frames.
void paintOthers(Sheet& sheet)
{
    for (const std::string& className : PictureLibrary::embedded().classNames()) {
        // A class is an icon if a submenu or one of the tiles within it uses it.
        const auto isIcon = [&](const MenuTiles::SubMenu& menu) {
            return menu.icon == className ||
                   std::ranges::any_of(menu.tiles, [&](const auto& tile) { return tile.face.icon == className; });
        };
        // Left out are classes with "Popup" in their name, the icons of the menu, the pictures of
        // components and the animations. A class newly added to the library therefore turns up
        // here without further work, unless one of these applies.
        if (className.find("Popup") != std::string::npos || std::ranges::any_of(MenuTiles::subMenus, isIcon) ||
            std::ranges::count(catalogue(), className, &ComponentType::pictureName) > 0 ||
            std::ranges::any_of(animations, [&](const auto& animation) { return animation.first == className; }))
            continue;
        std::vector<Timeline::Label> labels = Picture(className).timeline().labels();
        // A class without labels gets one blank label, so that the loop runs once. Its name is
        // empty, and the caption falls back to the class name.
        labels.resize(std::max<std::size_t>(labels.size(), 1));
        for (const Timeline::Label& label : labels) {
            const auto picture = std::make_shared<Picture>(className);
            picture->gotoAndStop(label.frame);
            // The wider margin at the sides leaves room for the caption, which is cut off at the
            // cell's width: a picture 20 wide gets a cell area of 68.
            sheet.add(toQt(label.name.empty() ? className : label.name), picture,
                      picture->bounds().adjusted(-24, -12, 24, 12));
        }
    }
}

// Name and language together make the file name, as in "symbols-de-DE-1.png", so a pair must not
// occur twice or the later sheet would overwrite the earlier one.
constexpr struct {
    const char* name;
    const char* language;
    void (*paint)(Sheet&);
} sheets[]{
    {"components", "en-GB", paintComponents}, {"zones", "en-GB", paintZones},     {"symbols", "en-GB", paintSymbols},
    {"symbols", "de-DE", paintSymbols},       {"symbols", "en-US", paintSymbols}, {"tiles", "en-GB", paintTiles},
    {"tiles", "de-DE", paintTiles},           {"popups", "en-GB", paintPopups},   {"popups", "de-DE", paintPopups},
    {"animations", "en-GB", paintAnimations}, {"others", "en-GB", paintOthers},
};

void paintGallery(const QDir& folder)
{
    // The stage is built on the clock, so the clock is declared first and outlives it.
    Clock clock;
    Stage stage(clock);
    folder.mkpath(".");
    for (const auto& [name, language, paint] : sheets) {
        // The language has to be in place before paint builds its sprites, as their texts depend
        // on it. The stage is therefore set anew for every sheet, even if the language is the same
        // as before.
        AppSystem::setStage(stage, {QCoreApplication::applicationFilePath(), {language}});
        AppSystem::loadLanguage([](const LanguageLoadResult&) {});
        clock.advanceTo(clock.now());

        Sheet sheet(folder, QString("%1-%2").arg(name, language), boardGreen);
        paint(sheet);
        // Writes the last page, which add leaves unfinished.
        sheet.endPage();
    }
}

} // namespace
} // namespace voltara

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    // The first argument is the program itself, so two means exactly one folder. Wrong usage ends
    // with 2, a failure while painting with 1.
    if (application.arguments().size() != 2) {
        std::cerr << "usage: gallery FOLDER\n";
        return 2;
    }
    try {
        // A page that cannot be written throws out of here and ends the run; pages written before
        // it stay in the folder.
        voltara::paintGallery(application.arguments().last());
    } catch (const std::exception& error) {
        std::cerr << "gallery: " << error.what() << '\n';
        return 1;
    }
}
