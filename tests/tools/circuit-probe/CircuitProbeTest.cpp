/*
 * Tests the circuit-probe program from outside, as a child process that gets lines of text and
 * answers in JSON. The fixture starts a new process for each test and checks at the end that it
 * left in good order. The tests compare the answers with values worked out by hand from Ohm's law
 * and the charging curve of a capacitor.
 */
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gmock/gmock.h>

namespace {

/// The real program, asked a line at a time with its input still open, so that an answer it held back would be missed.
class CircuitProbe : public testing::Test {
protected:
    CircuitProbe()
    {
        // A hostile environment on purpose: xcb without a DISPLAY could not start, so the program
        // has to choose its own platform, and a German locale would show up as decimal commas in
        // the JSON.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("LC_ALL", "de_DE.UTF-8");
        environment.remove("DISPLAY");
        process_.setProcessEnvironment(environment);
        process_.start(QCoreApplication::applicationDirPath() + "/circuit-probe", QStringList());
    }

    ~CircuitProbe() override
    {
        // The end of input is what ends the program's loop; without it the wait below would run
        // into its timeout.
        process_.closeWriteChannel();
        EXPECT_TRUE(process_.waitForFinished());
        EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process_.exitCode(), 0) << process_.readAllStandardError().toStdString();
    }

    QJsonDocument ask(const QByteArray& line)
    {
        process_.write(line + '\n');
        // An answer may arrive in pieces, so this waits for a whole line. If the program ends or
        // stays silent, waitForReadyRead gives false, and the empty line becomes a null document
        // that fails the caller's expectations.
        while (!process_.canReadLine() && process_.waitForReadyRead()) {
        }
        return QJsonDocument::fromJson(process_.readLine());
    }

private:
    QProcess process_;
};

const QByteArray lampCircuit = "|battery6V,224,104,0|multimeter,224,304,0,0,0,0,0,80,0,voltmeter"
                               "|lampClear5W,224,304,0|relay,624,104,0"
                               "|multimeter,624,504,0,0,0,0,0,80,0,ohmmeter*|hole47,hole157|hole49,hole159";

TEST_F(CircuitProbe, AnswersInTheOrderOfTheText)
{
    const QJsonDocument ideal = ask("ideal 2 16 " + lampCircuit);
    EXPECT_EQ(ideal["refused"], false);
    const QJsonValue parts = ideal["parts"];
    // A 5 W lamp at 6 V has 6 * 6 / 5 = 7.2 ohms. The same current shows up in the wires, with a
    // sign for its direction.
    EXPECT_DOUBLE_EQ(parts[0]["current"].toDouble(), -6 / 7.2);
    EXPECT_EQ(parts[0]["voltage"], 6);
    EXPECT_DOUBLE_EQ(parts[1]["reading"].toDouble(), 6);
    EXPECT_EQ(parts[1]["open"], true);
    EXPECT_EQ(parts[3], (QJsonObject{{"current1", 0}, {"current2", 0}, {"open", false}}));
    EXPECT_TRUE(parts[4]["reading"].isNull());
    EXPECT_DOUBLE_EQ(ideal["wires"][0].toDouble(), 6 / 7.2);
    EXPECT_DOUBLE_EQ(ideal["wires"][1].toDouble(), -6 / 7.2);

    // The normal battery brings the loop to 9.2 ohms. The carriage return at the end must be
    // trimmed, and the first question, asked again, must not be touched by this run.
    EXPECT_DOUBLE_EQ(ask("normal 2 16 " + lampCircuit + '\r')["parts"][2]["current"].toDouble(), 6 / 9.2);
    EXPECT_EQ(ask("ideal 2 16 " + lampCircuit), ideal);
}

TEST_F(CircuitProbe, LetsTheTimeOfItsFramesPass)
{
    // Ten frames of 50 ms are 0.5 s, which is just one time constant: 100 ohms * 5 mF. The
    // capacitor has then reached 1 - 1/e of 6 V, about 3.79 V.
    const QJsonDocument answer = ask("ideal 10 50 |battery6V,224,104,0|capacitor5Milli,224,304,0"
                                     "|resistor100Ohm,344,304,0*|hole47,hole157|hole49,hole52|hole52,hole162");
    EXPECT_NEAR(answer["parts"][1]["voltage"].toDouble(), 6 * (1 - std::exp(-1)), 1e-4);
}

TEST_F(CircuitProbe, GoesOnAfterABadLine)
{
    for (const char* line : {"", "real 1 16 *", "ideal -1 16 *", "ideal 1 1.5 *", "ideal 99999999999 16 *",
                             "ideal 1 16", "ideal 1 16 |\"\xff\\,224,104,0*"})
        EXPECT_TRUE(ask(line)["error"].isString()) << line;
    EXPECT_EQ(ask("ideal 1 16 *")["refused"], false);
}

} // namespace
