/*
 * Paints pictures, components, labels and popups off screen and checks the resulting pixels and
 * geometry, along with texts, menu icons, sounds and the exclusion zones that keep components
 * apart. The component tests loop over the catalogue, build a Component and its ComponentView in a
 * Workspace, refresh the view and then measure it, so state, rotation and position have to be set
 * before refresh(). Painted pixels become a QRegion in inkOf(), and the tests reason by
 * intersecting and subtracting such regions. The parameterised fixture repeats its tests in three
 * languages, because text widths and missing texts depend on the language.
 */
#include "Private/Classes/System/Lang/DynamicLocale.h"
#include "app/board/BoardView.h"
#include "app/board/ComponentInfoPopup.h"
#include "app/board/Conversions.h"
#include "app/board/Sounds.h"
#include "app/shell/MenuTiles.h"
#include "platform/PictureLibrary.h"
#include "tests/support/Scene.h"
#include "tests/support/StringTables.h"
#include "tests/support/SvgLint.h"

#include <QBitmap>
#include <QDirIterator>
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <ranges>

namespace voltara {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Leaves out multimeters, which the board refuses in the schematic view that several tests here
// build. The result is a lazy filter, so no types are copied; take a fresh one for each loop, as a
// filter view cannot be iterated through a const reference.
auto typesWithSymbols()
{
    return catalogue() |
           std::views::filter([](const ComponentType& type) { return type.family != Family::Multimeter; });
}

// Flattens the component tiles of the submenus into one list, in menu order. It is returned by
// value, so a caller can append further faces without touching the menu tables.
std::vector<MenuTiles::Face> componentTiles()
{
    std::vector<MenuTiles::Face> faces;
    for (const MenuTiles::SubMenu& menu : MenuTiles::subMenus)
        for (const MenuTiles::ComponentTile& tile : menu.tiles)
            faces.push_back(tile.face);
    return faces;
}

/// The pixels that a sprite paints, in its parent's coordinates. It is taken from its parent for this.
QRegion inkOf(const std::shared_ptr<Sprite>& sprite)
{
    // The key colour that stands for "not painted". A pixel that a sprite paints in exactly this
    // colour would count as empty, so it has to be one that the pictures do not use.
    const QColor ground(0x80, 0x00, 0x80);
    // Rounds outwards, so that partly covered pixels at the edge are still inside the image.
    const QRect area = sprite->bounds().toAlignedRect();
    // The ground is white in the mask, and a bitmap's region is what is black.
    const QImage mask = Scene::paintedOn(sprite, area, ground).createMaskFromColor(ground.rgb(), Qt::MaskInColor);
    // The mask starts at 0,0, so the region is moved back to where the sprite lies in its parent.
    return QRegion(QBitmap::fromImage(mask)).translated(area.topLeft());
}

/// The pixels where a component's picture in one state looks unlike it does in every other state, within an area
/// round its first terminal.
std::vector<QPoint> inkOnlyIn(const ComponentType& type, State shown, QRect area)
{
    // The state asked for has to be one of the type's states. Otherwise image stays null and there
    // is nothing to compare.
    const Workspace workspace;
    QImage image;
    std::vector<QImage> others;
    // A new component and view for each state keep anything from the state before out of the
    // picture. All are painted on the same area and ground, so equal coordinates can be compared
    // directly.
    for (const State state : type.states()) {
        Component component(1, type);
        component.setState(state);
        const auto view = std::make_shared<ComponentView>(component, workspace);
        view->refresh();
        (state == shown ? image : others.emplace_back()) = Scene::paintedOn(view, area, Qt::black);
    }
    // A pixel counts when no other state has the same colour there. This removes the body and
    // leads that the states share, and also bare ground: where a blade lies in state 1 but states
    // 2 and 3 are both black, state 2 does not get the pixel.
    std::vector<QPoint> only;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (std::ranges::none_of(others,
                                     [&](const QImage& other) { return other.pixel(x, y) == image.pixel(x, y); }))
                only.push_back(area.topLeft() + QPoint(x, y));
    return only;
}

// Runs the lint over the embedded picture files. The count guards against an empty or missing
// resource folder, with which the loop would pass without having checked anything.
TEST(Pictures, UseOnlyWhatCanBePainted)
{
    int count = 0;
    for (QDirIterator files(":/pictures", QDir::Files, QDirIterator::Subdirectories); files.hasNext(); ++count) {
        const QString file = files.next();
        EXPECT_THAT(unpaintableIn(readFile(file).value()), IsEmpty()) << file.toStdString();
    }
    EXPECT_GT(count, 0);
}

// Checks the lint itself, since a lint that found nothing would let the test above pass for any
// file.
TEST(Pictures, TheLintCatchesWhatCannotBePainted)
{
    // Wraps the snippet in a root element, so that a fault found comes from the snippet and not
    // from a missing root.
    const auto faultsIn = [](const char* snippet) { return unpaintableIn(QByteArray("<svg>") + snippet + "</svg>"); };
    // A percentage is accepted as a rectangle's width here, while the same notation for a
    // gradient's radius is a fault below. Short and long hex colours both pass, but not those with
    // an alpha part.
    EXPECT_THAT(faultsIn("<radialGradient r='.5'/><rect fill='#abc' stroke='#aabbcc' width='50%'/>"), IsEmpty());
    // Each snippet has to give exactly one fault, so one mistake may not be reported twice. The
    // last, an unclosed element, makes the whole text malformed and still counts once.
    for (const char* snippet :
         {"<clipPath/>", "<mask/>", "<filter/>", "<pattern/>", "<symbol/>", "<style/>", "<g clip-path='url(#a)'/>",
          "<g style='fill:red'/>", "<g fill='rgba(0,0,0,.5)'/>", "<g stroke='hsl(0,0%,0%)'/>", "<g fill='#1234'/>",
          "<stop stop-color='#11223344'/>", "<radialGradient/>", "<radialGradient r='50%'/>", "<g>"})
        EXPECT_THAT(faultsIn(snippet), SizeIs(1)) << snippet;
}

TEST(Pictures, EveryClassPaintsSomething)
{
    constexpr int underWay = 2; // An explosion starts from nothing.
    // Without a class that is known to exist, an empty list of names would pass the loop
    // unnoticed.
    ASSERT_THAT(PictureLibrary::embedded().classNames(), testing::Contains("CircuitBoard"));
    for (const std::string& className : PictureLibrary::embedded().classNames()) {
        // A picture whose first stop lies beyond frame 2 is moved to frame 2 before it is
        // measured. One that stops sooner is measured as it was built, so that it is not sent past
        // its stop.
        const auto picture = std::make_shared<Picture>(className);
        if (picture->timeline().stopAfter(0) > underWay)
            picture->gotoAndStop(underWay);
        EXPECT_FALSE(inkOf(picture).isEmpty()) << className;
    }
}

// Finds the pixels that belong to the middle position alone and measures how near they come to the
// free holes around the switch. Distances run from the hole's centre, so the ring's 9 and the gap
// of 6 together ask for at least 15.
TEST(Pictures, AThreePositionSwitchOffInTheCentrePointsAtNoHoleButItsOwn)
{
    // A neighbour's lead in a hole that the blades point at would look switched in.
    constexpr double ring = 9;  // A terminal's ring, with the screw that shows through it.
    constexpr double clear = 6; // Pictures at least so far apart would never be taken for touching.
    for (const ComponentType& type : typesWithSymbols()) {
        // The middle position exists just for types with three states.
        if (type.states().size() != 3)
            continue;
        Component component(1, type);
        const Workspace workspace;
        ComponentView view(component, workspace);
        view.refresh();
        // One hole further on each side, so that the holes next to the body are looked at too.
        const QRect area = view.bounds().toAlignedRect().adjusted(-holeSpacing, -holeSpacing, holeSpacing, holeSpacing);
        // An empty result would leave the distance at infinity and pass, hence the assertion that
        // follows.
        const std::vector<QPoint> blades = inkOnlyIn(type, State::Position2, area);
        ASSERT_FALSE(blades.empty()) << type.key;
        const std::vector<QPointF> terminals = view.terminalPositions();
        const std::vector<QRectF> zones = view.exclusionZones();
        // The first terminal stands at the origin, so holes lie at multiples of holeSpacing.
        // Integer division rounds towards zero: with holes 40 apart, a top of -65 gives -40, the
        // first row inside the area.
        for (int y = area.top() / holeSpacing * holeSpacing; y <= area.bottom(); y += holeSpacing)
            for (int x = area.left() / holeSpacing * holeSpacing; x <= area.right(); x += holeSpacing) {
                const QPointF hole(x, y);
                // Under the body no other terminal can stand.
                if (std::ranges::find(terminals, hole) != terminals.end() ||
                    std::ranges::any_of(zones, [&](const QRectF& zone) { return zone.contains(hole); }))
                    continue;
                double nearest = std::numeric_limits<double>::infinity();
                // The half pixel measures from the pixel's centre instead of its top left corner.
                for (const QPoint pixel : blades)
                    nearest = std::min(nearest, std::hypot(pixel.x() + .5 - x, pixel.y() + .5 - y));
                EXPECT_GE(nearest - ring, clear) << type.key << " beside the hole at " << x << ", " << y;
            }
    }
}

// Looks up the tile of each catalogue entry, multimeters included, and checks that its icon's
// bounds lie within a square of 97 by 97.
TEST(Pictures, EveryTypeHasATileWhoseIconStaysOnIt)
{
    const std::vector<MenuTiles::Face> faces = componentTiles();
    for (const ComponentType& type : catalogue()) {
        // The assertion has to come before the icon is read, as a type without a tile gives the
        // end iterator.
        const auto face = std::ranges::find(faces, type.key, &MenuTiles::Face::id);
        ASSERT_NE(face, faces.end()) << type.key;
        EXPECT_TRUE(QRectF(0, 0, 97, 97).contains(Picture(face->icon).bounds())) << face->icon;
    }
}

// Compares the stage's last column, row by row, with a strip one pixel wide filled with the bench
// brush. A difference would show as a seam where the stage ends.
TEST(Pictures, TheBenchGoesOnBesideTheStageInItsOwnColours)
{
    Scene scene;
    scene.stage.add<Picture>("CircuitBoard");
    const QImage& stage = scene.screenshot();
    QImage beside(1, Stage::size.height(), QImage::Format_RGB32);
    // The temporary painter is gone at the end of the statement, so the strip is finished before
    // its pixels are read.
    QPainter(&beside).fillRect(beside.rect(), BoardView::bench());
    for (int y = 0; y < Stage::size.height(); ++y) {
        const QColor edge = stage.pixelColor(Stage::size.width() - 1, y), bench = beside.pixelColor(0, y);
        // One step of difference per channel is let through for rounding; the assertion stops at
        // the first row that is further off.
        for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue})
            ASSERT_NEAR((edge.*channel)(), (bench.*channel)(), 1) << "at " << y;
    }
}

