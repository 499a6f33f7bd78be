/*
 * Supplies the standard DemoServices: Qt's host services, and a chooser that turns the invalid
 * color QColorDialog returns on cancel into an empty optional.
 */
#include "demo/demo_services.h"

#include <QColorDialog>

namespace quorvel::demo {

DemoServices DemoServices::standard()
{
    DemoServices services;
    services.host = std::make_shared<QtHostServices>();
    services.chooseColor = [](const QColor &initial, QWidget *owner) -> std::optional<QColor> {
        const QColor color = QColorDialog::getColor(initial, owner);
        if (!color.isValid())
            return std::nullopt;
        return color;
    };
    return services;
}

} // namespace quorvel::demo
