#pragma once

#include "Private/Classes/CustomComponents/VerticalScrollBox.h"
#include "platform/Picture.h"

namespace voltara {

/// The window of the user manual, which opens on its overview page.
class Manual : public Picture {
public:
    Manual();
    ~Manual() override;

private:
    struct Category;
    static const std::array<Category, 3> categories;

    void chooseManualLanguage();
    void selectManualHeaderButton(const Category& chosen);

    VerticalScrollBox& helpContentScrollBox_;
    const Category* manualCurrentCategory_ = nullptr;
};

} // namespace voltara