TEST(Sounds, EveryNameIsEmbedded)
{
    // A file that cannot be read becomes empty text and fails the check with its name, instead of
    // throwing. RIFF is how a WAV file begins.
    for (const std::string_view name : sound::all)
        EXPECT_TRUE(readFile(":/sounds/" + toQt(name) + ".wav").value_or("").startsWith("RIFF")) << name;
}

// Keeps the order in which textsOf() gives the entries. The lists of two languages are compared as
// they are, so their order has to agree as well as their content.
QStringList idsOf(const QString& language)
{
    QStringList ids;
    for (const auto& [id, text] : textsOf(language))
        ids << id;
    return ids;
}

// Capacitors count whatever their ratings say. Others need a blow current above zero, and a
// circuit breaker does not count even with one.
bool canBlow(const ComponentType& type)
{
    return type.family == Family::Capacitor || (type.ratings.blowCurrent > 0 && type.family != Family::CircuitBreaker);
}

class PicturesInLanguage : public testing::TestWithParam<const char*>, public Scene {
protected:
    // Runs before the test body, so views and popups built there already get their texts in this
    // language.
    PicturesInLanguage() { loadLanguage(GetParam()); }

    // Two ways of looking at a component: running in the default view, and the default mode with
    // the schematic as its construct view.
    const Workspace operating{.mode = Mode::Run};
    const Workspace schematic{.constructView = View::Schematic};
};

