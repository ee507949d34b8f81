#pragma once

#include "platform/Sprite.h"

#include <QDir>

namespace voltara {

/// A contact sheet: captioned cells in rows, on as many pages as they need. The pages are `<name>-1.png` and so on.
class Sheet {
public:
    Sheet(QDir folder, QString name, QColor background);

    /// Shows that area of the sprite's own coordinates.
    void add(const QString& caption, std::shared_ptr<Sprite> sprite, const QRectF& area);
    void endRow();
    /// Writes the page under way. Throws `std::runtime_error` if it cannot.
    void endPage();

private:
    QDir folder_;
    QString name_;
    QColor background_;
    Sprite cells_;
    QPoint next_;
    int rowHeight_ = 0;
    int pageCount_ = 0;
};

} // namespace voltara
