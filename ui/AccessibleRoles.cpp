#include "ui/AccessibleRoles.h"

#include "ui/NamedImage.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace ui {
namespace {

// The label's text is its name, as for any label; only the role changes.
class StatusLineAccessible final : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StatusBar) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* roleFor(const QString&, QObject* object) {
    if (auto* image = dynamic_cast<NamedImage*>(object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->objectName() == QLatin1String("status"))
        return new StatusLineAccessible(label);
    // A plain QWidget as a window reads as a filler; the compact view is a window (a frame).
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->isWindow() && object->objectName() == QLatin1String("compact"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleRoles() {
    // A static local is initialised once, so repeated calls cannot register the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(roleFor);
        return true;
    }();
    (void)installed;
}

} // namespace ui
