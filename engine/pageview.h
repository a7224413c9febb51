// Page views: a horizontal scroll view whose pages, each as wide as the
// view, sit side by side in the order they were added.
//
// A drag that lets go after moving more than a quarter of the view's width
// turns to the neighbouring page in that direction, else it goes back to the
// current page; either way in kPageSnapTime. The current page index is the
// target of the latest scroll.
#pragma once
#include <string>
#include <vector>

#include "engine/scrollview.h"
#include "engine/sprite.h"

namespace eng {

constexpr double kPageSnapTime = 0.3;
constexpr float kPageTurnFraction = 0.25f;

class PageView : public ScrollView {
 public:
  static PageView* create();
  PageView();

  // The page's anchor is kept; its box starts at the left edge of its slot.
  void addPage(Node* page);
  int pageCount() const { return int(pages_.size()); }
  Node* page(int index) const;

  // Index clamped to the pages; time 0 jumps at once.
  void scrollToPage(int index, double time);
  int currentPageIndex() const { return current_; }

  // ---- index indicator: one node per page, in a row ----
  void setIndicatorEnabled(bool on);
  bool isIndicatorEnabled() const { return indicatorOn_; }
  // Centre of the row, in the view's space; (0, 0) until set.
  void setIndicatorPosition(Vec2 p);
  Vec2 indicatorPosition() const { return indicator_->position(); }
  void setIndicatorIndexNodesTexture(const std::string& file);
  void setIndicatorIndexNodesScale(float s);
  float indicatorIndexNodesScale() const { return nodeScale_; }
  // Distance between the centres of neighbouring index nodes.
  void setIndicatorSpacing(float d);
  void setIndicatorSelectedIndexColor(Color3 c);
  Color3 indicatorSelectedIndexColor() const { return selectedColor_; }
  void setIndicatorIndexNodesColor(Color3 c);
  Color3 indicatorIndexNodesColor() const { return nodeColor_; }
  Node* indicator() const { return indicator_; }
  const std::vector<Sprite*>& indicatorNodes() const { return indexNodes_; }

 protected:
  void onDragEnded(Vec2 dragOffset) override;
  void onViewResized() override;

 private:
  void layoutPages();
  void rebuildIndicator();
  void refreshIndicator();

  std::vector<RefPtr<Node>> pages_;
  int current_ = 0;
  Node* indicator_;
  std::vector<Sprite*> indexNodes_;
  bool indicatorOn_ = false;
  std::string nodePicture_;
  float nodeScale_ = 1;
  float spacing_ = 30;
  Color3 selectedColor_ = Color3(100, 100, 255);
  Color3 nodeColor_ = Color3(150, 150, 150);
};

}  // namespace eng