// Test names may hold just letters, digits and underscores, so "en-GB" becomes "enGB".
INSTANTIATE_TEST_SUITE_P(, PicturesInLanguage, testing::Values("en-GB", "en-US", "de-DE"),
                         [](const auto& info) { return QString(info.param).remove('-').toStdString(); });

TEST_P(PicturesInLanguage, HasEveryText)
{
    ASSERT_EQ(DynamicLocale::getDefaultLang(), GetParam());
    // The table is compared before further ids are appended. A new text therefore needs an entry
    // in each of the three languages and a new count here.
    QStringList ids = idsOf(GetParam());
    EXPECT_THAT(ids, SizeIs(236));
    EXPECT_EQ(ids, idsOf("en-GB"));

    // These ids are put together from a type's suffix, so a misspelt suffix would otherwise show
    // up as a missing text while the program runs.
    for (const ComponentType& type : typesWithSymbols()) {
        ids << "IDS:COMPONENT_INFO:" + toQt(type.textSuffix);
        if (type.layout.labelPositions)
            ids << "IDS:COMPONENT_SCHEMATIC_LABEL:" + toQt(type.textSuffix);
    }
    std::vector<MenuTiles::Face> faces = componentTiles();
    {
        using namespace MenuTiles;
        faces.insert(faces.end(),
                     {fileMenu, componentsMenu, toolMenu, undoRedoMenu, operate, construct, viewMenu, optionsMenu,
                      newFile, openFile, saveFile, saveFileAs, undo, redo, MenuTiles::manual, settings, about});
        // Generic, so that it takes the tools, views and flow displays alike, as long as their
        // elements have a face.
        const auto addChoices = [&](const auto& choices) {
            for (const auto& choice : choices)
                faces.push_back(choice.face);
        };
        addChoices(tools);
        addChoices(views);
        addChoices(flowDisplays);
        // A submenu has a suffix and an icon but is no Face itself. The id stays empty, as the
        // loop below does not read it.
        for (const SubMenu& menu : subMenus)
            faces.push_back({"", menu.textSuffix, menu.icon});
    }
    for (const MenuTiles::Face& face : faces) {
        ids << QString("IDS:MARZEL:TILES:") + face.textSuffix;
        EXPECT_NO_THROW(Picture{face.icon});
    }
    for (const QString& id : ids)
        EXPECT_FALSE(DynamicLocale::loadString(id).isEmpty()) << id.toStdString();
}

