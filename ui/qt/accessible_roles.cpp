/*
 * Stores the role as a property on the widget, from which a factory builds the accessible
 * interface when Qt asks for one.
 */
#include "ui/qt/accessible_roles.h"

#include <QAccessibleWidget>
#include <QVariant>

namespace lormika::ui::qt {

namespace {

constexpr const char* kRoleProperty = "lormikaAccessibleRole";

QAccessibleInterface* interfaceWithRole(const QString& /*className*/, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // On nullptr Qt goes on to its other factories, so widgets without a role keep their usual
  // interface.
  if (widget == nullptr) return nullptr;
  const QVariant role = widget->property(kRoleProperty);
  return role.isValid() ? new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()))
                        : nullptr;
}

}  // namespace

void setAccessibleRole(QWidget& widget, QAccessible::Role role) {
  // Qt keeps one list of factories for the process.
  static const bool installed = (QAccessible::installFactory(interfaceWithRole), true);
  static_cast<void>(installed);
  widget.setProperty(kRoleProperty, static_cast<int>(role));
}

}  // namespace lormika::ui::qt
