#include "Private/Classes/MarzelUI/Tile.h"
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
    const auto covers = [](const QRectF& control, const Component& component) {
        return std::ranges::any_of(component.points(), [&](const AnchorPoint& point) {
            return control.intersects(QRectF(toQt(point.position) - QPointF(9, 9), QSizeF(18, 18)));
        });
    };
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
                EXPECT_FALSE(covers(shown, *component)) << "at rotation " << component->rotation();
                EXPECT_FALSE(shown.intersects(body)) << "at rotation " << component->rotation();
                EXPECT_LT(QLineF(shown.center(), body.center()).length(),
                          (std::max(body.width(), body.height()) + shown.width()) / 2 + 40)
                    << "beside it, at rotation " << component->rotation();
            }
            user.startWith("*");
        }
    }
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

} // namespace
} // namespace voltara
