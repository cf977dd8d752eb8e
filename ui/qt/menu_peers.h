#pragma once
// The menu bar of a form, built from its MenuItem tree: captions with their
// access keys, check marks, enabled states, hints and separator lines. Shortcut
// keys are not Qt shortcuts: the form's window looks them up itself after
// the message hook has seen the key (see shortcutItem), so that a separator
// that carries a shortcut still works.

#include <memory>
#include <vector>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "ui/form.h"
#include "ui/menu_item.h"
#include "ui/peer.h"

namespace lormika::ui::qt {

class MenuItemPeer : public QObject, public Peer {
 public:
  // Adds the item to `menu`, or to `bar` for a top-level entry, and its
  // sub-items below it; their peers go to `peers`.
  static void build(MenuItem& item, QMenuBar* bar, QMenu* menu, std::vector<std::unique_ptr<MenuItemPeer>>& peers);

  void changed(Change what) override;

 private:
  MenuItemPeer(MenuItem& item, QAction* action);
  void applyCaption();
  void applyChecked();
  void applyEnabled();
  void applyHint();

  MenuItem& item_;
  QAction* action_;
};

// The shortcut a key press stands for, given its virtual-key code.
Shortcut shortcutOf(const QKeyEvent& event, int virtualKey);
// The first item of the form's menu that carries the shortcut, or nullptr.
MenuItem* shortcutItem(const Form& form, Shortcut shortcut);

}  // namespace lormika::ui::qt
