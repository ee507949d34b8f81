// Lets other solvers be held against ours. Each line of standard input,
//
//   ideal|normal FRAMES MILLISECONDS CIRCUIT_TEXT
//
// is run in the real application, with every battery and capacitor connected, and answered with one line of JSON:
//
//   {"parts":[{"current":-0.6,"open":false,"voltage":6},{"current":0,"open":true,"reading":6}],"refused":false,...}
//
// `parts` and `wires` are in the order of the text. A part with two branches has `current1` and `current2`, and what
// is not finite is null. A bad line is answered with {"error":"..."}.

#include "tools/circuit-probe/Probe.h"

#include <QGuiApplication>
#include <QJsonDocument>

#include <iostream>

namespace {

QJsonObject answer(voltara::Probe& probe, std::string_view line)
{
    try {
        return probe.run(voltara::Request::parse(line));
    } catch (const std::invalid_argument& fault) {
        return {{"error", fault.what()}};
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME"); // A desktop's theme would look for a display.
    const QGuiApplication application(argc, argv);
    try {
        voltara::Probe probe;
        // Qt writes the shortest number that reads back the same, in any locale.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << QJsonDocument(answer(probe, line)).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    } catch (const std::runtime_error& fault) {
        std::cerr << "circuit-probe: " << fault.what() << '\n';
        return 1;
    }
}
