/*
 * Makes the manual's page on the multimeter from a text in two languages and four circuits, which
 * are solved while the page is being built. The figures follow the order of the headings: current,
 * voltage, resistance, fuse. BoardFigure throws on a faulty circuit text, so a mistake in one of
 * these strings compiles and only comes to light when the page is made.
 */
#include "manual/BoardFigure.h"
#include "manual/Pages.h"

namespace voltara {
namespace {

// The no-break spaces keep a number and its unit on one line. What the text says must agree with
// the circuits below: the lamp and the resistor that share 9 V are those of voltmetersInParallel.
constexpr Paragraphs english[]{
    heading("Measuring current"),
    body("Drag a multimeter from the Components menu onto the board. Its probes make contact at terminals and at the "
         "ends of wires."),
    body("The current must flow through the meter, so it goes in series: leave a gap in the circuit and put one probe "
         "on each side. Click Operate, click A on the meter and connect the battery."),
    smallSpacers(14),
    body("The display shows amps (A) or, for small currents, milliamps (mA). 1000\u00A0mA make 1\u00A0A. A minus sign "
         "means that the current flows in at the black probe and out at the red one."),
    body("Never put a meter set to A across a battery: that is a short circuit!"),
    smallSpacers(1),
    heading("Measuring voltage"),
    body("Click V on the meter and leave the circuit whole. Put one probe on each terminal of a component or a "
         "battery, so that the meter is in parallel with it. The red probe goes on the side nearer to plus."),
    body("The display shows volts (V). Here a lamp and a resistor share the battery’s 9\u00A0V. Add up the two "
         "readings to check!"),
    smallSpacers(1),
    largeSpacers(9),
    heading("Measuring resistance"),
    body("First disconnect every battery and every charged capacitor by clicking its red clip, or the meter’s fuse "
         "will blow. Then put one probe on each terminal of the component and click Ω."),
    body("The display shows ohms (Ω) or kilohms (kΩ). 1000\u00A0Ω make 1\u00A0kΩ. A lone\u00A01 on the left means that "
         "there is no path between the probes. A cold lamp has far less resistance than a lit one."),
    smallSpacers(1),
    largeSpacers(9),
    heading("Replacing the fuse"),
    body("If there is a voltage between the probes while the meter is set to Ω, its fuse pops out and the display goes "
         "blank. Disconnect the battery or capacitor first. Then click the fuse to push it back in."),
};

// Has the same spacers between its paragraphs as the English text (14, then 1, then twice 1 and 9)
// and two more at the end. The same four room numbers serve both languages.
constexpr Paragraphs german[]{
    heading("Stromstärke messen"),
    body("Ziehen Sie ein Multimeter aus dem Menü „Bauelemente“ auf das Steckbrett. Es misst an den Enden von "
         "Bauelementen und Leitungen."),
    body("Der Strom muss durch das Messgerät fließen. Schalten Sie es deshalb in Reihe: Lassen Sie eine Lücke im "
         "Stromkreis und setzen Sie an jede Seite eine Messspitze. Klicken Sie auf „Betreiben“, dann am Messgerät auf "
         "A, und schließen Sie die Batterie an."),
    smallSpacers(14),
    body("Angezeigt wird die Stromstärke in Ampere (A) oder, wenn sie klein ist, in Milliampere (mA). 1000\u00A0mA "
         "sind 1\u00A0A. Ein Minuszeichen bedeutet: Die schwarze Messspitze liegt näher am Pluspol."),
    body("Verbinden Sie das Messgerät in Stellung A nie direkt mit beiden Polen einer Batterie. Das ist ein "
         "Kurzschluss!"),
    smallSpacers(1),
    heading("Spannung messen"),
    body("Klicken Sie am Messgerät auf V. Der Stromkreis bleibt geschlossen. Setzen Sie die Messspitzen an die beiden "
         "Enden eines Bauelements oder einer Batterie: So ist das Messgerät parallel geschaltet. Die rote Spitze "
         "gehört auf "
         "die Seite, die zum Pluspol führt."),
    body("Angezeigt wird die Spannung in Volt (V). Hier teilen sich Lampe und Widerstand die 9\u00A0V der Batterie. "
         "Addieren Sie die Messwerte!"),
    smallSpacers(1),
    largeSpacers(9),
    heading("Widerstand messen"),
    body(
        "Klemmen Sie zuerst alle Batterien und geladenen Kondensatoren ab, indem Sie jeweils auf die rote Klemme "
        "klicken. Sonst löst die Sicherung des Messgeräts aus. Setzen Sie dann die Messspitzen an die beiden Enden des "
        "Bauelements und klicken Sie auf Ω."),
    body("Angezeigt wird der Widerstand in Ohm (Ω) oder Kiloohm (kΩ). 1000\u00A0Ω sind 1\u00A0kΩ. Eine einzelne 1 ganz "
         "links bedeutet: Zwischen den Messspitzen gibt es keine leitende Verbindung. Eine kalte Lampe hat viel "
         "weniger Widerstand als eine leuchtende."),
    smallSpacers(1),
    largeSpacers(9),
    heading("Sicherung ersetzen"),
    body("Liegt in Stellung Ω eine Spannung an den Messspitzen, springt die Sicherung heraus und die Anzeige erlischt. "
         "Klemmen Sie Batterien und Kondensatoren ab. Ein Klick setzt die Sicherung dann wieder ein."),
    smallSpacers(2),
};

// A single loop, with the meter in the gap between hole31 and hole35. Parts are placed by pixels
// and wires by holes, and the two must agree: holes are 40 pixels apart, so probes 160 pixels
// apart span four of them.
constexpr auto ammeterInSeries =
    "|battery6V,184,144,0|SPSTSwitch,264,64,0|lampClear5W,744,64,0|multimeter,464,64,0,0,70,0,0,160,0,ammeter"
    "*|hole68,hole24|hole24,hole26|hole28,hole31|hole35,hole38|hole40,hole42|hole42,hole174|hole174,hole160"
    "|hole160,hole72|hole72,hole70";
// The lamp and the resistor are in series, and no wire leads to the meters: their probes sit in
// the same holes as the component's ends. The lamp at x = 424 reaches from hole30 to hole32, which
// is 80 pixels, the same as between the probes.
constexpr auto voltmetersInParallel =
    "|battery9V,184,184,0|SPSTSwitch,224,64,0|lampClear5W,424,64,0|resistor10Ohm,704,64,0"
    "|multimeter,424,64,0,-40,145,0,0,80,0,voltmeter|multimeter,704,64,0,-40,145,0,0,80,0,voltmeter"
    "*|hole90,hole24|hole24,hole25|hole27,hole30|hole32,hole37|hole39,hole42|hole42,hole218|hole218,hole203"
    "|hole203,hole93|hole93,hole92";
// Differs from voltmetersInParallel only in the setting of the meters, so the same centre suits
// both figures.
constexpr auto ohmmetersInParallel =
    "|battery9V,184,184,0|SPSTSwitch,224,64,0|lampClear5W,424,64,0|resistor10Ohm,704,64,0"
    "|multimeter,424,64,0,-40,145,0,0,80,0,ohmmeter|multimeter,704,64,0,-40,145,0,0,80,0,ohmmeter"
    "*|hole90,hole24|hole24,hole25|hole27,hole30|hole32,hole37|hole39,hole42|hole42,hole218|hole218,hole203"
    "|hole203,hole93|hole93,hole92";
// Has no switch, so connecting the battery is enough to put a voltage across the lamp and the
// ohmmeter.
constexpr auto ohmmeterOnLitLamp =
    "|battery6V,224,104,0|lampClear5W,464,64,0|multimeter,464,64,0,250,40,0,0,80,0,ohmmeter"
    "*|hole47,hole25|hole25,hole31|hole33,hole35|hole35,hole101|hole101,hole95|hole95,hole51|hole51,hole49";

} // namespace

MultimeterContent::MultimeterContent() : Page({1812, english}, {1900, german})
{
    // The centre is in board coordinates. Its x is midway between the loop's outer columns, hole24
    // at 184 and hole42 at 904.
    add<BoardFigure>(room(0), ammeterInSeries, QPointF(544, 176)).operate();
    add<BoardFigure>(room(1), voltmetersInParallel, QPointF(544, 220)).operate();
    // The default would connect the battery, and a voltage across a meter set to ohms blows its
    // fuse.
    add<BoardFigure>(room(2), ohmmetersInParallel, QPointF(544, 220)).operate(State::Disconnected);

    auto& blownFuse = add<BoardFigure>(room(3), ohmmeterOnLitLamp, QPointF(536, 156));
    blownFuse.operate();
    // This point is on the board too, so the pointer stays with the meter if the figure's centre
    // is changed.
    blownFuse.addPointer({808, 206});
}

} // namespace voltara
