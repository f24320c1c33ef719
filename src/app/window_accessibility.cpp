#include "app/window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* OwnWindowInterface(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    // Asked once per class up the object's hierarchy, most derived first; only a class of ours
    // made straight on QWidget answers, so Qt's own widgets keep the interfaces Qt gives them.
    const QMetaObject* type = object->metaObject();
    if (className != QLatin1String(type->className()) || type->superClass() != &QWidget::staticMetaObject) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

}  // namespace

void AnnounceOwnWindowsAsWindows()
{
    QAccessible::installFactory(OwnWindowInterface);
}
