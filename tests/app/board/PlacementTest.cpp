#include "Private/Classes/MarzelUI/MarzelUI.h"
#include "Private/Classes/MarzelUI/Tile.h"
#include "Private/Classes/MarzelUI/TrashCan.h"
#include "app/board/ComponentInfoPopup.h"
#include "app/board/Sounds.h"
#include "tests/app/support/BoardInvariants.h"

#include <gmock/gmock.h>

namespace voltara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr QPointF trashCan(60, 80);
constexpr auto pop = sound::PopSound;
constexpr auto warning = sound::InvalidPositionWarningSound;

class Placing : public testing::Test {
protected:
    void move(const Component& component, QPointF by)
    {
        user.drag(user.gripOn(component), user.gripOn(component) + by);
    }
    void press(std::string_view button) { user.click(*user.find(button)); }
    /// Where the rotation control shows.
    QRectF controlArea() { return user.find("infoBtn")->parent()->stageBounds(); }
    static bool coversATerminal(const QRectF& control, const Component& component)
    {
        return std::ranges::any_of(component.points(), [&](const AnchorPoint& point) {
            return control.intersects(QRectF(toQt(point.position) - QPointF(9, 9), QSizeF(18, 18)));
        });
    }
    static bool isBeside(const QRectF& control, const QRectF& body)
    {
        return QLineF(control.center(), body.center()).length() <
               (std::max(body.width(), body.height()) + control.width()) / 2 + 40;
    }
    void TearDown() override { EXPECT_TRUE(boardIsSound(user)); }

    User user;
};

TEST_F(Placing, EveryTypeCanBeDraggedOutTurnedAskedAboutMovedAndTrashedInBothViews)
{
    ASSERT_EQ(catalogue().size(), 55U);
    for (const std::string_view view : {"componentView", "schematicView"}) {
        user.choose(view);
        for (const ComponentType& type : catalogue().first(54)) {
            SCOPED_TRACE(type.key);
            const Component* component = user.place(type.key, hole(10, 11) + QPointF(9, -12));
            ASSERT_TRUE(component);
            press("clockwiseBtn");
            press("infoBtn");
            EXPECT_EQ(user.all<ComponentInfoPopup>().size(), 1U);
            user.click(hole(19, 22));
            move(*component, {85, 35});
            EXPECT_EQ(user.circuit(), "|" + std::string(type.key) + ",624,424,90*");
            user.drag(user.gripOn(*component), trashCan);
            EXPECT_EQ(user.circuit(), "*");
            user.wait(1000);
        }
    }
}

TEST_F(Placing, APartGoesIntoTheCanWhereverItsBodyLiesOverIt)
{
    EXPECT_FALSE(user.dragOut("battery9V", {92, 20})); // Its body over the can's right edge, its leads beside it.
    EXPECT_THAT(user.audio.takePlayed(), ElementsAre(warning)) << "once, as it is thrown away";
    EXPECT_EQ(user.all<TrashCan>().at(0)->currentLabel(), "closeLid");
}

TEST_F(Placing, ARefusedDropDeletesANewComponentAndReturnsAPlacedOne)
{
    const Component* lamp = user.place("lampClear5W", hole(5, 5));
    EXPECT_THAT(user.audio.takePlayed(), ElementsAre(pop));
    EXPECT_FALSE(user.place("lampClear5W", hole(6, 5))) << "the bodies overlap";
    EXPECT_THAT(user.audio.takePlayed(), ElementsAre(warning, warning));

    move(*lamp, {680, 0});
    EXPECT_THAT(user.audio.takePlayed(), ElementsAre(warning, pop));
    EXPECT_EQ(user.circuit(), "|lampClear5W,304,184,0*");
}

