#pragma once

#include "app/shell/Workbench.h"
#include "platform/Stage.h"
#include "platform/Storage.h"
#include "tools/circuit-probe/Request.h"

#include <QJsonObject>

namespace voltara {

/// The whole application on a stage with no window, no sound and no documents.
class Probe {
public:
    /// Throws `std::runtime_error` if the application cannot start.
    Probe();
    /// The application must go while its stage is still whole.
    ~Probe() { stage_.removeChildren(); }

    /// Runs a board with all of its supplies connected, and says what flows in the end.
    QJsonObject run(const Request& request);

private:
    class Silence : public Audio {
        struct Channel : SoundChannel {
            void setVolume(double) override {}
        };
        void play(std::string_view) override {}
        std::unique_ptr<SoundChannel> loop(std::string_view) override { return std::make_unique<Channel>(); }
    };

    class NoStorage : public Storage {
        std::optional<QByteArray> read(const QString&) override { return std::nullopt; }
        bool write(const QString&, const QByteArray&) override { return false; }
        bool exists(const QString&) override { return false; }
        bool remove(const QString&) override { return true; }
        std::optional<QStringList> list() override { return QStringList(); }
    };

    QJsonObject describeBoard();
    QJsonObject describe(const Component& part);

    Silence audio_;
    NoStorage storage_;
    Clock clock_;
    Stage stage_{clock_};
    Workbench& workbench_;
};

} // namespace voltara
