/*
 * Makes the page that introduces the manual, from a short text in two languages and one circuit.
 * The circuit is solved while the page is being built, so the lamps and the ammeter show what the
 * solver finds and not a drawn picture.
 */
#include "manual/BoardFigure.h"
#include "manual/Pages.h"

namespace voltara {
namespace {

constexpr Paragraphs english[]{
    body("Voltara lets you build electric circuits from any mix of batteries, switches, lamps, motors and more. Drag "
         "them from the Components menu onto the board and join them with wires."),
    body("Then click Operate, click the battery’s red clip and see what happens. Multimeters measure voltage, current "
         "and resistance for you. Try anything you like: if a lamp blows, just swap it for a new one. To learn about "
         "the tools and the multimeter, click Tools or Multimeter at the top of this window. Drag a page up to read "
         "on."),
};

constexpr Paragraphs german[]{
    body("Voltara ist Ihr Labor für Stromkreise. Ziehen Sie Batterien, Schalter, Lampen, Motoren und vieles mehr aus "
         "dem Menü „Bauelemente“ auf das Steckbrett und verbinden Sie sie mit Leitungen. Klicken Sie dann auf "
         "„Betreiben“ und auf die rote Klemme der Batterie, und beobachten Sie, was passiert. Mit Multimetern messen "
         "Sie Spannung, Stromstärke und Widerstand. Probieren Sie ruhig alles aus: Brennt eine Lampe durch, tauschen "
         "Sie sie einfach gegen eine neue. Mehr erfahren Sie unter „Werkzeuge“ und „Multimeter“ oben im Fenster. "
         "Ziehen Sie eine Seite zum Weiterlesen nach oben."),
};

// The branches part at hole30: one goes to the red lamp through hole31, the others by way of
// hole96 and hole162 to the yellow and the blue one. They meet again at hole34. The ammeter sits
// beyond that, from hole36 to hole40, so it carries the current of all three lamps together.
constexpr auto threeLampsInParallel =
    "|battery12V,224,264,0|SPSTSwitch,264,64,0|lampRed10W,464,64,0|lampYellow10W,464,184,0|lampBlue10W,464,304,0"
    "|multimeter,664,64,0,0,110,0,0,160,0,ammeter"
    "*|hole135,hole25|hole25,hole26|hole28,hole30|hole30,hole31|hole30,hole96|hole96,hole97|hole96,hole162"
    "|hole162,hole163|hole33,hole34|hole34,hole36|hole99,hole100|hole100,hole34|hole165,hole166|hole166,hole100"
    "|hole40,hole42|hole42,hole240|hole240,hole227|hole227,hole139|hole139,hole137";

} // namespace

OverviewContent::OverviewContent() : Page({540, english}, {540, german})
{
    add<BoardFigure>(room(0), threeLampsInParallel, QPointF(544, 236)).operate();
}

} // namespace voltara