TEST_F(Placing, NeighboursAreKeptWhereTheyLookAsJoinedAsTheyAre)
{
    struct Case {
        std::string_view first, second;
        int holesApart;
        bool kept;
    };
    for (const auto& [first, second, holesApart, kept] :
         {Case{"DPDTSwitch", "DPDTSwitch", 1, false}, Case{"relay", "SPDTSwitch", 2, false},
          Case{"battery12V", "battery6V", 2, true}, Case{"heater", "battery12V", 5, true},
          Case{"buzzer", "battery12V", 3, true}, Case{"motor", "motor", 2, true}}) {
        user.startWith("*");
        user.place(first, hole(11, 4));
        EXPECT_EQ(user.place(second, hole(11, 4 + holesApart)) != nullptr, kept) << second << " after " << first;
    }

    // A document keeps what it holds, though it would not be placed so now.
    const std::string overlapping = "|DPDTSwitch,624,424,0|DPDTSwitch,664,424,0*";
    user.startWith(overlapping);
    EXPECT_EQ(user.circuit(), overlapping);
}

TEST_F(Placing, TurnsGoRoundAndARefusedOneIsTakenBack)
{
    const Component* resistor = user.place("resistor10Ohm", hole(8, 8));
    std::vector<int> rotations;
    for (const auto* button : {"antiClockwiseBtn", "antiClockwiseBtn", "antiClockwiseBtn", "clockwiseBtn"}) {
        press(button);
        rotations.push_back(resistor->rotation());
    }
    EXPECT_THAT(rotations, ElementsAre(-90, -180, 90, 180));

    const Component* atTheTop = user.place("resistor10Ohm", hole(1, 8));
    user.audio.takePlayed();
    press("antiClockwiseBtn");
    EXPECT_EQ(atTheTop->rotation(), 0);
    EXPECT_THAT(user.audio.takePlayed(), ElementsAre(warning, warning));
}

TEST_F(Placing, OneFastMoveAfterATurnLeavesNoTerminalBehind)
{
    const Component* resistor = user.place("resistor10Ohm", hole(8, 8));
    press("clockwiseBtn");
    user.press(user.gripOn(*resistor));
    user.moveTo(user.stage.mousePosition() + QPointF(80, -80)); // The second terminal comes back to its first hole.
    user.release();
    EXPECT_EQ(user.circuit(), "|resistor10Ohm,504,224,90*");
}

TEST_F(Placing, TheRotationControlAndThePopupFollowTheSelection)
{
    const Component* lamp = user.place("lampClear5W", hole(12, 12));
    EXPECT_TRUE(user.find("infoBtn"));
    user.click(hole(2, 20));
    EXPECT_FALSE(user.find("infoBtn"));

    user.click(user.gripOn(*lamp));
    press("infoBtn");
    EXPECT_FALSE(user.find("infoBtn"));
    user.click(*user.all<ComponentInfoPopup>().at(0));
    EXPECT_THAT(user.all<ComponentInfoPopup>(), IsEmpty());

    press("infoBtn");
    user.workbench().view().board().deleteFromBoard(*user.board().components().front());
    EXPECT_THAT(user.all<ComponentInfoPopup>(), IsEmpty());
    user.startWith("*");
}

TEST_F(Placing, TheRotationControlStandsUprightBesideTheTurnedPartAndClearOfItsTerminals)
{
    for (const ComponentType& type : catalogue().first(54)) {
        for (const QPointF at : {hole(10, 11), hole(19, 2), hole(1, 2), hole(2, 20)}) {
            SCOPED_TRACE(std::string(type.key) + " at " + std::to_string(int(at.x())) + "," +
                         std::to_string(int(at.y())));
            const Component* component = user.place(type.key, at);
            if (!component)
                continue; // It does not fit there at rotation 0.
            for (const auto* button :
                 {"clockwiseBtn", "clockwiseBtn", "clockwiseBtn", "clockwiseBtn", "antiClockwiseBtn"}) {
                press(button);
                const Sprite& control = *user.find("infoBtn")->parent();
                const QRectF shown = control.stageBounds();
                const QRectF body = user.view().viewOf(*component).bodyBounds();
                EXPECT_EQ(QLineF(control.toStage({0, 0}), control.toStage({1, 0})).angle(), 0) << "upright";
                EXPECT_FALSE(coversATerminal(shown, *component)) << "at rotation " << component->rotation();
                EXPECT_FALSE(shown.intersects(body)) << "at rotation " << component->rotation();
                EXPECT_TRUE(isBeside(shown, body)) << "at rotation " << component->rotation();
            }
            user.startWith("*");
        }
    }
}

