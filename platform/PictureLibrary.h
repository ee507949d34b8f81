#pragma once

#include "platform/PicturePlan.h"

#include <map>

namespace voltara {

/// The picture classes in a folder of SVG files. A class is read when it is first asked for.
class PictureLibrary {
public:
    explicit PictureLibrary(const QString& folder);

    /// The pictures that are embedded in the program.
    static PictureLibrary& embedded();

    std::vector<std::string> classNames() const;
    /// Throws `std::invalid_argument` for an unknown or ill-made picture: either is a fault of the program.
    const PicturePlan& plan(std::string_view className);

private:
    struct Entry {
        QString file;
        QString pattern;
        QString variant;
        std::optional<PicturePlan> plan;
    };

    void index(const QString& file);

    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace voltara