// Goes through each combination of type, state, blown or not, and view. For a type that cannot
// blow, both rounds paint the same sound component.
TEST_P(PicturesInLanguage, EveryComponentReachesItsHolesInEveryState)
{
    for (const ComponentType& type : typesWithSymbols())
        for (const State state : type.states())
            for (const bool blown : {false, true})
                for (const Workspace* workspace : {&operating, &schematic}) {
                    Component component(1, type);
                    component.setState(state);
                    component.hasBlown = blown && canBlow(type);
                    const auto view = std::make_shared<ComponentView>(component, *workspace);
                    view->refresh();
                    const QRegion ink = inkOf(view);
                    // A symbol ends on its hole; a lead ends in a ring round it.
                    const int reach = workspace->isSchematic() ? 1 : 7;
                    // The square is centred on the terminal: 14 pixels wide for a lead, and just
                    // the four pixels that meet at the hole for a symbol. One inked pixel within
                    // it is enough.
                    for (const Terminal& terminal : type.layout.terminals)
                        EXPECT_TRUE(ink.intersects(
                            QRect(-reach, -reach, 2 * reach, 2 * reach).translated(toQt(terminal.offset).toPoint())))
                            << type.key << " in state " << int(state) << (blown ? ", blown" : "");
                }
}

TEST_P(PicturesInLanguage, EveryLabelFitsItsBoxAndKeepsClearOfItsSymbol)
{
    constexpr int clearance = 2;
    for (const ComponentType& type : typesWithSymbols()) {
        if (!type.layout.labelPositions)
            continue;
        for (const int rotation : {0, 90, 180, -90}) {
            SCOPED_TRACE(testing::Message() << type.key << " at " << rotation);
            Component component(1, type);
            component.setRotation(rotation);
            const auto view = std::make_shared<ComponentView>(component, schematic);
            view->refresh();
            TextField& label = *allIn<TextField>(*view).at(0);
            // Just the width is compared here; the height shows in the pixel check below.
            EXPECT_LE(label.textSize().width(), label.box().width());

            // Painted once with the label and once without. What the second lacks is the label's
            // own ink, so its true extent is measured and not the text field's box.
            const QRegion both = inkOf(view);
            label.setVisible(false);
            const QRegion symbol = inkOf(view);
            // Empty if the label painted nothing outside the symbol, which is asserted, because an
            // empty rectangle would make the clearance check meaningless.
            const QRect text = (both - symbol).boundingRect();
            EXPECT_FALSE(text.isEmpty());
            EXPECT_FALSE(symbol.intersects(text.adjusted(-clearance, -clearance, clearance, clearance)));
        }
    }
}

TEST_P(PicturesInLanguage, NothingInAPopupIsClippedOrOverlaps)
{
    for (const ComponentType& type : typesWithSymbols()) {
        SCOPED_TRACE(type.key);
        const ComponentInfoPopup popup(Component(1, type), 0);
        const TextField& text = popup.field("componentDataTextField");
        EXPECT_LE(text.textSize().width(), text.box().width());
        EXPECT_LE(text.textSize().height(), text.box().height());

        // Three pixels are taken off each side, so a card of 200 by 100 leaves 194 by 94.
        const QRect card = popup.part("rectangle").bounds().toRect().adjusted(3, 3, -3, -3);
        // The text's whole box is reserved, and not just its letters, so a picture may not stand
        // in an unused corner of it either.
        QRegion free = QRegion(card) - QRectF(text.position(), text.box()).toRect();
        // Copied before the loop, since inkOf() takes a sprite from its parent and so changes the
        // popup's children. The pictures have to be the last two children.
        const std::vector pictures(popup.children().end() - 2, popup.children().end());
        for (const auto& picture : pictures) {
            const QRegion ink = inkOf(picture);
            EXPECT_FALSE(ink.isEmpty());
            EXPECT_TRUE((ink - free).isEmpty());
            // What one picture covers is no longer free for the next, so the same check finds both
            // clipping and overlap.
            free -= ink;
        }
    }
}