TEST_F(Placing, TheRotationControlKeepsClearOfTheNeighboursTerminals)
{
    int beside = 0;
    for (const std::string_view neighbour : {"DPSTSwitch", "DPDTSwitch", "relay", "resistor10Ohm", "battery9V"})
        for (const std::string_view key :
             {"resistor10Ohm", "lampClear5W", "capacitor500Micro", "SPSTSwitch", "battery1_5V", "motor"})
            for (int down = -2; down <= 2; ++down)
                for (int across = -2; across <= 2; ++across) {
                    user.startWith("*");
                    const Component* first = user.place(neighbour, hole(10, 11));
                    const Component* part = user.place(key, hole(10 + down, 11 + across));
                    if (!part)
                        continue;
                    ++beside;
                    SCOPED_TRACE(std::string(key) + " " + std::to_string(across) + " across and " +
                                 std::to_string(down) + " down from " + std::string(neighbour));
                    EXPECT_TRUE(isBeside(controlArea(), user.view().viewOf(*part).bodyBounds()));
                    EXPECT_FALSE(coversATerminal(controlArea(), *first));
                }
    EXPECT_GT(beside, 100);
}

TEST_F(Placing, TheRotationControlOfAPartBesideTheOpenMenusKeepsClearOfThem)
{
    const auto meets = [](const QRectF& area, const std::vector<QRectF>& areas) {
        return std::ranges::any_of(areas, [&](const QRectF& other) { return area.intersects(other); });
    };
    int besideTheMenus = 0;
    // One of each menu, next to the Components menu and the part's own, which stay open.
    for (const std::string_view key : {"battery9V", "SPSTSwitch", "lampClear5W", "resistor10Ohm",
                                       "variableResistor10Ohm", "fuse7_5A", "capacitor1Farad", "motor"})
        for (const int row : {1, 5, 6, 7})
            for (int column = 1; column <= 22; ++column) {
                const Component* part = user.dragOut(key, hole(row, column));
                if (!part)
                    continue; // It does not fit there.
                const std::vector<QRectF> menus = user.tileAreas();
                if (!meets(user.view().viewOf(*part).bodyBounds(), menus)) {
                    ++besideTheMenus;
                    EXPECT_FALSE(meets(controlArea(), menus)) << key << " at row " << row << ", column " << column;
                }
                user.startWith("*");
            }
    EXPECT_GT(besideTheMenus, 150);
}

TEST_F(Placing, ThePopupOpensTowardsTheRoomThatThereIs)
{
    struct Case {
        QPointF component, popup;
        std::string_view corner;
    };
    for (const auto& [component, popup, corner] :
         {Case{hole(12, 12), {319, 219}, "bottomRight"}, Case{hole(12, 1), {159, 219}, "bottomLeft"},
          Case{hole(3, 12), {319, 119}, "topRight"}, Case{hole(3, 1), {159, 119}, "topLeft"}}) {
        user.place("resistor10Ohm", component);
        press("infoBtn");
        const ComponentInfoPopup& shown = *user.all<ComponentInfoPopup>().at(0);
        EXPECT_EQ(shown.position(), popup);
        EXPECT_EQ(shown.part("background").currentLabel(), corner);
    }
}

TEST_F(Placing, ALabelStaysUprightAndBreaksAtCommasBesideAnUprightSymbol)
{
    user.choose("schematicView");
    const Component* lamp = user.place("lampClear5W", hole(8, 8));
    const TextField& label = user.view().viewOf(*lamp).part("symbol").field("label");
    const QString joined = label.text();
    press("clockwiseBtn");
    EXPECT_EQ(label.text(), QString(joined).replace(", ", "\n"));
    EXPECT_EQ(label.position(), QPointF(17, -36));
    EXPECT_EQ(label.rotation(), -90);
    press("clockwiseBtn");
    EXPECT_EQ(label.text(), joined);
    press("clockwiseBtn");
    EXPECT_EQ(label.position(), QPointF(62, -146));
}

