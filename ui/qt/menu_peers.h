#pragma once
// The menu bar of a form, built from its MenuItem tree: captions with their
// access keys, check marks, enabled states, hints and separator lines.
// Shortcut keys are shown but are not Qt shortcuts: the form takes them
// itself, after the message hook has seen the key (Form::keyBeforeControl).

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <vector>

#include "ui/menu_item.h"
#include "ui/peer.h"

namespace lormika::ui::qt {

class MenuItemPeer : public QObject, public Peer {
 public:
  // Adds the item to `menu`, or to `bar` for a top-level entry, and its
  // sub-items below it; their peers go to `peers`.
  static void build(MenuItem& item, QMenuBar* bar, QMenu* menu,
                    std::vector<std::unique_ptr<MenuItemPeer>>& peers);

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

}  // namespace lormika::ui::qt