TEST_P(PicturesInLanguage, SignsAndLettersStayUpright)
{
    // The minus signs and letters that have to be turned back when their symbol is turned.
    const std::pair<const char*, const char*> marks[]{{"battery1_5V", "minusSymbol"},
                                                      {"battery9V", "minusSymbol"},
                                                      {"capacitor1Farad", "minusSymbol"},
                                                      {"motor", "letter"},
                                                      {"thermalSwitch", "letter"}};
    for (const auto& [key, name] : marks) {
        Component component(1, *findComponentType(key));
        component.setRotation(90);
        ComponentView view(component, schematic);
        view.refresh();
        const Picture& mark = view.part("symbol").part(name);
        // One unit along the mark's own x axis, as it lies on the stage. No height means that the
        // mark is level, and a positive width that it is not upside down; a minus sign looks the
        // same either way.
        const QPointF across = mark.toStage({1, 0}) - mark.toStage({0, 0});
        EXPECT_NEAR(across.y(), 0, 1e-9) << key;
        EXPECT_TRUE(across.x() > 0 || mark.name() == "minusSymbol") << key;
    }
}

// The zones are returned by value, since the component and view that they come from end with this
// call.
std::vector<QRectF> zonesOf(const ComponentType& type, Vec2 position, int rotation)
{
    const Workspace workspace;
    Component component(1, type);
    component.setRotation(rotation);
    component.moveTo(position);
    ComponentView view(component, workspace);
    view.refresh();
    return view.exclusionZones();
}

/// Whether `other`, with its first terminal there and so turned, is in the way of `type` at the origin.
bool isInTheWay(const ComponentType& type, std::string_view other, Vec2 position, int rotation)
{
    // One overlapping pair is enough. QRectF does not count edges that merely touch as an
    // intersection, so zones may lie right against each other.
    for (const QRectF& zone : zonesOf(type, {}, 0))
        for (const QRectF& otherZone : zonesOf(*findComponentType(other), position, rotation))
            if (zone.intersects(otherZone))
                return true;
    return false;
}

// Sets a lamp and a resistor on the holes at a component's ends, pointing away from it. None may
// be refused, or parts could not be joined by sharing a hole.
TEST(Zones, LetNeighboursShareAHole)
{
    constexpr int up = -90;
    constexpr int down = 90;
    for (const ComponentType& type : typesWithSymbols()) {
        const Vec2 end = type.layout.terminals.back().offset;
        // Pointing away along the row makes sense just where the first and last terminals are
        // level.
        if (end.y != 0)
            continue;
        // The pick-up point is on the body, which may lie to one side.
        const double side = type.layout.pickup.y;
        for (const std::string_view other : {"lampClear20W", "resistor10Ohm"}) {
            SCOPED_TRACE(testing::Message() << type.key << " and " << other);
            // At 0 a part runs to the right from its first terminal and at 180 to the left, so
            // these two lead away from the two ends.
            EXPECT_FALSE(isInTheWay(type, other, {}, 180));
            EXPECT_FALSE(isInTheWay(type, other, end, 0));
            for (const Vec2 terminal : {Vec2{}, end}) {
                // y grows downwards, so a positive side means a body below the terminals, and just
                // the neighbour going up is tried. With a side of 0 both directions are.
                EXPECT_FALSE(side >= 0 && isInTheWay(type, other, terminal, up));
                EXPECT_FALSE(side <= 0 && isInTheWay(type, other, terminal, down));
            }
        }
    }
    // A lamp hanging down from one hole across and one below the first terminal.
    EXPECT_FALSE(isInTheWay(*findComponentType("variableResistor1kOhm"), "lampClear20W", {40, 40}, down));
}

// The counterpart of the test above. The resistor starts one hole right of and above the first
// terminal and hangs down; being two holes long it ends one hole below, so it crosses the row in
// which the component starts.
TEST(Zones, KeepOthersFromLyingAcrossAComponent)
{
    for (const ComponentType& type : typesWithSymbols())
        EXPECT_TRUE(isInTheWay(type, "resistor10Ohm", {holeSpacing, -holeSpacing}, 90)) << type.key;
}

} // namespace
} // namespace voltara