TEST_F(Placing, LimitsDisableTilesWhichThenExplainThemselves)
{
    struct Case {
        std::string_view key;
        int limit;
        QString alert;
    };
    for (const auto& [key, limit, alert] :
         {Case{"battery1_5V", 4, "BATTERY_LIMIT_REACHED"}, Case{"capacitor5Milli", 1, "CAPACITOR_LIMIT_REACHED"},
          Case{"multimeter", 3, "MULTIMETER_LIMIT_REACHED"}}) {
        user.startWith("*");
        const Component* last = nullptr;
        for (int placed = 0; placed < limit; ++placed)
            ASSERT_TRUE(last = user.place(key, hole(8 + 3 * placed, 3 + 4 * placed))) << key;
        EXPECT_FALSE(user.place(key, hole(3, 12)));
        EXPECT_TRUE(user.sees("IDS:MARZEL:ALERTBOXES:" + alert));
        user.click({900, 700});
        user.drag(user.gripOn(*last), trashCan);
        EXPECT_TRUE(user.tile(key).enabled());
        user.wait(1000);
    }

    user.choose("schematicView");
    EXPECT_FALSE(user.place("multimeter", hole(3, 12)));
    EXPECT_TRUE(user.sees("IDS:MARZEL:ALERTBOXES:MULTIMETERS_ONLY_IN_COMPONENT_VIEW"));
}

TEST_F(Placing, AMetersBodyAndProbesMoveByThemselves)
{
    const Multimeter& meter = *user.place("multimeter", hole(8, 8))->asMultimeter();
    EXPECT_FALSE(user.find("infoBtn"));
    move(meter, {33, 100});
    const QPointF black = user.gripOn(*user.find("blackProbeBtn"));
    user.drag(black, black + QPointF(2000, -75));
    EXPECT_EQ(user.circuit(), "|multimeter,424,304,0,33,100,0,0,560,-80,voltmeter*");
}

/// The spots round the trash can at which a part may be let go: every 10 px over the stage's corner, out to 200 px
/// beyond the can.
std::vector<QPointF> spotsRoundTheCan()
{
    std::vector<QPointF> spots;
    for (int x = 0; x <= 320; x += 10)
        for (int y = 0; y <= 320; y += 10)
            spots.emplace_back(x, y);
    return spots;
}

