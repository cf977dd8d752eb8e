/*
 * Turns a tree of MenuItems into Qt actions and submenus and keeps them in step with the model.
 * build walks the tree parent first, giving each item an action and a peer. A click on a leaf goes
 * to the model through the application's handleEvent, and what the model changes comes back
 * through changed, which reapplies the one property named.
 */
#include "ui/qt/menu_peers.h"

#include "ui/application.h"
#include "ui/qt/conversions.h"

namespace lormika::ui::qt {

namespace {

QString shortcutText(Shortcut shortcut) {
  switch (shortcut) {
    case Shortcut::F5:
      return QStringLiteral("F5");
    case Shortcut::CtrlZ:
      return QStringLiteral("Ctrl+Z");
    case Shortcut::CtrlS:
      return QStringLiteral("Ctrl+S");
    case Shortcut::None:
      break;
  }
  return {};
}

}  // namespace

// `bar` is used only while `menu` is null, at the top level; the recursion passes the new submenu
// as `menu`.
void MenuItemPeer::build(MenuItem& item, QMenuBar* bar, QMenu* menu,
                         std::vector<std::unique_ptr<MenuItemPeer>>& peers) {
  QAction* action = nullptr;
  QMenu* submenu = nullptr;
  if (item.isSeparator()) {
    action = menu != nullptr ? menu->addSeparator() : bar->addSeparator();
  } else if (!item.items().empty()) {
    submenu = menu != nullptr ? menu->addMenu(QString()) : bar->addMenu(QString());
    // A QMenu shows no tool tips by default, so the hints would stay invisible.
    submenu->setToolTipsVisible(true);
    action = submenu->menuAction();
  } else {
    action = menu != nullptr ? menu->addAction(QString()) : bar->addAction(QString());
  }
  action->setObjectName(toQString(item.name()));
  auto peer = std::unique_ptr<MenuItemPeer>(new MenuItemPeer(item, action));
  item.setPeer(peer.get());
  MenuItemPeer& built = *peer;
  peers.push_back(std::move(peer));
  if (submenu == nullptr && !item.isSeparator()) {
    // The peer is on the heap, so `built` stays valid as `peers` grows; as the connection's
    // context it also ends the connection when destroyed.
    connect(action, &QAction::triggered, &built, [&built] {
      built.item_.application().handleEvent([&built] { built.item_.click(); });
      // Qt flips a checkable action by itself; the model decides.
      built.applyChecked();
    });
  }
  for (MenuItem* child : item.items()) build(*child, bar, submenu, peers);
}

MenuItemPeer::MenuItemPeer(MenuItem& item, QAction* action) : item_(item), action_(action) {
  if (!item_.isSeparator()) applyCaption();
  applyChecked();
  applyEnabled();
  applyHint();
}

void MenuItemPeer::changed(Change what) {
  switch (what) {
    case Change::Caption:
      if (!item_.isSeparator()) applyCaption();
      break;
    case Change::Checked:
      applyChecked();
      break;
    case Change::Enabled:
      applyEnabled();
      break;
    case Change::Hint:
      applyHint();
      break;
    default:
      break;
  }
}

void MenuItemPeer::applyCaption() {
  QString text = toQString(item_.caption());
  // QMenu sets what follows the tab in its shortcut column: "Save" with CtrlS becomes "Save", a
  // tab, "Ctrl+S".
  if (item_.shortcut() != Shortcut::None) text += u'\t' + shortcutText(item_.shortcut());
  if (action_->text() != text) action_->setText(text);
}

void MenuItemPeer::applyChecked() {
  if (item_.isSeparator()) return;
  // Only a checked item is checkable, so that unchecked items show no box.
  if (action_->isCheckable() != item_.checked()) action_->setCheckable(item_.checked());
  // Comes after setCheckable, since an action that is not checkable cannot show a check.
  if (action_->isChecked() != item_.checked()) action_->setChecked(item_.checked());
}

void MenuItemPeer::applyEnabled() {
  if (action_->isEnabled() != item_.enabled()) action_->setEnabled(item_.enabled());
}

void MenuItemPeer::applyHint() {
  // A menu shows only a tool tip set on the action, never its caption.
  action_->setToolTip(toQString(item_.hint()));
}

}  // namespace lormika::ui::qt
