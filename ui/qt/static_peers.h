#pragma once
// Peers of the controls that only show something: panels, group boxes,
// labels, pictures, read-only text boxes and the status bar.

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <vector>

#include "ui/qt/control_peer.h"
#include "ui/static_controls.h"
#include "ui/status_bar.h"

namespace lormika::ui::qt {

class PanelPeer : public ControlPeer {
 public:
  PanelPeer(Panel& panel, QWidget* parent);
};

class GroupBoxPeer : public ControlPeer {
 public:
  GroupBoxPeer(GroupBox& group, QWidget* parent);
};

class LabelPeer : public ControlPeer {
 public:
  LabelPeer(Label& label, QWidget* parent);
  void changed(Change what) override;

 private:
  void applyCaption();

  Label& label_;
  QLabel* text_;
};

class ImagePeer : public ControlPeer {
 public:
  ImagePeer(Image& image, QWidget* parent);
  void changed(Change what) override;

 private:
  void applyPicture();

  Image& image_;
  QLabel* picture_;
};

class MemoPeer : public ControlPeer {
 public:
  MemoPeer(Memo& memo, QWidget* parent);
  void changed(Change what) override;

 private:
  void applyLines();

  Memo& memo_;
  QPlainTextEdit* box_;
};

// A row of sunken panels in the bar's own colours, as wide as the model's
// rule for the texts they show. The bar lies along the bottom of its parent
// and as wide as it, the last panel to its right edge: a maximised window
// the window manager gives no side borders is wider than the client area
// the model counts, and the bar still reaches the window's edges.
class StatusBarPeer : public ControlPeer {
 public:
  StatusBarPeer(StatusBar& bar, QWidget* parent);
  void changed(Change what) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placeAlongBottom();
  void applyTexts();
  void placePanels();

  StatusBar& bar_;
  QFrame* row_;
  std::vector<QLabel*> panels_;
};

}  // namespace lormika::ui::qt
