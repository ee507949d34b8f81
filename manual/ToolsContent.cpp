/*
 * Builds the manual page about the tools: four sections of text, each with a room that holds one
 * or two tiles and a board figure beside them. The base class lays out the wording and finds the
 * rooms before the constructor's body runs, and the body then fills rooms 0 to 3 from top to
 * bottom. The wording and the figures are tied together only by the order of the rooms, so a
 * change to the spacers in either language also affects where the figures go.
 */
#include "Private/Classes/MarzelUI/Tile.h"
#include "manual/BoardFigure.h"
#include "manual/Pages.h"

namespace voltara {
namespace {

// The spacers after each of the first three sections make its room: one of 18 and three of 35 come
// to 123, well above the 50 that a room needs. The last section has no spacers, because its figure
// stands in what the block height leaves below the text.
constexpr Paragraphs english[]{
    heading("Move"),
    body("Choose Move in the Tool menu. Drag a component or a wire to a new place, or drag the end of a wire to change "
         "its length. Click a component, and buttons appear to turn it or to read about it."),
    smallSpacers(1),
    largeSpacers(3),
    heading("Connect"),
    body("Drag from hole to hole to lay a wire, straight across or up and down. For a corner, use two wires. Ends that "
         "share a hole are joined; wires that only cross are not."),
    smallSpacers(1),
    largeSpacers(3),
    heading("Remove"),
    body("Click a component or a wire to remove it. To remove several at once, drag a box over them: everything it "
         "touches goes. If that was a mistake, Undo brings it all back."),
    smallSpacers(1),
    largeSpacers(3),
    heading("Construct and Operate"),
    body("You build and change your circuit in Construct mode. No current flows, because every battery is "
         "disconnected."),
    body("Click Operate, then click each battery’s connector, the red clip, to switch it on. Now you can work switches "
         "and turn dials."),
    body("The same tile now says Construct. Click it to go on building."),
};

// Must keep the same sequence of sections and spacers as the English wording, since the
// constructor uses the same room indexes for both. With a spacer run missing here, the later
// figures would move up to the wrong section, in German only.
constexpr Paragraphs german[]{
    heading("Bewegen"),
    body("Wählen Sie „Bewegen“ im Menü „Werkzeug“. Ziehen Sie Bauelemente und Leitungen an einen neuen Platz. Wenn "
         "Sie am Ende einer Leitung ziehen, ändert sich ihre Länge. Ein Klick auf ein Bauelement zeigt Knöpfe, mit "
         "denen Sie es drehen oder mehr darüber erfahren."),
    smallSpacers(1),
    largeSpacers(3),
    heading("Verbinden"),
    body("Ziehen Sie von Loch zu Loch, um eine Leitung zu verlegen, waagerecht oder senkrecht. Für eine Ecke brauchen "
         "Sie zwei Leitungen. Enden, die im selben Loch stecken, sind verbunden. Leitungen, die sich nur kreuzen, sind "
         "es "
         "nicht."),
    smallSpacers(1),
    largeSpacers(3),
    heading("Entfernen"),
    body(
        "Ein Klick auf ein Bauelement oder eine Leitung entfernt das Teil. Mehrere auf einmal entfernen Sie, indem Sie "
        "einen Rahmen aufziehen: Alles, was er berührt, verschwindet. War das ein Versehen, holen Sie mit "
        "„Rückgängig“ alles zurück."),
    smallSpacers(1),
    largeSpacers(3),
    heading("Aufbauen und Betreiben"),
    body("Im Aufbaumodus bauen und ändern Sie Ihre Schaltung. Dabei fließt kein Strom, denn alle Batterien sind "
         "abgeklemmt."),
    body("Klicken Sie auf „Betreiben“ und dann bei jeder Batterie auf den Anschluss, die rote Klemme, um sie "
         "einzuschalten. Jetzt können Sie Schalter betätigen und an Reglern drehen."),
    body("Auf derselben Kachel steht nun „Aufbauen“. Klicken Sie darauf, wenn Sie weiterbauen möchten."),
};

// The figures' circuits, one for each room. Components are listed before the asterisk, and pairs
// of holes after it.
constexpr auto beingMoved = "|lampClear5W,264,144,0|resistor100Ohm,464,144,0"
                            "*|hole68,hole70|hole72,hole75|hole77,hole79|hole79,hole57|hole57,hole59";
constexpr auto beingConnected = "|SPSTSwitch,184,64,0|lampClear5W,384,104,0|resistor100Ohm,664,104,0"
                                "*|hole26,hole28|hole28,hole50|hole50,hole51|hole53,hole57";
constexpr auto beingRemoved = "|SPSTSwitch,184,104,0|lampClear5W,424,104,0|resistor100Ohm,584,104,0"
                              "*|hole48,hole52|hole54,hole56";
constexpr auto beingOperated = "|battery6V,344,64,90|SPSTSwitch,384,64,0|lampClear5W,544,64,90"
                               "*|hole28,hole29|hole31,hole33|hole77,hole72";

struct TileFace {
    const char* textID;
    const char* icon;
};

constexpr TileFace moveTile{"IDS:MARZEL:TILES:MOVE", "MoveIcon"};
constexpr TileFace connectTile{"IDS:MARZEL:TILES:CONNECT", "ConnectIcon"};
constexpr TileFace removeTile{"IDS:MARZEL:TILES:REMOVE", "RemoveIcon"};
constexpr TileFace operateTile{"IDS:MARZEL:TILES:OPERATE", "OperateIcon"};
constexpr TileFace constructTile{"IDS:MARZEL:TILES:CONSTRUCT", "ConstructIcon"};

/// Lines tiles up at the left of a room, and returns the strip that is left beside them.
QRectF addTiles(Sprite& page, QRectF room, std::initializer_list<TileFace> faces)
{
    // The strip that is returned is therefore as high as a tile, however high the room is.
    room.setHeight(MarzelUtils::tileWidthAndHeight);
    for (const TileFace& face : faces) {
        Tile& tile = page.add<Tile>();
        tile.setIcon(face.icon);
        tile.setTextID(face.textID);
        tile.setPosition(room.topLeft());
        // Moves only the left edge and leaves the right one in place, so the strip gets narrower.
        // After two tiles it starts two grid pitches further right, which is where the figure's
        // share begins.
        room.setLeft(room.left() + MarzelUtils::layoutGridPitch);
    }
    return room;
}

} // namespace

// The block heights differ because each has to fit its own wording and still leave at least 50
// free below it. With less than that there would be no fourth room, and room(3) would throw.
// Longer text in the last section therefore calls for a greater height.
ToolsContent::ToolsContent() : Page({985.95, english}, {1080, german})
{
    auto& moving = add<BoardFigure>(addTiles(*this, room(0), {moveTile}), beingMoved, QPointF(444, 114));
    moving.addPicture("RotationControl", {304, 84});
    moving.addPointer({707, 107});

    auto& connecting = add<BoardFigure>(addTiles(*this, room(1), {connectTile}), beingConnected, QPointF(464, 90));
    connecting.addPointer({627, 107});

    auto& removing = add<BoardFigure>(addTiles(*this, room(2), {removeTile}), beingRemoved, QPointF(444, 104));
    removing.addEraserRegion({QPointF(398, 56), QPointF(690, 132)});

    // Both tiles are shown because the text says that one tile changes its label from Operate to
    // Construct. This is also the only circuit with a battery, and the only figure that is put
    // into operation.
    auto& operating =
        add<BoardFigure>(addTiles(*this, room(3), {operateTile, constructTile}), beingOperated, QPointF(388, 104));
    operating.operate();
}

} // namespace voltara
