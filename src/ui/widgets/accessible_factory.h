#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>
#include <QString>

// Installs, once for the process, the factory that gives each View (and no subclass of it) the
// accessible interface Accessible, made from the view.
template <typename View, typename Accessible>
void InstallAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            auto* view = qobject_cast<View*>(object);
            if (view == nullptr || className != QLatin1String(View::staticMetaObject.className())) return nullptr;
            return new Accessible(view);
        });
        return true;
    }();
    (void)installed;
}