/// From how many of those spots each type went into the can, at rotations 0, 90, 180 and -90, while the can tested
/// only the first zone, and the zones were as they had been before they were redrawn to let neighbours share holes.
/// The car battery's are those of its upright drawing, which came just before then and is half as wide as the one
/// before it.
const std::map<std::string_view, std::array<int, 4>> formerSpotsThatTrash{
    {"battery1_5V", {266, 294, 266, 294}},
    {"battery6V", {320, 324, 285, 306}},
    {"battery9V", {300, 289, 285, 288}},
    {"battery12V", {255, 340, 330, 255}},
    {"pushToMakeSwitch", {168, 182, 168, 182}},
    {"pushToBreakSwitch", {168, 182, 168, 182}},
    {"SPSTSwitch", {168, 182, 168, 182}},
    {"SPDTSwitch", {216, 221, 216, 221}},
    {"DPSTSwitch", {216, 221, 216, 221}},
    {"DPDTSwitch", {288, 299, 288, 299}},
    {"thermalSwitch", {210, 238, 210, 238}},
    {"relay", {345, 357, 345, 357}},
    {"lampClear5W", {168, 182, 168, 182}},
    {"lampClear10W", {168, 182, 168, 182}},
    {"lampClear20W", {168, 182, 168, 182}},
    {"lampRed10W", {168, 182, 168, 182}},
    {"lampYellow10W", {168, 182, 168, 182}},
    {"lampBlue10W", {168, 182, 168, 182}},
    {"resistor10Ohm", {156, 156, 156, 156}},
    {"resistor50Ohm", {156, 156, 156, 156}},
    {"resistor100Ohm", {156, 156, 156, 156}},
    {"resistor500Ohm", {156, 156, 156, 156}},
    {"resistor1kOhm", {156, 156, 156, 156}},
    {"resistor5kOhm", {156, 156, 156, 156}},
    {"resistor10kOhm", {156, 156, 156, 156}},
    {"variableResistor10Ohm", {255, 255, 255, 255}},
    {"variableResistor25Ohm", {255, 255, 255, 255}},
    {"variableResistor50Ohm", {255, 255, 255, 255}},
    {"variableResistor100Ohm", {255, 255, 255, 255}},
    {"variableResistor1kOhm", {255, 255, 255, 255}},
    {"variableResistor10kOhm", {255, 255, 255, 255}},
    {"fuse0_5A", {238, 266, 238, 266}},
    {"fuse1A", {238, 266, 238, 266}},
    {"fuse1_5A", {238, 266, 238, 266}},
    {"fuse2A", {238, 266, 238, 266}},
    {"fuse3A", {238, 266, 238, 266}},
    {"fuse4A", {238, 266, 238, 266}},
    {"fuse5A", {238, 266, 238, 266}},
    {"fuse7_5A", {210, 238, 210, 238}},
    {"fuse10A", {210, 238, 210, 238}},
    {"fuse0_5ACB", {238, 266, 238, 266}},
    {"fuse1ACB", {238, 266, 238, 266}},
    {"fuse5ACB", {238, 266, 238, 266}},
    {"fuse10ACB", {238, 266, 238, 266}},
    {"capacitor500Micro", {210, 238, 210, 238}},
    {"capacitor1Milli", {210, 238, 210, 238}},
    {"capacitor5Milli", {210, 238, 210, 238}},
    {"capacitor50Milli", {210, 238, 210, 238}},
    {"capacitor100Milli", {210, 238, 210, 238}},
    {"capacitor500Milli", {210, 238, 210, 238}},
    {"capacitor1Farad", {210, 238, 210, 238}},
    {"buzzer", {240, 255, 240, 255}},
    {"heater", {285, 294, 285, 294}},
    {"motor", {192, 312, 288, 182}}};

/// The tile root's trash can, and the pictures of parts that it is given to drag.
class TrashCanReach : public testing::Test, public Scene {
protected:
    TrashCanReach()
    {
        root.listen(TrashableItemEvent::UP, [this](const TrashableItemEvent& event) { trashed_ = event.trashed; });
    }

    /// Held where a new one is held, turned with it.
    int spotsThatTrash(const ComponentType& type, int quarterTurns)
    {
        Component component(1, type);
        component.setRotation(90 * quarterTurns);
        const auto view = std::make_shared<ComponentView>(component, workspace_);
        view->refresh();
        int count = 0;
        for (const QPointF spot : spotsRoundTheCan()) {
            press({900, 700});
            root.setTrashableItemDragPoint(toQt(type.layout.pickup.turned(quarterTurns)));
            root.setTrashableItem(view);
            moveTo(spot);
            release();
            count += trashed_;
        }
        view->removeFromParent();
        return count;
    }

    MarzelUI& root = (loadLanguage(), stage.add<MarzelUI>(clock));

private:
    const Workspace workspace_;
    bool trashed_ = false;
};

TEST_F(TrashCanReach, TakesEveryTypeFromAtLeastAsManySpotsAsBeforeTheZonesWereRedrawn)
{
    for (const ComponentType& type : catalogue().first(54))
        for (int quarterTurns = 0; quarterTurns < 4; ++quarterTurns)
            EXPECT_GE(spotsThatTrash(type, quarterTurns), formerSpotsThatTrash.at(type.key)[quarterTurns])
                << type.key << " turned " << 90 * quarterTurns << " degrees clockwise";
}

} // namespace
} // namespace voltara
